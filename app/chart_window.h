#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

#include "chart/psychro_chart.h"

class QAction;
class QLabel;
class QToolButton;

namespace vaporin {

// Draws a chart at the widget's size and tells where the pointer is and where it was clicked.
class ChartView final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(const PsychroChart& chart, QWidget* parent = nullptr);

  // The state under the pointer, or clicked last; none above saturation or off the plot.
  const std::optional<ChartState>& Hovered() const { return hovered_; }
  const std::optional<ChartState>& Picked() const { return picked_; }
  // The state point under the pointer, or clicked last.
  const std::optional<size_t>& HoveredPoint() const { return hoveredPoint_; }
  const std::optional<size_t>& PickedPoint() const { return pickedPoint_; }

 signals:
  void HoverChanged();
  void StatePicked();
  // A click close to a state point picks the point rather than the state under the pointer.
  void PointPicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::optional<ChartState> StateUnder(const QPointF& position) const;
  std::optional<size_t> PointUnder(const QPointF& position) const;

  const PsychroChart& chart_;
  std::optional<ChartState> hovered_;
  std::optional<ChartState> picked_;
  std::optional<size_t> hoveredPoint_;
  std::optional<size_t> pickedPoint_;
};

// The chart's own window: the drawing and, below it, the state under the pointer.
class ChartWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartWindow(QWidget* parent = nullptr);

  PsychroChart& Chart() { return chart_; }
  // The chart changed: drawn again.
  void Redraw();
  void SetReadout(const QString& text);
  // The families' entries ticked as `families` has them.
  void ShowFamilies(const ChartFamilies& families);
  // The entries' texts, by Families' order, and the button's, in the language in force.
  void NameFamilies(const QStringList& names, const QString& button);
  ChartFamilies TickedFamilies() const;

  // The buttons' texts in the language in force.
  void NameButtons(const QString& save, const QString& print);

  QToolButton* LinesButton;  // its menu switches each family of lines
  QToolButton* SaveButton;
  QToolButton* PrintButton;
  std::vector<QAction*> FamilyActions;
  ChartView* View;
  QLabel* Readout;

 signals:
  void SaveRequested();
  void PrintRequested();
  void QuitRequested();
  void Closed();
  // The user ticked or cleared a family.
  void FamiliesChosen();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PsychroChart chart_;
};

}  // namespace vaporin
