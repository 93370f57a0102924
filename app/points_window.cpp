#include "app/points_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/window_keys.h"

namespace vaporin {

namespace {
constexpr int DefaultWidth = 900;     // px: the name, the note and ten quantities
constexpr int DefaultHeight = 520;    // px: points, processes and a few chains' totals
constexpr int MinColumnWidth = 80;    // px, a name or a seven-digit number
constexpr int NoteColumnWidth = 180;  // px, a few words
constexpr int HeaderPadding = 16;     // px beside a header's text
constexpr int TotalsRowsShown = 4;    // chains shown at once; more scroll

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

PointsWindow::PointsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PointsWindow"));
  resize(DefaultWidth, DefaultHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Menus = new QMenuBar(this);
  layout->setMenuBar(Menus);
  Table = new QTableWidget(this);
  Table->setObjectName(QStringLiteral("PointsTable"));
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A name or note is edited on a double click or F2, never by a stray key.
  Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  Table->setAlternatingRowColors(true);
  Table->verticalHeader()->setVisible(false);
  Table->horizontalHeader()->setStretchLastSection(true);
  ProcessTable = NewResultTable(QStringLiteral("ProcessTable"));
  connect(ProcessTable, &QTableWidget::cellDoubleClicked, this,
          [this](int row) { emit FlowEditRequested(static_cast<size_t>(row)); });
  TotalsTable = NewResultTable(QStringLiteral("TotalsTable"));
  // The points above, their processes below, then each chain's totals; the user moves the lines
  // between them.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(Table);
  split->addWidget(ProcessTable);
  split->addWidget(TotalsTable);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 1);
  split->setStretchFactor(2, 0);
  layout->addWidget(split);

  auto* file = Menus->addMenu(QString());
  menus_.emplace_back(file, ProjectTextId::File);
  connect(AddAction(file, ProjectTextId::New, QKeySequence::New), &QAction::triggered, this,
          &PointsWindow::NewRequested);
  connect(AddAction(file, ProjectTextId::Open, QKeySequence::Open), &QAction::triggered, this,
          &PointsWindow::OpenRequested);
  connect(AddAction(file, ProjectTextId::Save, QKeySequence::Save), &QAction::triggered, this,
          &PointsWindow::SaveRequested);
  connect(AddAction(file, ProjectTextId::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
          &QAction::triggered, this, &PointsWindow::SaveAsRequested);
  connect(AddAction(file, ProjectTextId::ExportCsv, QKeySequence()), &QAction::triggered, this,
          &PointsWindow::ExportRequested);
  file->addSeparator();
  connect(AddAction(file, ProjectTextId::Close, QKeySequence::Close), &QAction::triggered, this,
          &QWidget::close);
  connect(AddAction(file, ProjectTextId::Quit, QKeySequence(QuitKey)), &QAction::triggered, this,
          &PointsWindow::QuitRequested);

  auto* edit = Menus->addMenu(QString());
  menus_.emplace_back(edit, ProjectTextId::Edit);
  undo_ = AddAction(edit, ProjectTextId::Undo, QKeySequence::Undo);
  connect(undo_, &QAction::triggered, this, &PointsWindow::UndoRequested);
  redo_ = AddAction(edit, ProjectTextId::Redo, QKeySequence::Redo);
  // Both conventions, whatever the desktop's theme says.
  redo_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redo_, &QAction::triggered, this, &PointsWindow::RedoRequested);
  edit->addSeparator();
  connect(AddAction(edit, ProjectTextId::Copy, QKeySequence::Copy), &QAction::triggered, this,
          &PointsWindow::CopyRequested);
  connect(AddAction(edit, ProjectTextId::Delete, QKeySequence::Delete), &QAction::triggered, this,
          &PointsWindow::DeleteRequested);
  connect(AddAction(edit, ProjectTextId::MoveUp, QKeySequence(Qt::ALT | Qt::Key_Up)),
          &QAction::triggered, this, [this] { emit MoveRequested(-1); });
  connect(AddAction(edit, ProjectTextId::MoveDown, QKeySequence(Qt::ALT | Qt::Key_Down)),
          &QAction::triggered, this, [this] { emit MoveRequested(1); });
  edit->addSeparator();
  addProcess_ = AddAction(edit, ProcessTextId::AddProcess, QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(addProcess_, &QAction::triggered, this, &PointsWindow::ProcessRequested);
  mix_ = AddAction(edit, ProcessTextId::MixPoints, QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(mix_, &QAction::triggered, this, &PointsWindow::MixRequested);
  nextPoint_ =
      AddAction(edit, ProcessTextId::NextPoint, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  connect(nextPoint_, &QAction::triggered, this, &PointsWindow::NextPointRequested);
  // Greyed out unless the points they need are selected: two for a process or a mixing, one
  // for the next point.
  connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PointsWindow::EnableBySelection);
  connect(Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // The arrow keys move where a Shift+click selects from, as a click does.
            if (!QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
              anchorRow_ = current.row();
            }
            EnableBySelection();
          });
  EnableBySelection();
  // A Shift+click selects from the row last chosen, however it was chosen (a click, the arrow
  // keys, a point moved with Alt+Up).
  Table->viewport()->installEventFilter(this);

  connect(Table, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (!filling_ && row >= 0) emit RowChosen(static_cast<size_t>(row));
  });
  connect(Table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_) return;
    const auto row = static_cast<size_t>(item->row());
    if (item->column() == NameColumn) emit NameEdited(row, item->text());
    if (item->column() == NoteColumn) emit NoteEdited(row, item->text());
  });
  EnableHistory(false, false);
}

