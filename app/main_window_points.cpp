// The main window's side of the state points and their project file: the points window, the
// File and Edit menus' work, and the copy kept of an unsaved project.
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/application.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/points_window.h"
#include "app/screen_fit.h"
#include "app/translatable_texts.h"
#include "cli/project_output.h"
#include "i18n/title_text.h"
#include "project/point_table.h"
#include "settings/file_access.h"

namespace vaporin {

namespace {
// Keeps the project of state points in step with the main window and its points window. Each edit
// goes through project_ and then ProjectChanged, which solves the project again into system_ and
// pointRows_, refreshes the points window and the chart, and keeps or drops the autosave copy. The
// points window is made on its first show, and its requests are wired to the TForm1 methods here
// under guards that report a thrown error. Closing, New and Open first pass through
// ProjectMayClose, which asks about unsaved changes. StartProject has to run before ProjectOpen,
// since it creates autosave_, which ProjectOpen dereferences.
constexpr int PointsWindowGap = 8;  // px between the main window and the points below it

// Takes the pointer and the length, so the view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Goes through the local file-name encoding, and FileOf goes back the same way, so a name that
// encoding can hold survives the round trip.
std::filesystem::path PathOf(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

QString FileOf(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}
}  // namespace

// A std::system_error from `write` becomes a runtime_error carrying the translated CannotSave text
// with the file and the system's message, so the guard shows one sentence; other exceptions pass
// unchanged.
template <typename Write>
void TForm1::WriteOrSayWhy(const QString& file, Write write) {
  try {
    write(PathOf(file));
  } catch (const std::system_error& error) {
    throw std::runtime_error(Translated(ProjectTextId::CannotSave)
                                 .arg(file, QString::fromLocal8Bit(error.what()))
                                 .toStdString());
  }
}

// The language comes from the unit settings at each call, so a language change shows in the next
// text asked for.
QString TForm1::Translated(ProjectTextId id) const {
  return FromUtf8(ProjectTextIn(id, core_.Units().LanguageCode));
}

// Only the file name, without its folder; a project without a path yet is the translated Untitled.
QString TForm1::ProjectName() const {
  const auto& path = project_.Path();
  return path ? QFileInfo(FileOf(*path)).fileName() : Translated(ProjectTextId::Untitled);
}

void TForm1::Point_Button1Click() {
  const std::optional<EnteredPair> entered = core_.EnteredOnShow(ReadBoxTexts());
  // Only a state on show can be kept (the two values of a refused pair are not a point); without
  // one the button opens the list.
  if (!entered) {
    ShowPointsWindow();
    return;
  }
  // The project takes the pressure in force before the point is added.
  project_.SetPressure(core_.Units().PressurePa);
  const size_t row =
      project_.Add({NextPointName(project_.Project().Points), "", InputsOf(*entered), "", false});
  // The user goes on typing the next state: the list shows the point, the focus stays here.
  ProjectChanged();
  // Shown without taking the focus, and the row that Add returned is selected.
  ShowPointsWindow(false);
  Points_Window->SelectRow(row);
}

// The window is created once, with this as its parent. It is placed and fitted on screen only at
// creation, so later shows leave it where the user moved it.
void TForm1::ShowPointsWindow(bool activate) {
  if (Points_Window == nullptr) {
    Points_Window = new PointsWindow(this);
    PointsWindow* w = Points_Window;
    // Signals without arguments use ConnectGuarded; those with arguments below wrap the call in
    // RunGuarded, whose lambda runs at once, so taking the arguments by reference is enough.
    ConnectGuarded(w, &PointsWindow::NewRequested, this, [this] { ProjectNew(); });
    ConnectGuarded(w, &PointsWindow::OpenRequested, this, [this] { ProjectOpen(); });
    ConnectGuarded(w, &PointsWindow::SaveRequested, this, [this] { ProjectSave(); });
    ConnectGuarded(w, &PointsWindow::SaveAsRequested, this, [this] { ProjectSaveAs(); });
    ConnectGuarded(w, &PointsWindow::ExportRequested, this, [this] { ProjectExport(); });
    ConnectGuarded(w, &PointsWindow::UndoRequested, this, [this] { PointsUndo(); });
    ConnectGuarded(w, &PointsWindow::RedoRequested, this, [this] { PointsRedo(); });
    ConnectGuarded(w, &PointsWindow::CopyRequested, this, [this] { PointsCopy(); });
    ConnectGuarded(w, &PointsWindow::DeleteRequested, this, [this] { PointsDelete(); });
    ConnectGuarded(w, &PointsWindow::ProcessRequested, this, [this] { ProcessAdd(); });
    ConnectGuarded(w, &PointsWindow::MixRequested, this, [this] { PointsMix(); });
    ConnectGuarded(w, &PointsWindow::NextPointRequested, this, [this] { NextPointAdd(); });
    ConnectGuarded(w, &PointsWindow::QuitRequested, this, [this] { close(); });
    connect(w, &PointsWindow::FlowEditRequested, this,
            [this](size_t process) { RunGuarded([&] { ProcessFlowEdit(process); }); });
    connect(w, &PointsWindow::MoveRequested, this,
            [this](int steps) { RunGuarded([&] { PointsMove(steps); }); });
    connect(w, &PointsWindow::RowChosen, this,
            [this](size_t row) { RunGuarded([&] { PointChosen(row); }); });
    connect(w, &PointsWindow::NameEdited, this, [this](size_t row, const QString& name) {
      RunGuarded([&] { PointRenamed(row, name); });
    });
    connect(w, &PointsWindow::NoteEdited, this, [this](size_t row, const QString& note) {
      RunGuarded([&] { PointNoted(row, note); });
    });
    // Left edges aligned, PointsWindowGap pixels under the main window's frame: a frame ending at
    // y 600 puts the points window at y 608.
    w->move(x(), frameGeometry().bottom() + PointsWindowGap);
    FitOnScreen(w);
  }
  // Set on every show, because the same window is shown sometimes with the focus and sometimes
  // without.
  Points_Window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  Points_Window->show();
  // The table is redrawn on every show, not only when the window is made.
  UpdatePoints();
  if (activate) {
    Points_Window->raise();
    Points_Window->activateWindow();
  }
}

// pointRows_ gets one row per solved point, in the same order, and UpdatePoints pairs them with
// the project's points by index.
void TForm1::SolvePoints() {
  system_ = SolveProject(project_.Project(), core_.Preferences());
  pointRows_.clear();
  pointRows_.reserve(system_.Points.size());
  for (const SolvedPoint& point : system_.Points) {
    pointRows_.push_back(RowOf(point, core_.Preferences()));
  }
}

// The titles of the BoxTable boxes in table order, in the titles now shown, turned into the
// quantity columns' headers.
std::vector<std::string> TForm1::QuantityHeadersShown() {
  const BaseTitles titles = BaseTitlesShown();
  std::vector<std::string> boxTitles;
  for (const BoxInfo& info : BoxTable) boxTitles.push_back(titles[info.Title]);
  return QuantityHeaders(boxTitles, core_.Preferences(), core_.Units().LanguageCode);
}

// Does nothing without a points window. The columns are the name, the note and the quantity
// headers; a solved row adds its texts, vapour pressure and density, and an unsolved one adds a
// single cell with the reason.
void TForm1::UpdatePoints() {
  if (Points_Window == nullptr) return;
  // The rows are solved for the project as it stands; a project replaced since has its own.
  if (pointRows_.size() != project_.Project().Points.size() ||
      system_.Processes.size() != project_.Project().Processes.size()) {
    SolvePoints();
  }
  QStringList headers{Translated(ProjectTextId::Name), Translated(ProjectTextId::Note)};
  for (const std::string& header : QuantityHeadersShown()) {
    headers << QString::fromStdString(header);
  }
  std::vector<QStringList> rows;
  rows.reserve(pointRows_.size());
  for (size_t i = 0; i < pointRows_.size(); ++i) {
    const StatePoint& point = project_.Project().Points[i];
    const PointRow& row = pointRows_[i];
    QStringList cells{QString::fromStdString(ShownName(point.Name)),
                      QString::fromStdString(point.Note)};
    if (row.Solved) {
      for (const std::string& text : row.Texts) cells << QString::fromStdString(text);
      cells << QString::fromStdString(row.VapourPressure) << QString::fromStdString(row.Density);
    } else {
      cells << WhyNotShown(row.Problem, row.Reason);
    }
    rows.push_back(cells);
  }
  Points_Window->ShowTable(headers, rows);
  UpdateProcesses();
  Points_Window->Translate(core_.Units().LanguageCode);
  Points_Window->EnableHistory(project_.CanUndo(), project_.CanRedo());
  // "[*]" is where Qt puts the modified mark from setWindowModified, as in "Untitled* - State
  // points - Vaporin".
  Points_Window->setWindowTitle(ProjectName() + QStringLiteral("[*] - ") +
                                Translated(ProjectTextId::StatePoints) +
                                QStringLiteral(" - Vaporin"));
  Points_Window->setWindowModified(project_.Modified());
}

// Solving comes first, so that the points table and the chart both read the new system_; the copy
// is kept last.
void TForm1::ProjectChanged() {
  SolvePoints();
  UpdatePoints();
  UpdateChart();
  KeepProjectCopy();
}

// Before StartProject there is no autosave and nothing happens. A modified project is kept with
// its path; one no longer modified, whether saved or undone back, drops its copy.
void TForm1::KeepProjectCopy() {
  if (autosave_ == nullptr) return;
  if (project_.Modified()) {
    autosave_->Keep(project_.Project(), project_.Path());
  } else {
    autosave_->Discard();
  }
}

// A row beyond the solved points is ignored.
void TForm1::PointChosen(size_t row) {
  // A derived point shows as the values it was derived from; one without a state shows nothing.
  if (row >= system_.Points.size() || !system_.Points[row].Pair) return;
  Show(core_.ShowEntered(*system_.Points[row].Pair));
}

// ProjectChanged runs even when the name is refused, so the table shows the old name again over
// the emptied cell.
void TForm1::PointRenamed(size_t row, const QString& name) {
  // A point keeps a name: an emptied one stays as it was.
  if (!name.trimmed().isEmpty()) project_.Rename(row, name.trimmed().toStdString());
  ProjectChanged();
}

void TForm1::PointNoted(size_t row, const QString& note) {
  // simplified() turns line breaks and runs of spaces into single spaces, so a note stays on one
  // line; an empty note is allowed.
  project_.SetNote(row, note.simplified().toStdString());
  ProjectChanged();
}

void TForm1::PointsUndo() {
  project_.Undo();
  ProjectChanged();
}

void TForm1::PointsRedo() {
  project_.Redo();
  ProjectChanged();
}

// Nothing goes to the clipboard when no row is selected.
void TForm1::PointsCopy() {
  // The processes' table copies its own rows, as the user sees them.
  if (Points_Window->ProcessTable->hasFocus()) {
    const QString text = Points_Window->SelectedProcessesText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    return;
  }
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.empty()) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(RowsAsTabText(project_.Project(), rows, QuantityHeadersShown(),
                                           core_.Preferences(), core_.Units().LanguageCode)));
}

