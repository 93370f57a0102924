/*
 * Turns a ChartScene into the text of a standalone SVG document, and tells a chart file's picture
 * format from its name. ChartSvg writes the root sized to the scene and a "plot" clip rectangle,
 * then the paths, the state points, the marker and the texts, in that order, so each group is
 * painted over the ones before it. Numbers go through a fixed two-decimal form that no locale
 * changes, colours become "#rrggbb", and text content is escaped for XML.
 */
#include "chart/chart_svg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace vaporin {

namespace {
// Replaces the characters that would end a text element or a double-quoted attribute early; an
// apostrophe is left alone, since every attribute written here is double-quoted.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Two decimals and a point whatever the locale: hundredths of a pixel are plenty.
std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, end.ptr);
}

std::string Colour(const InkStyle& style) {
  char text[16];
  // Two lowercase hex digits a channel: Red 255, Green 128, Blue 0 give "#ff8000". Alpha is not
  // written.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", style.Red, style.Green, style.Blue);
  return text;
}

// The form of SVG's points attribute: {(1, 2), (3.5, 4)} gives "1.00,2.00 3.50,4.00".
std::string PointList(const std::vector<PixelPoint>& points) {
  std::string out;
  for (const PixelPoint& p : points) {
    if (!out.empty()) out += ' ';
    out += Number(p.X) + ',' + Number(p.Y);
  }
  return out;
}

std::string_view AnchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Start:
      return "start";
    case TextAnchor::Middle:
      return "middle";
    case TextAnchor::End:
      return "end";
  }
  // Reached only for a value outside the enumerators listed.
  return "start";
}
}  // namespace

std::string ChartSvg(const ChartScene& scene) {
  const PixelRect& plot = scene.Plot;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width, height and viewBox match, so one SVG user unit is one scene pixel.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(scene.Width) +
         "\" height=\"" + Number(scene.Height) + "\" viewBox=\"0 0 " + Number(scene.Width) + ' ' +
         Number(scene.Height) + "\">\n";
  // Defined once; each path whose Clipped flag is set refers to it through url(#plot).
  svg += "<defs><clipPath id=\"plot\"><rect x=\"" + Number(plot.Left) + "\" y=\"" +
         Number(plot.Top) + "\" width=\"" + Number(plot.Width) + "\" height=\"" +
         Number(plot.Height) + "\"/></clipPath></defs>\n";
  for (const ScenePath& path : scene.Paths) {
    const InkStyle& style = StyleOf(path.Kind);
    // A filled path becomes a closed polygon with no stroke, any other an open polyline with no
    // fill.
    svg += path.Filled ? "<polygon" : "<polyline";
    svg += " points=\"" + PointList(path.Points) + '"';
    if (path.Filled) {
      svg += " fill=\"" + Colour(style) + "\" stroke=\"none\"";
    } else {
      svg += " fill=\"none\" stroke=\"" + Colour(style) + "\" stroke-width=\"" +
             Number(style.WidthPx) + "\" stroke-linejoin=\"round\"";
    }
    if (path.Dashed) svg += " stroke-dasharray=\"6 4\"";
    if (path.Clipped) svg += " clip-path=\"url(#plot)\"";
    svg += "/>\n";
  }
  // Each dot is drawn in its kind's colour, ringed in white at the kind's line width; the marker
  // is drawn after the points, so it lies over them.
  auto dot = [&svg](const SceneMarker& marker) {
    const InkStyle& style = StyleOf(marker.Kind);
    svg += "<circle cx=\"" + Number(marker.At.X) + "\" cy=\"" + Number(marker.At.Y) + "\" r=\"" +
           Number(marker.RadiusPx) + "\" fill=\"" + Colour(style) +
           "\" stroke=\"#ffffff\" stroke-width=\"" + Number(style.WidthPx) + "\"/>\n";
  };
  for (const SceneMarker& point : scene.Points) dot(point);
  if (scene.Marker) dot(*scene.Marker);
  for (const SceneText& text : scene.Texts) {
    svg += "<text x=\"" + Number(text.At.X) + "\" y=\"" + Number(text.At.Y) +
           "\" font-family=\"sans-serif\" font-size=\"" + Number(text.SizePx) + "\" fill=\"" +
           Colour(StyleOf(text.Kind)) + "\" text-anchor=\"" + std::string(AnchorName(text.Anchor)) +
           '"';
    if (text.Bold) svg += " font-weight=\"bold\"";
    if (text.Vertical) {
      // Turns about the text's own anchor, so the text reads upward from the point it was placed
      // at.
      svg += " transform=\"rotate(-90 " + Number(text.At.X) + ' ' + Number(text.At.Y) + ")\"";
    }
    svg += '>' + Escaped(text.Text) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// The extension is whatever follows the last dot, in any case: "chart.SVG" gives Svg, "a.tar.png"
// gives Png, and "chart" or "dir.v2/chart" give none.
std::optional<ChartFileType> ChartFileTypeOf(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(fileName.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return ChartFileType::Svg;
  if (extension == "png") return ChartFileType::Png;
  if (extension == "pdf") return ChartFileType::Pdf;
  return std::nullopt;
}

}  // namespace vaporin
