#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "app/qt_translations.h"
#include "chart/psychro_chart.h"
#include "core/calculator.h"
#include "i18n/process_texts.h"
#include "i18n/project_texts.h"
#include "i18n/translation_data.h"
#include "project/autosave.h"
#include "project/point_table.h"
#include "project/project_edits.h"
#include "settings/settings_store.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTimer;

namespace vaporin {

class ChartWindow;
class ClickableLabel;
class ListRow;
class Platform;
class PointsWindow;
class ScaledView;
class UnitPanel;

// The one main window: its controls, and the calculator it shows. The handlers move text
// between the controls and the calculator; the calculator holds every state of the program.
class TForm1 final : public QWidget {
 public:
  explicit TForm1(Platform& platform, QWidget* parent = nullptr);
  ~TForm1() override;

  // Keeps the window above ordinary windows, or lets it be one of them again.
  void SetStayOnTop(bool on);

  // Handlers.
  void FormResize();
  void FormVirtualKeyboardHidden();
  void RestoreScrollPosition();
  void Timer1Timer();
  void air_fClick();
  // Return whether the box must not see the key.
  bool DBKeyDown(QLineEdit* sender, const QKeyEvent& key);
  void DBExit(QLineEdit* sender);
  void DBDblClick(QLineEdit* sender);

  void Set_Button1Click();
  void BtnCancelClick();
  void Set_BtnClick();
  void Set_SaveClick();

  // The chart: opened from its button or Ctrl+G, it follows every result, unit and language.
  void Chart_Button1Click();
  void UpdateChart();
  void ChartHover();
  void ChartPick();
  void ChartPickPoint();
  void ChartSave();
  void ChartPrint();
  void ChartClose();

  // State points: the state on show kept under a name (the button or Ctrl+D), listed in their
  // own window, shown again when chosen there, and saved as a project file.
  void Point_Button1Click();
  // Shows the points window; brought to the front and given the focus when `activate`, else
  // the focus stays where the user types.
  void ShowPointsWindow(bool activate = true);
  void UpdatePoints();
  void PointChosen(size_t row);
  void PointRenamed(size_t row, const QString& name);
  void PointNoted(size_t row, const QString& note);
  void PointsUndo();
  void PointsRedo();
  void PointsCopy();
  void PointsDelete();
  void PointsMove(int steps);
  void ProjectNew();
  void ProjectOpen();
  // Whether the project was written.
  bool ProjectSave();
  bool ProjectSaveAs();
  void ProjectExport();
  // Opens a project file, asking first about unsaved changes; a file that cannot be read says
  // why and leaves the project in hand as it was.
  void OpenProject(const QString& file);
  // At start: the project a program that ended left unsaved, then `file` when one is given.
  void StartProject(const QString& file);
  // Whether the project in hand may go: unchanged, saved, or its changes let go; not when the
  // user cancels.
  bool ProjectMayClose();
  // Processes: between the two selected points, the two selected points mixed into a new one,
  // and the next point built from the selected one.
  void ProcessAdd();
  void PointsMix();
  void NextPointAdd();
  // A process's airflows asked anew, each stream's for a mixing.
  void ProcessFlowEdit(size_t process);
  void UpdateProcesses();
  // The processes as the chart draws them, from the rows solved last.
  std::vector<PsychroChart::Segment> ProcessSegments() const;
  const ProjectEdits& ProjectInHand() const { return project_; }

  // Languages and captions.
  void ApplyLanguage();
  void ApplyUnitLabels();

  // The two-value input: a box was left.
  void CommitInputs();
  // The shown state, a row a line, to the clipboard.
  void CopyAll();
  // A box's context menu, with Copy all.
  void ShowBoxMenu(QLineEdit* box, const QPoint& at);

  const Calculator& Core() const { return core_; }
  const SettingsStore& Settings() const { return settings_; }

  // Controls, in the order of the window's layout. The rows and boxes are built from the
  // boxes' table; their names here are only handles.
  QScrollArea* VertScrollBox1;
  ScaledView* ScaledLayout1;
  QWidget* MainLayout1;
  QFrame* ToolBar1;
  QLabel* L_title1;
  QLabel* TopL;
  QFrame* ListBox1;
  ListRow* ListBoxItem9;
  ClickableLabel* air_f;
  QPushButton* Button1;
  QPushButton* Set_Button1;
  QLabel* Image2;
  QPushButton* Chart_Button1;
  QPushButton* Point_Button1;
  PointsWindow* Points_Window = nullptr;  // built when first opened
  ChartWindow* Chart_Window = nullptr;    // built when first opened
  QWidget* RectMask;
  UnitPanel* Panel_Con = nullptr;  // built when first opened
  QListWidget* LB_txt;
  QTimer* Timer1;

 private:
  // The footer buttons' keys, for their shortcuts and their tooltips.
  static constexpr QKeyCombination AddPointKey = Qt::CTRL | Qt::Key_D;
  static constexpr QKeyCombination ChartKey = Qt::CTRL | Qt::Key_G;

  std::array<QLineEdit*, EditBoxCount> boxes_{};
  std::array<ListRow*, EditBoxCount> rows_{};