// After the removal, the row at the first selected index is selected, capped at the last row:
// removing rows 4 and 5 of six leaves four points, so min(4, 3) selects row 3.
void TForm1::PointsDelete() {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  project_.Remove(rows);
  ProjectChanged();
  if (!rows.empty() && !project_.Project().Points.empty()) {
    Points_Window->SelectRow(std::min(rows.front(), project_.Project().Points.size() - 1));
  }
}

// Only one selected row can move; Move returns where it ended up, and that row is selected again.
void TForm1::PointsMove(int steps) {
  const std::vector<size_t> rows = Points_Window->SelectedRows();
  if (rows.size() != 1) return;
  const size_t row = project_.Move(rows.front(), steps);
  ProjectChanged();
  Points_Window->SelectRow(row);
}

// true means the current project may be replaced or closed. The question appears over the points
// window when it is visible, otherwise over the main window.
bool TForm1::ProjectMayClose() {
  if (!project_.Modified()) return true;
  const QString question = Translated(ProjectTextId::SaveChanges).arg(ProjectName());
  switch (platform_.AskSaveChanges(Points_Window != nullptr && Points_Window->isVisible()
                                       ? static_cast<QWidget*>(Points_Window)
                                       : this,
                                   question)) {
    case Platform::SaveChoice::Save:
      // ProjectSave returns false when its Save As is cancelled, so nothing is closed.
      return ProjectSave();
    case Platform::SaveChoice::Discard:
      // The unsaved copy is dropped, so it is not offered again at the next start.
      if (autosave_ != nullptr) autosave_->Discard();
      return true;
    case Platform::SaveChoice::Cancel:
      break;
  }
  return false;
}

