/*
 * Prints a chart on one page: the scene is laid out in 1/96-inch units to fit the page's printable
 * area, then the painter scales it up to the printer's dots.
 */
#include "app/chart_print.h"

#include <QPainter>
#include <QPrinter>

#include "chart_paint/chart_painter.h"

namespace vaporin {

namespace {
constexpr double ScreenDotsPerInch = 96.0;
}  // namespace

QString PrintChart(QPrinter& printer, const PsychroChart& chart) {
  // For example, at 600 dpi the scale is 6.25, so a printable area 4800 dots wide is laid out 768
  // units wide.
  const double scale = printer.resolution() / ScreenDotsPerInch;
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  const ChartScene scene = chart.Scene(area.width() / scale, area.height() / scale);
  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("the printer could not be started");
  painter.scale(scale, scale);
  PaintChartScene(painter, scene);
  if (!painter.end()) return QStringLiteral("the page could not be printed");
  return {};
}

}  // namespace vaporin