QTableWidget* PointsWindow::NewResultTable(const QString& name) {
  // Rows of results, chosen whole and never edited in place.
  auto* table = new QTableWidget(this);
  table->setObjectName(name);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

QAction* PointsWindow::NewAction(QWidget* menu, const QKeySequence& keys) {
  auto* action = new QAction(this);
  action->setShortcut(keys);
  // The table's own keys (Delete in an edited cell, Ctrl+C of a cell's text) win while a cell
  // is being edited; elsewhere in the window the menu's keys work.
  action->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(action);
  return action;
}

QAction* PointsWindow::AddAction(QWidget* menu, ProjectTextId text, const QKeySequence& keys) {
  QAction* action = NewAction(menu, keys);
  items_.push_back({action, text});
  return action;
}

QAction* PointsWindow::AddAction(QWidget* menu, ProcessTextId text, const QKeySequence& keys) {
  QAction* action = NewAction(menu, keys);
  processItems_.emplace_back(action, text);
  return action;
}

void PointsWindow::Translate(std::string_view code) {
  for (const auto& [menu, text] : menus_) menu->setTitle(FromUtf8(ProjectTextIn(text, code)));
  for (const Item& item : items_) item.Action->setText(FromUtf8(ProjectTextIn(item.Text, code)));
  for (const auto& [action, text] : processItems_) {
    action->setText(FromUtf8(ProcessTextIn(text, code)));
  }
  ProcessTable->setAccessibleName(FromUtf8(ProcessTextIn(ProcessTextId::Processes, code)));
  Table->setAccessibleName(FromUtf8(ProjectTextIn(ProjectTextId::StatePoints, code)));
  TotalsTable->setAccessibleName(FromUtf8(SystemTextIn(SystemTextId::Totals, code)));
}

void PointsWindow::EnableHistory(bool canUndo, bool canRedo) {
  undo_->setEnabled(canUndo);
  redo_->setEnabled(canRedo);
}

void PointsWindow::ShowTable(const QStringList& headers, const std::vector<QStringList>& rows) {
  filling_ = true;
  const int current = Table->currentRow();
  Table->setUpdatesEnabled(false);
  if (headers != headers_) {
    headers_ = headers;
    // A quantity's unit on a line of its own, and each column as wide as its header's longer
    // line, so that no header is cut off.
    QStringList shown;
    for (const QString& header : headers)
      shown << QString(header).replace(QStringLiteral(" ["), QStringLiteral("\n["));
    Table->setColumnCount(static_cast<int>(headers.size()));
    Table->setHorizontalHeaderLabels(shown);
  }
  FitColumnsToHeaders();
  Table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList& cells = rows[static_cast<size_t>(r)];
    for (int c = 0; c < headers.size(); ++c) {
      auto* item = Table->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        Table->setItem(r, c, item);
      }
      item->setText(c < cells.size() ? cells[c] : QString());
      Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
      if (c == NameColumn || c == NoteColumn) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      item->setTextAlignment(c < FirstQuantityColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignRight | Qt::AlignVCenter);
    }
    // A point without a state here: its reason spans the quantities.
    const bool spanned = cells.size() == FirstQuantityColumn + 1 && headers.size() > cells.size();
    if (spanned != (Table->columnSpan(r, FirstQuantityColumn) > 1)) {
      Table->setSpan(r, FirstQuantityColumn, 1,
                     spanned ? static_cast<int>(headers.size()) - FirstQuantityColumn : 1);
    }
  }
  if (current >= 0 && current < Table->rowCount()) Table->setCurrentCell(current, 0);
  Table->setUpdatesEnabled(true);
  filling_ = false;
}

void PointsWindow::FitColumnsToHeaders() {
  // Each column at least as wide as its header's longer line, as the header's own style draws it
  // (its font, margins and the room the last section stretches into), every time the table is
  // filled: a header measured before the window was shown, or in another font, was cut off.
  QHeaderView* header = Table->horizontalHeader();
  for (int c = 0; c < Table->columnCount(); ++c) {
    const int least = c == NoteColumn ? NoteColumnWidth : MinColumnWidth;
    const int width = std::max(least, header->sectionSizeHint(c) + HeaderPadding);
    if (header->sectionSize(c) < width) Table->setColumnWidth(c, width);
  }
}

void PointsWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitColumnsToHeaders();
  }
}

namespace {
// Fills a table of names then numbers: names to the left, numbers to the right.
void Fill(QTableWidget* table, const QStringList& headers, const std::vector<QStringList>& rows,
          int firstNumberColumn) {
  table->setColumnCount(static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < headers.size(); ++c) {
      auto* item = new QTableWidgetItem(rows[static_cast<size_t>(r)].value(c));
      item->setTextAlignment(c < firstNumberColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(r, c, item);
    }
  }
  table->resizeColumnsToContents();
}
}  // namespace

void PointsWindow::ShowProcesses(const QStringList& headers, const std::vector<QStringList>& rows) {
  Fill(ProcessTable, headers, rows, ProcessFirstNumberColumn);
}

void PointsWindow::ShowTotals(const QStringList& headers, const std::vector<QStringList>& rows) {
  Fill(TotalsTable, headers, rows, 1);
  TotalsTable->setVisible(!rows.empty());
  // As tall as its few rows, so that the points and processes keep the room; more scroll.
  const int shownRows = std::min(TotalsTable->rowCount(), TotalsRowsShown);
  // Room for a scroll bar below, where the window is narrower than the columns.
  int height = TotalsTable->horizontalHeader()->sizeHint().height() +
               2 * TotalsTable->frameWidth() +
               TotalsTable->horizontalScrollBar()->sizeHint().height();
  for (int r = 0; r < shownRows; ++r) height += TotalsTable->rowHeight(r);
  TotalsTable->setMaximumHeight(height);
}

QString PointsWindow::SelectedProcessesText() const {
  std::set<int> rows;
  for (const QModelIndex& index : ProcessTable->selectionModel()->selectedRows()) {
    rows.insert(index.row());
  }
  if (rows.empty()) return QString();
  auto line = [](QStringList cells) {
    // A header's unit sits on a line of its own on screen; one line of cells here.
    for (QString& cell : cells) cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  };
  QStringList headers;
  for (int c = 0; c < ProcessTable->columnCount(); ++c) {
    headers << ProcessTable->horizontalHeaderItem(c)->text();
  }
  QString text = line(headers);
  for (const int row : rows) {
    QStringList cells;
    for (int c = 0; c < ProcessTable->columnCount(); ++c) {
      const QTableWidgetItem* item = ProcessTable->item(row, c);
      cells << (item != nullptr ? item->text() : QString());
    }
    text += line(cells);
  }
  return text;
}

std::vector<size_t> PointsWindow::SelectedRows() const {
  std::set<size_t> rows;
  for (const QModelIndex& index : Table->selectionModel()->selectedRows()) {
    rows.insert(static_cast<size_t>(index.row()));
  }
  if (rows.empty() && Table->currentRow() >= 0)
    rows.insert(static_cast<size_t>(Table->currentRow()));
  return {rows.begin(), rows.end()};
}

void PointsWindow::SelectRow(size_t row) {
  filling_ = true;
  // That row alone, whatever was selected before.
  Table->selectionModel()->setCurrentIndex(
      Table->model()->index(static_cast<int>(row), NameColumn),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  anchorRow_ = static_cast<int>(row);
  filling_ = false;
}

void PointsWindow::EnableBySelection() {
  const size_t selected = SelectedRows().size();
  addProcess_->setEnabled(selected == 2);
  mix_->setEnabled(selected == 2);
  nextPoint_->setEnabled(selected == 1);
}

bool PointsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Table->viewport() || event->type() != QEvent::MouseButtonPress) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* press = static_cast<QMouseEvent*>(event);
  const int row = Table->rowAt(press->position().toPoint().y());
  if (press->button() != Qt::LeftButton || row < 0) return false;
  const Qt::KeyboardModifiers keys = press->modifiers();
  if (!keys.testFlag(Qt::ShiftModifier) || keys.testFlag(Qt::ControlModifier) || anchorRow_ < 0 ||
      anchorRow_ >= Table->rowCount()) {
    if (!keys.testFlag(Qt::ShiftModifier)) anchorRow_ = row;
    return false;
  }
  const QItemSelection range(Table->model()->index(std::min(anchorRow_, row), 0),
                             Table->model()->index(std::max(anchorRow_, row), 0));
  Table->selectionModel()->select(range,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  Table->selectionModel()->setCurrentIndex(Table->model()->index(row, Table->currentColumn()),
                                           QItemSelectionModel::NoUpdate);
  return true;
}

void PointsWindow::closeEvent(QCloseEvent* event) {
  emit Closed();
  event->accept();
}

}  // namespace vaporin
