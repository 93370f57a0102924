#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "i18n/process_texts.h"
#include "i18n/project_texts.h"
#include "i18n/system_texts.h"

class QAction;
class QMenuBar;
class QTableWidget;

namespace vaporin {

// The state points' own window: a table of the points and the File and Edit menus. It only
// shows what it is given and says what the user asked for; the main window does the work.
class PointsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit PointsWindow(QWidget* parent = nullptr);

  // The table's content, the points' cells row by row: name, note, then the quantities.
  void ShowTable(const QStringList& headers, const std::vector<QStringList>& rows);
  // The processes' table: from, to, kind, airflow and the loads, row by row.
  void ShowProcesses(const QStringList& headers, const std::vector<QStringList>& rows);
  // Each chain's totals: its name, then heating, cooling and water; hidden without a chain.
  void ShowTotals(const QStringList& headers, const std::vector<QStringList>& rows);
  // The processes' selected rows as tab-separated text, the headers first; empty without any.
  QString SelectedProcessesText() const;
  // The rows selected, top to bottom.
  std::vector<size_t> SelectedRows() const;
  void SelectRow(size_t row);
  // The menus' texts in the language of `code`, and which edits can be undone and redone.
  void Translate(std::string_view code);
  void EnableHistory(bool canUndo, bool canRedo);

  QMenuBar* Menus;
  QTableWidget* Table;
  QTableWidget* ProcessTable;
  QTableWidget* TotalsTable;

  // The columns before the quantities.
  static constexpr int NameColumn = 0;
  static constexpr int NoteColumn = 1;
  static constexpr int FirstQuantityColumn = 2;
  // The processes' columns: from, to, kind, then numbers.
  static constexpr int ProcessFirstNumberColumn = 3;

 signals:
  void NewRequested();
  void OpenRequested();
  void SaveRequested();
  void SaveAsRequested();
  void ExportRequested();
  void UndoRequested();
  void RedoRequested();
  void CopyRequested();
  void DeleteRequested();
  void MoveRequested(int steps);
  void ProcessRequested();
  void MixRequested();
  void NextPointRequested();
  void QuitRequested();
  // A process's airflow to be changed: a double click on its row, or Enter in the table.
  void FlowEditRequested(size_t process);
  // A row chosen by the user (a click or the arrow keys), not one selected by ShowTable.
  void RowChosen(size_t row);
  void NameEdited(size_t row, const QString& text);
  void NoteEdited(size_t row, const QString& text);
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitColumnsToHeaders();
  void EnableBySelection();
  QTableWidget* NewResultTable(const QString& name);
  QAction* AddAction(QWidget* menu, ProjectTextId text, const QKeySequence& keys);
  QAction* AddAction(QWidget* menu, ProcessTextId text, const QKeySequence& keys);
  QAction* NewAction(QWidget* menu, const QKeySequence& keys);

  struct Item {
    QAction* Action;
    ProjectTextId Text;
  };
  std::vector<Item> items_;
  std::vector<std::pair<QAction*, ProcessTextId>> processItems_;
  std::vector<std::pair<class QMenu*, ProjectTextId>> menus_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* addProcess_ = nullptr;
  QAction* mix_ = nullptr;
  QAction* nextPoint_ = nullptr;
  int anchorRow_ = -1;  // where a Shift+click selects from
  bool filling_ = false;
  QStringList headers_;
};

}  // namespace vaporin