// A fresh project has no path and the pressure in force.
void TForm1::ProjectNew() {
  if (!ProjectMayClose()) return;
  Project fresh;
  fresh.PressurePa = core_.Units().PressurePa;
  project_.Reset(fresh, std::nullopt);
  ProjectChanged();
}

void TForm1::ProjectOpen() {
  const QString file =
      platform_.AskOpenFileName(Points_Window, WithoutAccelerator(Translated(ProjectTextId::Open)),
                                {Translated(ProjectTextId::ProjectFiles)});
  // The note on an unreadable copy is shown whether or not a file was chosen.
  if (const std::optional<Autosave::Unread>& unread = autosave_->UnreadCopy()) {
    platform_.ShowNote(this,
                       Translated(ProjectTextId::RecoveredUnreadable)
                           .arg(FileOf(unread->Copy), QString::fromStdString(unread->Problem)));
  }
  if (!file.isEmpty()) OpenProject(file);
}

void TForm1::OpenProject(const QString& file) {
  auto readOrSayWhy = [this, &file] {
    ProjectRead read = ReadProject(PathOf(file));
    if (!read.Project) {
      throw std::runtime_error(Translated(ProjectTextId::CannotOpen)
                                   .arg(file, QString::fromStdString(read.Problem))
                                   .toStdString());
    }
    return std::move(*read.Project);
  };
  // A file that cannot be opened asks nothing; one that can is read again after a question
  // about unsaved changes, whose Save may have just written it.
  Project opened = readOrSayWhy();
  // Read before ProjectMayClose, whose Save clears the modified state. When opening the very file
  // being edited, the second read gets what Save just wrote.
  const bool asks = project_.Modified();
  if (!ProjectMayClose()) return;
  // An absolute path keeps later saves on the same file whatever the working folder is.
  project_.Reset(asks ? readOrSayWhy() : std::move(opened),
                 PathOf(QFileInfo(file).absoluteFilePath()));
  if (WrittenByNewerVersion(project_.Project())) {
    platform_.ShowNote(Points_Window != nullptr ? static_cast<QWidget*>(Points_Window) : this,
                       Translated(ProjectTextId::NewerVersion).arg(ProjectName()));
  }
  TakeOverProjectPressure();
  ProjectChanged();
  ShowPointsWindow();
}

