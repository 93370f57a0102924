// The main window's side of the chart window: opening it, keeping it in step with the boxes,
// and a click on it as a new entry.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <stdexcept>

#include "app/application.h"
#include "app/chart_print.h"
#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/points_window.h"
#include "app/screen_fit.h"
#include "app/translatable_texts.h"
#include "app/window_geometry.h"
#include "chart/chart_export.h"
#include "chart/chart_setup.h"
#include "chart_paint/chart_painter.h"
#include "cli/project_output.h"
#include "i18n/title_text.h"
#include "project/point_table.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"

namespace vaporin {

namespace {
// Default size of the chart window when no geometry is saved, and the fallback extents handed to
// UsableWindowExtent.
constexpr int ChartDefaultWidth = 900;
constexpr int ChartDefaultHeight = 600;
constexpr int ChartWindowGap = 8;  // px between the main window and the chart beside it
}  // namespace

// The window is built and wired only on the first click; later clicks reuse it and keep wherever
// it was left.
void TForm1::Chart_Button1Click() {
  if (Chart_Window == nullptr) {
    Chart_Window = new ChartWindow(this);
    ConnectGuarded(Chart_Window->View, &ChartView::HoverChanged, this, [this] { ChartHover(); });
    ConnectGuarded(Chart_Window->View, &ChartView::StatePicked, this, [this] { ChartPick(); });
    ConnectGuarded(Chart_Window->View, &ChartView::PointPicked, this, [this] { ChartPickPoint(); });
    ConnectGuarded(Chart_Window, &ChartWindow::SaveRequested, this, [this] { ChartSave(); });
    ConnectGuarded(Chart_Window, &ChartWindow::PrintRequested, this, [this] { ChartPrint(); });
    ConnectGuarded(Chart_Window, &ChartWindow::Closed, this, [this] { ChartClose(); });
    ConnectGuarded(Chart_Window, &ChartWindow::QuitRequested, this, [this] { close(); });
    ConnectGuarded(Chart_Window, &ChartWindow::FamiliesChosen, this,
                   [this] { ChartFamiliesChosen(); });
    // With no saved bits the chart starts from a default-constructed ChartFamilies.
    const std::optional<int32_t> bits = settings_.ReadChartLines();
    Chart_Window->Chart().SetFamilies(bits ? ChartFamilies::FromBits(*bits) : ChartFamilies());
    // The window's ticks are set from the chart's families, so TickedFamilies starts from what is
    // actually drawn.
    Chart_Window->ShowFamilies(Chart_Window->Chart().Families());
    // Placing happens only at creation, so a chart the user moved and closed reopens where it was.
    PlaceChartWindow();
  }
  // Shown before UpdateChart, which returns at once while the window is hidden.
  Chart_Window->show();
  UpdateChart();
  Chart_Window->raise();
  Chart_Window->activateWindow();
}

void TForm1::ChartFamiliesChosen() {
  Chart_Window->Chart().SetFamilies(Chart_Window->TickedFamilies());
  // Kept at once, as the chart's place is: the next chart, and vaporin-calc --settings, draw
  // the same families.
  settings_.WriteChartLines(Chart_Window->Chart().Families().Bits());
  // Drawn again, and described again for screen readers.
  UpdateChart();
}

// Falls back to a spot just right of the main window at its top: a main frame ending at x = 340
// puts the chart at x = 348, 900 by 600.
void TForm1::PlaceChartWindow() {
  const std::optional<WindowGeometry> saved = settings_.ReadChartGeometry();
  const WindowGeometry geometry = saved.value_or(WindowGeometry{
      frameGeometry().right() + ChartWindowGap, y(), ChartDefaultWidth, ChartDefaultHeight});
  // The position is the frame's, as WriteChartGeometryToSettings stores it, while the size is the
  // client area's; FitOnScreen runs last, on the clamped result.
  Chart_Window->move(ClampWindowPosition(geometry.Left), ClampWindowPosition(geometry.Top));
  Chart_Window->resize(UsableWindowExtent(geometry.Width, ChartDefaultWidth),
                       UsableWindowExtent(geometry.Height, ChartDefaultHeight));
  FitOnScreen(Chart_Window);
}

// Rebuilds everything the chart shows from current state, so any caller may run it; it does
// nothing while the chart is closed or hidden.
void TForm1::UpdateChart() {
  if (Chart_Window == nullptr || !Chart_Window->isVisible()) return;
  const QString name = Translated(TextId::PsychrometricChart);
  Chart_Window->setWindowTitle(name + QStringLiteral(" - Vaporin"));
  const BaseTitles titles = BaseTitlesShown();
  SetUpChart(Chart_Window->Chart(), core_.Preferences(), titles, name.toStdString());
  // Each family by the quantity its lines hold, the grid by its own name.
  QStringList families;
  std::vector<std::string> drawn;
  // The families list has one name per Families entry, in order, while drawn keeps only those the
  // chart currently has.
  for (const FamilyEntry& family : Families) {
    const std::optional<BaseTitle> title = FamilyTitle(family.Id);
    families << (title ? QString::fromStdString(TrimmedTitle(titles[*title]))
                       : Translated(TextId::Grid));
    if (Chart_Window->Chart().Families().Has(family.Id)) {
      drawn.push_back(families.last().toStdString());
    }
  }
  Chart_Window->NameFamilies(families, Translated(TextId::ChartLines));
  Chart_Window->NameButtons(Translated(TextId::SaveChart), Translated(TextId::PrintChart));
  const BoxTexts shown = ReadBoxTexts();
  // A mark appears only while ResultOnShow holds for the boxes' texts; otherwise any earlier mark
  // is cleared.
  Chart_Window->Chart().SetMark(
      core_.ResultOnShow(shown) ? std::optional(MarkOf(core_.State(), shown, core_.Preferences()))
                                : std::nullopt);
  std::vector<ChartMark> points;
  std::vector<std::pair<std::string, std::string>> described;
  // chartPointRows_ maps a dot's index on the chart to its row in pointRows_, skipping unsolved
  // rows: with rows 0 and 2 solved, it becomes {0, 2}, so dot 1 is row 2.
  chartPointRows_.clear();
  for (size_t i = 0; i < pointRows_.size(); ++i) {
    const PointRow& row = pointRows_[i];
    // A point without a state at this pressure has no place on the chart.
    if (!row.Solved) continue;
    const std::string pointName = ShownName(project_.Project().Points[i].Name);
    points.push_back({row.State.DB, row.State.SH, pointName});
    described.emplace_back(pointName, MarkOf(row.State, row.Texts, core_.Preferences()).Label);
    chartPointRows_.push_back(i);
  }
  Chart_Window->Chart().SetPoints(std::move(points));
  Chart_Window->Chart().SetSegments(ProcessSegments());
  Chart_Window->Redraw();
  // The drawing's text alternative: its name, the families drawn and the states it marks.
  Chart_Window->View->setAccessibleName(name);
  const std::optional<ChartMark>& mark = Chart_Window->Chart().Mark();
  Chart_Window->View->setAccessibleDescription(QString::fromStdString(
      ChartDescription(WithoutAccelerator(Translated(TextId::ChartLines)).toStdString(), drawn,
                       mark ? mark->Label : std::string(), described)));
  Chart_Window->Readout->setAccessibleName(Translated(TextId::Pointer));
  // Refreshes the readout so it follows the new titles and preferences without waiting for the
  // pointer to move.
  ChartHover();
}

// The hovered dot is checked against chartPointRows_; an index outside it falls through to the
// readout of the state under the pointer.
void TForm1::ChartHover() {
  const std::optional<size_t>& dot = Chart_Window->View->HoveredPoint();
  if (dot && *dot < chartPointRows_.size()) {
    // A state point: its name and its state as the table shows it.
    const StatePoint& point = project_.Project().Points[chartPointRows_[*dot]];
    const PointRow& row = pointRows_[chartPointRows_[*dot]];
    const QString text =
        QString::fromStdString(ShownName(point.Name) + ": " +
                               PointReadout(core_.Preferences(), BaseTitlesShown(),
                                            {row.State.DB, row.State.SH, row.State.RH}));
    Chart_Window->SetReadout(text);
    Chart_Window->View->setToolTip(text);
    return;
  }
  // Off a point, the tooltip is cleared and the readout shows the hovered state, or nothing off
  // the plot.
  Chart_Window->View->setToolTip(QString());
  const std::optional<ChartState>& state = Chart_Window->View->Hovered();
  Chart_Window->SetReadout(
      state ? QString::fromStdString(PointReadout(core_.Preferences(), BaseTitlesShown(), *state))
            : QString());
}

// The picked dot is turned into its project row, chosen in the main window and selected in the
// points window when that exists.
void TForm1::ChartPickPoint() {
  const std::optional<size_t>& dot = Chart_Window->View->PickedPoint();
  if (!dot || *dot >= chartPointRows_.size()) return;
  const size_t row = chartPointRows_[*dot];
  PointChosen(row);
  if (Points_Window != nullptr) Points_Window->SelectRow(row);
}

// A click on the chart outside a point enters its dry-bulb temperature and humidity ratio as a new
// entry.
void TForm1::ChartPick() {
  const std::optional<ChartState>& state = Chart_Window->View->Picked();
  if (!state) return;
  Show(core_.EnterDryBulbAndRatio(state->DryBulbC, state->HumidityRatio));
}

// Works on a copy, so the caption never reaches the chart on screen.
PsychroChart TForm1::ChartForReport(bool caption) const {
  PsychroChart chart = Chart_Window->Chart();
  if (caption) {
    chart.SetCaption(ChartCaption(core_.Preferences(), platform_.Today(),
                                  cli::ChainTotalsCaption(system_, core_.Preferences())));
  }

  return chart;
}

// The default file name lies in the documents folder, and the caption defaults to on when none was
// saved.
void TForm1::ChartSave() {
  // The size and the caption chosen last, else the drawing as it is on screen.
  const ChartExportSettings saved = settings_.ReadChartExport();
  const ChartSize size = OfferedChartSize(
      saved.Width, saved.Height, {Chart_Window->View->width(), Chart_Window->View->height()});
  const Platform::ChartExportChoice initial{
      platform_.DocumentsFolder() + QDir::separator() + QStringLiteral("psychrometric-chart.svg"),
      size.WidthPx, size.HeightPx, saved.Caption.value_or(true)};
  const std::optional<Platform::ChartExportChoice> choice = platform_.AskChartExport(
      Chart_Window, Translated(TextId::SaveChart),
      {QStringLiteral("SVG (*.svg)"), QStringLiteral("PNG (*.png)"), QStringLiteral("PDF (*.pdf)")},
      initial, QSize(MinChartSize.WidthPx, MinChartSize.HeightPx),
      QSize(MaxChartSize.WidthPx, MaxChartSize.HeightPx),
      {Translated(TextId::ChartWidth), Translated(TextId::ChartHeight),
       Translated(TextId::ChartCaption)});
  // A cancelled dialog saves nothing and leaves the settings as they were.
  if (!choice) return;
  const QString fault = SaveChartScene(
      ChartForReport(choice->Caption).Scene(choice->Width, choice->Height), choice->FileName);
  // A failed save throws with the file name in front, before the export settings are written, so a
  // failed size or caption is not remembered.
  if (!fault.isEmpty()) {
    throw std::runtime_error((choice->FileName + QStringLiteral(": ") + fault).toStdString());
  }
  settings_.WriteChartExport(choice->Width, choice->Height, choice->Caption);
}

// The caption follows the choice kept by the last save, defaulting to on; printing never changes
// that choice.
void TForm1::ChartPrint() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(Translated(TextId::PsychrometricChart));
  if (!platform_.AskPrinter(Chart_Window, printer)) return;
  const QString fault =
      PrintChart(printer, ChartForReport(settings_.ReadChartExport().Caption.value_or(true)));
  if (!fault.isEmpty()) throw std::runtime_error(fault.toStdString());
}

// Closing only records the geometry; Chart_Window stays, for the next click to show again.
void TForm1::ChartClose() { WriteChartGeometryToSettings(); }

void TForm1::WriteChartGeometryToSettings() {
  if (Chart_Window == nullptr) return;
  // A maximised or full-screen chart keeps the place and size it had before, to open there next
  // time: opened at the screen's size it would lie over everything as an ordinary window.
  QRect shown = Chart_Window->geometry();
  // pos() is the frame's corner while geometry() is the client area's.
  QPoint frame = Chart_Window->pos();
  if (Chart_Window->isMaximized() || Chart_Window->isFullScreen()) {
    // The frame is shifted by the normal geometry's offset: client area at (0, 30), normal at
    // (100, 130) and frame at (0, 0) give a frame at (100, 100).
    frame += Chart_Window->normalGeometry().topLeft() - shown.topLeft();
    shown = Chart_Window->normalGeometry();
  }
  // Stored as frame position and client size, the pair PlaceChartWindow passes to move and resize.
  settings_.WriteChartGeometry({frame.x(), frame.y(), shown.width(), shown.height()});
}

}  // namespace vaporin
