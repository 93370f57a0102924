/*
 * Shows a chart in its own window and reports where the pointer is and where it was clicked.
 * ChartView keeps a reference to the chart that ChartWindow owns, lays it out again at its own
 * size on every paint, and maps pointer positions back through that same layout into a state or a
 * state point. ChartWindow adds a lines menu, save and print buttons and a readout line. Its
 * buttons and keys only emit request signals, so another object must carry out saving, printing,
 * redrawing and readout text.
 */
#include "app/chart_window.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/application.h"
#include "app/translatable_texts.h"
#include "app/window_keys.h"
#include "chart_paint/chart_painter.h"

namespace vaporin {

namespace {
constexpr int MinChartWidth = 320;
constexpr int MinChartHeight = 240;
}  // namespace

// The chart is held by reference, so it must outlive the view. Mouse tracking makes moves without
// a pressed button reach mouseMoveEvent, which the hover readout needs.
ChartView::ChartView(const PsychroChart& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  setObjectName(QStringLiteral("ChartView"));
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setMinimumSize(MinChartWidth, MinChartHeight);
}

void ChartView::paintEvent(QPaintEvent*) {
  RunGuarded([this] {
    QPainter painter(this);
    // The scene is built from the current width and height on each paint, so a resize rescales the
    // drawing.
    PaintChartScene(painter, chart_.Scene(width(), height()));
  });
}

std::optional<ChartState> ChartView::StateUnder(const QPointF& position) const {
  // The widget's size is passed along so that a pixel is read back through the same layout that
  // was drawn.
  return chart_.StateAtPixel({position.x(), position.y()}, width(), height());
}

std::optional<size_t> ChartView::PointUnder(const QPointF& position) const {
  return chart_.PointAtPixel({position.x(), position.y()}, width(), height());
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  hovered_ = StateUnder(event->position());
  hoveredPoint_ = PointUnder(event->position());
  // Emitted on every move, even when neither value changed.
  emit HoverChanged();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pickedPoint_ = PointUnder(event->position());
  // A point takes precedence over the state under it; in that case picked_ keeps its previous
  // value.
  if (pickedPoint_) {
    emit PointPicked();
    return;
  }
  // A click above saturation or beside the plot does nothing.
  picked_ = StateUnder(event->position());
  if (picked_) emit StatePicked();
}

void ChartView::leaveEvent(QEvent*) {
  // Both values are cleared so that the readout can show nothing once the pointer is outside.
  hovered_.reset();
  hoveredPoint_.reset();
  emit HoverChanged();
}

// Qt::Window makes this a separate top-level window even when it has a parent.
ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ChartWindow"));
  View = new ChartView(chart_, this);
  Readout = new QLabel(this);
  Readout->setObjectName(QStringLiteral("ChartReadout"));
  Readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Readout->setContentsMargins(8, 2, 8, 4);
  LinesButton = new QToolButton(this);
  LinesButton->setObjectName(QStringLiteral("ChartLines"));
  LinesButton->setPopupMode(QToolButton::InstantPopup);
  LinesButton->setAutoRaise(true);
  auto* menu = new QMenu(LinesButton);
  // One checkable entry per family, in Families' order, so FamilyActions[i] stands for
  // Families[i]. Their texts stay empty until NameFamilies is called.
  for (size_t i = 0; i < Families.size(); ++i) {
    QAction* action = menu->addAction(QString());
    action->setCheckable(true);
    ConnectGuarded(action, &QAction::triggered, this, [this] { emit FamiliesChosen(); });
    FamilyActions.push_back(action);
  }
  LinesButton->setMenu(menu);
  // Makes a flat button that emits the given ChartWindow signal through the member pointer.
  auto button = [this](const char* name, void (ChartWindow::*requested)()) {
    auto* made = new QToolButton(this);
    made->setObjectName(QLatin1String(name));
    made->setAutoRaise(true);
    ConnectGuarded(made, &QToolButton::clicked, this,
                   [this, requested] { emit(this->*requested)(); });
    return made;
  };
  SaveButton = button("ChartSave", &ChartWindow::SaveRequested);
  PrintButton = button("ChartPrint", &ChartWindow::PrintRequested);
  auto* tools = new QHBoxLayout;
  tools->setContentsMargins(0, 0, 0, 0);
  tools->addWidget(LinesButton);
  tools->addWidget(SaveButton);
  tools->addWidget(PrintButton);
  tools->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(tools);
  layout->addWidget(View, 1);
  layout->addWidget(Readout);
  ConnectGuarded(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
                 [this] { emit SaveRequested(); });
  ConnectGuarded(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
                 [this] { emit PrintRequested(); });
  ConnectGuarded(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                 [this] { close(); });
  ConnectGuarded(new QShortcut(QKeySequence(QuitKey), this), &QShortcut::activated, this,
                 [this] { emit QuitRequested(); });
}

void ChartWindow::Redraw() { View->update(); }

void ChartWindow::ShowFamilies(const ChartFamilies& families) {
  for (size_t i = 0; i < Families.size(); ++i) {
    // FamilyActions has exactly one entry per family, because the constructor filled it that way.
    FamilyActions[i]->setChecked(families.Has(Families[i].Id));
  }
}

void ChartWindow::NameFamilies(const QStringList& names, const QString& button) {
  // Stops at the shorter of the two lists: extra names are ignored, and missing ones leave an
  // entry's text as it was.
  for (size_t i = 0; i < Families.size() && i < static_cast<size_t>(names.size()); ++i) {
    FamilyActions[i]->setText(names[static_cast<qsizetype>(i)]);
  }
  LinesButton->setText(button);
  LinesButton->setAccessibleName(WithoutAccelerator(button));
}

void ChartWindow::NameButtons(const QString& save, const QString& print) {
  // Each with the dialog it opens, "…" as a desktop's menus say so, and its key in the tip.
  const QChar ellipsis(0x2026);
  for (const auto& [button, text, key] : {std::tuple{SaveButton, save, QKeySequence::Save},
                                          std::tuple{PrintButton, print, QKeySequence::Print}}) {
    button->setText(text + ellipsis);
    button->setAccessibleName(text);
    button->setToolTip(WithKey(text, QKeySequence(key)));
  }
}

ChartFamilies ChartWindow::TickedFamilies() const {
  // Starts from no families, so only the ticked entries are set.
  ChartFamilies families = ChartFamilies::None();
  for (size_t i = 0; i < Families.size(); ++i) {
    families.Set(Families[i].Id, FamilyActions[i]->isChecked());
  }
  return families;
}

void ChartWindow::SetReadout(const QString& text) {
  Readout->setText(text);
  // A status that changes under the pointer: said again with each change.
  Readout->setAccessibleDescription(text);
  // Changing the description and sending this event makes a screen reader speak the new readout.
  QAccessibleEvent changed(Readout, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Emitted after the base handling, whether the window was closed by Escape or by the window
  // manager.
  emit Closed();
}

}  // namespace vaporin