// The project's pressure becomes the one in force only when it differs and is accepted; a refused
// one leaves the units as they are, and the next save writes the pressure in force.
void TForm1::TakeOverProjectPressure() {
  const int32_t pascals = project_.Project().PressurePa;
  if (pascals == core_.Units().PressurePa || !IsAcceptedPressure(pascals)) return;
  UnitSettings units = core_.Units();
  units.PressurePa = pascals;
  core_.TakeOverChoices(units);
  ApplyUnitLabels();
}

// Without a path this is Save As. When writing throws, Saved is never reached and the project
// stays modified; ProjectChanged then refreshes the title and lets KeepProjectCopy decide.
bool TForm1::ProjectSave() {
  if (!project_.Path()) return ProjectSaveAs();
  project_.SetPressure(core_.Units().PressurePa);
  WriteOrSayWhy(FileOf(*project_.Path()),
                [this](const auto& path) { WriteProject(project_.Project(), path); });
  project_.Saved(*project_.Path());
  ProjectChanged();
  return true;
}

bool TForm1::ProjectSaveAs() {
  // Without a path the suggestion is the documents folder, the project's name and ".vaporin", such
  // as ".../Untitled.vaporin".
  const QString suggested = project_.Path() ? FileOf(*project_.Path())
                                            : platform_.DocumentsFolder() + QLatin1Char('/') +
                                                  ProjectName() + QStringLiteral(".vaporin");
  const QString file = platform_.AskSaveFileName(
      Points_Window != nullptr ? static_cast<QWidget*>(Points_Window) : this,
      WithoutAccelerator(Translated(ProjectTextId::SaveAs)), suggested,
      {Translated(ProjectTextId::ProjectFiles)});
  // A cancel returns false, which ProjectMayClose passes on so that nothing is closed.
  if (file.isEmpty()) return false;
  project_.SetPressure(core_.Units().PressurePa);
  WriteOrSayWhy(file, [this](const auto& path) { WriteProject(project_.Project(), path); });
  project_.Saved(PathOf(file));
  ProjectChanged();
  return true;
}