 public:
  QLineEdit*& DB = boxes_[IndexOf(EditBox::DB)];
  QLineEdit*& RH = boxes_[IndexOf(EditBox::RH)];
  QLineEdit*& VH = boxes_[IndexOf(EditBox::VH)];
  QLineEdit*& SH = boxes_[IndexOf(EditBox::SH)];
  QLineEdit*& DP = boxes_[IndexOf(EditBox::DP)];
  QLineEdit*& ENH = boxes_[IndexOf(EditBox::ENH)];
  QLineEdit*& WB = boxes_[IndexOf(EditBox::WB)];
  QLineEdit*& SV = boxes_[IndexOf(EditBox::SV)];
  ListRow*& ListBoxItem1 = rows_[IndexOf(EditBox::DB)];
  ListRow*& ListBoxItem2 = rows_[IndexOf(EditBox::RH)];
  ListRow*& ListBoxItem8 = rows_[IndexOf(EditBox::VH)];
  ListRow*& ListBoxItem3 = rows_[IndexOf(EditBox::SH)];
  ListRow*& ListBoxItem4 = rows_[IndexOf(EditBox::DP)];
  ListRow*& ListBoxItem5 = rows_[IndexOf(EditBox::ENH)];
  ListRow*& ListBoxItem6 = rows_[IndexOf(EditBox::WB)];
  ListRow*& ListBoxItem7 = rows_[IndexOf(EditBox::SV)];

  // The eight edit boxes from top to bottom, which is also the Tab order.
  const std::array<QLineEdit*, EditBoxCount>& Boxes() const { return boxes_; }
  QLineEdit* Box(EditBox box) const { return boxes_[IndexOf(box)]; }
  ListRow* Row(EditBox box) const { return rows_[IndexOf(box)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Closing with unsaved changes in the project asks first.
  void closeEvent(QCloseEvent* event) override;
  // The edit boxes' keys, focus losses and double clicks.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildTitleBar();
  void BuildList();
  void BuildFooter(ListRow* footer);
  void BuildHiddenParts();
  void ApplyLook();

  // Start-up, in its fixed order.
  void FormCreate();
  void SetSettingsPath();
  void ResetSettingsWhenShiftIsHeld();
  void ReadSettingsPassOne();
  void ReadSettingsPassTwo();
  void MoveContentIntoScaledLayout();
  void ApplyStartUpSize();
  void FillWindowWithScrollBox();
  void TakeOverDecimalSeparator();
  void PrepareSettingsPanel();
  // The unit panel, built over the content in the current language on first use.
  UnitPanel* BuildPanel();
  void FitPanelButtons();

  // The base titles as LB_txt holds them, in the current language.
  BaseTitles BaseTitlesShown() const;
  // One of the program's own texts in the language in force.
  QString Translated(TextId id);
  // The edit box `widget` is, if it is one.
  std::optional<EditBox> EditBoxOf(const QObject* widget) const;
  BoxTexts ReadBoxTexts() const;
  void Show(const BoxesUpdate& update);
  // Why two values gave no state, in the title bar's hint until the next key, click or result.
  void ShowReason(TextId reason);
  void HideReason();
  // The hint with the pressure in force.
  void ShowHint();
  // What a screen reader says of the focus target, where the focus rests after a pair: the
  // result, the reason there is none, or the hint.
  void AnnounceOnFocusTarget(const QString& name, const QString& description);
  void AnnounceResult(const BoxTexts& shown);
  void FocusBox(EditBox box, bool backwards);

  // Apply and Save take nothing over while the typed pressure or altitude is refused; the panel
  // says why under the box.
  bool PanelRefusesPressure();
  // Apply and Save: the panel's choices become the program's.
  void TakeOverChoices();
  void WriteChoicesToSettings();

  // Shutdown: the process ends here.
  void FormDestroy();
  void WriteGeometryToSettings();
  void PlaceChartWindow();
  void WriteChartGeometryToSettings();
  void ChartFamiliesChosen();
  // The chart on show, for a file or a page: with the caption line when asked for.
  PsychroChart ChartForReport(bool caption) const;

  // The project changed: its table, the chart and the kept copy follow.
  void ProjectChanged();
  // Each point solved under the preferences in force, once per change of the project, the
  // units, the pressure or the language; the table and the chart read these rows.
  void SolvePoints();
  std::vector<std::string> QuantityHeadersShown();
  // Runs `write` on the file's path; a failure to write says which file and why.
  template <typename Write>
  void WriteOrSayWhy(const QString& file, Write write);
  void KeepProjectCopy();
  // The project's file name without its folder, or "Untitled".
  QString ProjectName() const;
  QString Translated(ProjectTextId id) const;
  QString Translated(ProcessTextId id) const;
  QString Translated(SystemTextId id) const;
  // Airflows in cfm and loads in Btu/h with °F, else in m³/h and kW.
  bool WorksInIpUnits() const;
  FlowUnit FlowUnitShown() const;
  // The airflow of the stream leaving a point, as the user gives it: one airflow, or none to
  // carry the flow arriving at the point (offered first, where one arrives); nothing when
  // cancelled.
  std::optional<std::vector<Airflow>> AskAirflow(size_t pointRow, bool mayCarry);
  // Why a point or a process has no result, in the language in force.
  QString WhyNotShown(const std::optional<ChainProblem>& problem,
                      std::optional<TextId> reason) const;
  void UpdateTotals();
  // The row of the point of that name; none without one.
  std::optional<size_t> RowOfPoint(const std::string& name) const;
  // Takes the project's pressure over when it is one the program accepts.
  void TakeOverProjectPressure();

  Platform& platform_;
  Calculator core_;
  ProjectEdits project_;
  std::unique_ptr<Autosave> autosave_;
  // The project solved as an air system, and its points' rows as the table shows them.
  SolvedProject system_;
  std::vector<PointRow> pointRows_;
  // The project's row of each state point on the chart, in the chart's order.
  std::vector<size_t> chartPointRows_;
  SettingsStore settings_{std::filesystem::path()};
  // What the settings file held at start; none without one.
  std::optional<StartUpSettings> saved_;
  QtTranslations qtTranslations_;
  bool reasonShown_ = false;
};

}  // namespace vaporin
