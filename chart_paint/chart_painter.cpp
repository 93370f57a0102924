/*
 * Draws a ChartScene with QPainter in the order ChartSvg writes it: paths, state points, the
 * marker, then texts. ChartImage paints onto a white picture of the scene's size, and
 * SaveChartScene picks SVG, PNG or PDF from the file name's extension. A regular file is written
 * through QSaveFile, so the old file is replaced only by a commit once the new one is complete,
 * while an existing path that is neither a file nor a directory is opened and written in place.
 * Errors come back as text, empty on success.
 */
#include "chart_paint/chart_painter.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>

#include "chart/chart_svg.h"

namespace vaporin {

namespace {
// At 96 dots an inch a scene pixel is 72/96 = 0.75 points, so an 800 x 600 scene makes a 600 x 450
// point page.
constexpr int ScreenDotsPerInch = 96;  // a scene pixel, as the screen's
constexpr double PointsPerInch = 72.0;

// Unlike the SVG's colour, this keeps the style's alpha.
QColor ColourOf(Ink ink) {
  const InkStyle& style = StyleOf(ink);
  return QColor(style.Red, style.Green, style.Blue, style.Alpha);
}

QPolygonF PolygonOf(const std::vector<PixelPoint>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const PixelPoint& p : points) polygon << QPointF(p.X, p.Y);
  return polygon;
}

QFont FontOf(const SceneText& text) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // Pixel sizes are whole; adding a half before truncating rounds, so 11.5 becomes 12.
  font.setPixelSize(static_cast<int>(text.SizePx + 0.5));
  font.setBold(text.Bold);
  return font;
}

void PaintText(QPainter& painter, const SceneText& text) {
  const QString content = QString::fromStdString(text.Text);
  const QFont font = FontOf(text);
  painter.setFont(font);
  painter.setPen(ColourOf(text.Kind));
  // Measured in the font it is drawn in: an advance of 40 shifts middle-anchored text by -20 and
  // end-anchored text by -40, matching SVG's text-anchor.
  const double advance = QFontMetricsF(font).horizontalAdvance(content);
  double shift = 0.0;
  if (text.Anchor == TextAnchor::Middle) shift = -advance / 2;
  if (text.Anchor == TextAnchor::End) shift = -advance;
  // Saved and restored so each text's translation and rotation leave the next text untouched;
  // rotating after translating turns the text about its anchor.
  painter.save();
  painter.translate(text.At.X, text.At.Y);
  if (text.Vertical) painter.rotate(-90.0);
  painter.drawText(QPointF(shift, 0.0), content);
  painter.restore();
}
}  // namespace

void PaintChartScene(QPainter& painter, const ChartScene& scene) {
  // Saved and restored so clipping, pen, brush and render hints return to the caller as they were.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF plot(scene.Plot.Left, scene.Plot.Top, scene.Plot.Width, scene.Plot.Height);
  for (const ScenePath& path : scene.Paths) {
    const QColor colour = ColourOf(path.Kind);
    // Clipping is set or cleared for each path, since clipped and unclipped paths can come in any
    // order.
    if (path.Clipped) {
      painter.setClipRect(plot);
    } else {
      painter.setClipping(false);
    }
    const QPolygonF polygon = PolygonOf(path.Points);
    if (path.Filled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawPolygon(polygon);
    } else {
      QPen pen(colour, StyleOf(path.Kind).WidthPx);
      pen.setJoinStyle(Qt::RoundJoin);
      if (path.Dashed) pen.setStyle(Qt::DashLine);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(polygon);
    }
  }
  // Dots and texts are not clipped, so markers at the edge and titles in the margins show whole.
  painter.setClipping(false);
  auto paintDot = [&painter](const SceneMarker& dot) {
    painter.setPen(QPen(Qt::white, StyleOf(dot.Kind).WidthPx));
    painter.setBrush(ColourOf(dot.Kind));
    painter.drawEllipse(QPointF(dot.At.X, dot.At.Y), dot.RadiusPx, dot.RadiusPx);
  };
  for (const SceneMarker& point : scene.Points) paintDot(point);
  if (scene.Marker) paintDot(*scene.Marker);
  for (const SceneText& text : scene.Texts) PaintText(painter, text);
  painter.restore();
}

QImage ChartImage(const ChartScene& scene) {
  // The size is rounded to whole pixels, and the fill gives the picture an opaque white background
  // before painting.
  QImage image(static_cast<int>(scene.Width + 0.5), static_cast<int>(scene.Height + 0.5),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintChartScene(painter, scene);
  return image;
}

namespace {
bool WritePdf(const ChartScene& scene, QIODevice& file) {
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Vaporin"));
  pdf.setResolution(ScreenDotsPerInch);
  const double pointsPerPixel = PointsPerInch / ScreenDotsPerInch;
  // Exactly the scene's size: a near standard size must not be taken instead.
  const QPageSize page(QSizeF(scene.Width * pointsPerPixel, scene.Height * pointsPerPixel),
                       QPageSize::Point, QString(), QPageSize::ExactMatch);
  // Zero margins make the page the scene itself; a refused size or margin ends the write as a
  // failure.
  if (!pdf.setPageSize(page) || !pdf.setPageMargins(QMarginsF(0, 0, 0, 0))) return false;
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintChartScene(painter, scene);
  // Whether the painter finished writing the PDF.
  return painter.end();
}
}  // namespace

QString SaveChartScene(const ChartScene& scene, const QString& fileName) {
  const std::optional<ChartFileType> type = ChartFileTypeOf(fileName.toStdString());
  if (!type) return QStringLiteral("the file name ends in none of .svg, .png and .pdf");
  // The old file stays whole until the new one is complete; a FIFO or a device is no file to
  // replace, and is written into as it is.
  const QFileInfo target(fileName);
  // A path that exists and is neither a regular file nor a directory is written in place; a
  // directory goes to QSaveFile, whose open or commit then fails with its own message.
  const bool stream = target.exists() && !target.isFile() && !target.isDir();
  QSaveFile saved(fileName);
  QFile streamed(fileName);
  QFileDevice& file = stream ? static_cast<QFileDevice&>(streamed) : saved;
  // Discards the temporary file, so the old one is never replaced by a partial picture; a stream
  // has nothing to discard.
  auto cancel = [&] {
    if (!stream) saved.cancelWriting();
  };
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (*type == ChartFileType::Svg) {
    const std::string svg = ChartSvg(scene);
    // The write's result is not checked here: QSaveFile refuses to commit after a failed write,
    // and a stream's error is read after closing it.
    file.write(svg.data(), static_cast<qint64>(svg.size()));
  } else if (*type == ChartFileType::Pdf) {
    if (!WritePdf(scene, file)) {
      cancel();
      return QStringLiteral("the PDF could not be written");
    }
  } else if (!ChartImage(scene).save(&file, "PNG")) {
    cancel();
    return QStringLiteral("the picture could not be written");
  }
  if (stream) {
    streamed.close();  // flushes, and keeps what the flush failed with
    return streamed.error() == QFileDevice::NoError ? QString() : streamed.errorString();
  }
  // The commit puts the complete new file in the old one's place.
  if (!saved.commit()) return saved.errorString();
  return {};
}

}  // namespace vaporin