// The suggested name drops the project file's extension: "plant.vaporin" becomes "plant.csv".
void TForm1::ProjectExport() {
  const QString file = platform_.AskSaveFileName(
      Points_Window, WithoutAccelerator(Translated(ProjectTextId::ExportCsv)),
      platform_.DocumentsFolder() + QLatin1Char('/') + QFileInfo(ProjectName()).completeBaseName() +
          QStringLiteral(".csv"),
      {Translated(ProjectTextId::CsvFiles)});
  if (file.isEmpty()) return;
  cli::Options options;
  options.Format = cli::OutputFormat::Csv;
  std::ostringstream csv;
  // The CSV is built in memory from the last solved system_ before any file is written.
  cli::PrintPoints(project_.Project(), system_, options, core_.Preferences(), csv);
  WriteOrSayWhy(file, [&csv](const auto& path) {
    ReplaceFile(path, csv.str(), {"the CSV file", false});
  });
}

// Creates the autosave for its folder and starts from a fresh project. A copy left by an earlier
// run is restored against its own file, read for comparison; with no file, or an unreadable one,
// an empty Project is the baseline.
void TForm1::StartProject(const QString& file) {
  autosave_ = std::make_unique<Autosave>(AutosaveFolder());
  Project fresh;
  fresh.PressurePa = core_.Units().PressurePa;
  project_.Reset(fresh, std::nullopt);
  if (std::optional<Autosave::Left> left = autosave_->TakeOverLeftCopy()) {
    // What the project's own file holds, to tell the changes from it.
    std::optional<Project> saved;
    if (left->File) saved = ReadProject(*left->File).Project;
    project_.Restore(left->Project, saved.value_or(Project{}), left->File);
    TakeOverProjectPressure();
    ProjectChanged();
    ShowPointsWindow(false);
    // Work brought back is said so, with the file it belongs to: an "Untitled*" that opened by
    // itself would be taken for a fault, or closed unread.
    platform_.ShowNote(Points_Window, Translated(ProjectTextId::Recovered).arg(ProjectName()));
    // Started with the file the work belongs to: what is shown already is that file and the
    // changes to it.
    std::error_code different;
    // With an error_code, equivalent returns false instead of throwing when either path cannot be
    // checked, so the file is then opened below.
    if (!file.isEmpty() && left->File &&
        std::filesystem::equivalent(*left->File, PathOf(file), different)) {
      return;
    }
  }
  if (const std::optional<Autosave::Unread>& unread = autosave_->UnreadCopy()) {
    platform_.ShowNote(this,
                       Translated(ProjectTextId::RecoveredUnreadable)
                           .arg(FileOf(unread->Copy), QString::fromStdString(unread->Problem)));
  }
  if (!file.isEmpty()) OpenProject(file);
}

// ProjectMayClose runs inside RunGuarded; a false answer ignores the event and keeps the window
// open.
void TForm1::closeEvent(QCloseEvent* event) {
  bool mayClose = true;
  RunGuarded([&] { mayClose = ProjectMayClose(); });
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vaporin
