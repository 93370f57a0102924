#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_families.h"
#include "chart/chart_lines.h"
#include "chart/chart_mapping.h"

// A chart as a drawing: paths and texts in pixels, which a painter puts on screen, into a
// picture or into an SVG file without deciding anything of its own.
namespace vaporin {

// What a path or text is, and so how it is drawn.
enum class Ink : size_t {
  Paper,
  Frame,
  Grid,
  Fog,  // above saturation, where no state exists
  Saturation,
  RelativeHumidity,
  WetBulb,
  SpecificVolume,
  Enthalpy,
  Marker,
  Point,  // a kept state point
  Text,
  LineLabel,
  Count,
};

struct InkStyle {
  uint8_t Red;
  uint8_t Green;
  uint8_t Blue;
  uint8_t Alpha;
  double WidthPx;  // of a stroke; 0 for a fill
};

const InkStyle& StyleOf(Ink ink);

struct ScenePath {
  Ink Kind;
  std::vector<PixelPoint> Points;
  bool Filled = false;   // a closed area rather than a line
  bool Clipped = false;  // cut at the plot's edges
  bool Dashed = false;
};

enum class TextAnchor { Start, Middle, End };

struct SceneText {
  std::string Text;  // UTF-8
  PixelPoint At;     // on the baseline
  double SizePx;
  TextAnchor Anchor;
  Ink Kind;
  bool Bold = false;
  bool Vertical = false;  // turned a quarter anticlockwise about At
};

struct SceneMarker {
  PixelPoint At;
  double RadiusPx;
  Ink Kind = Ink::Marker;
};

struct ChartScene {
  double Width;
  double Height;
  PixelRect Plot;
  std::vector<ScenePath> Paths;     // in drawing order
  std::vector<SceneText> Texts;     // drawn over the paths
  std::vector<SceneMarker> Points;  // the kept state points, under the marker
  std::optional<SceneMarker> Marker;
};

// The texts of a chart, in the user's language and units.
struct ChartTexts {
  std::string Title;
  std::string XTitle;
  std::string YTitle;
  // What each family of lines is, with its unit: the legend, in the order given.
  std::vector<std::pair<LineKind, std::string>> Legend = {};
  // A line under the drawing for a report (the pressure, the units, the date); none when empty.
  std::string Caption = {};
};

struct ChartMarkerSpec {
  ChartPoint At;
  std::string Label;
  // Where the state lies beyond the range, when it does, axis by axis: -1, 0 or 1 (up).
  int BeyondX = 0;
  int BeyondY = 0;
};

// The box a text takes, in pixels, from its anchor and an estimate of its width (a line
// label's digits, signs and units are under 0.62 of the text's size wide each in the fonts the
// chart is drawn with, capitals and other alphabets' letters under 0.8; an ideograph is a whole
// size), turned with a vertical text.
PixelRect TextBox(const SceneText& text);

// Whether two boxes share any area.
bool Overlap(const PixelRect& a, const PixelRect& b);
// Whether the straight line from `a` to `b` passes through the inside of `box`.
bool Crosses(PixelPoint a, PixelPoint b, const PixelRect& box);

// A process drawn between two states: a line with an arrow at its end and a short label, or a
// dashed line without an arrow (the mixing of two airstreams).
struct ChartSegmentSpec {
  ChartPoint From;
  ChartPoint To;
  bool Mixing = false;
  std::string Label;
};

// The scene of a chart with its marked state and the state points, each labelled with its name.
ChartScene BuildChartScene(const std::vector<ChartLine>& lines, const ChartRange& range,
                           const ChartTexts& texts, const std::optional<ChartMarkerSpec>& marker,
                           double width, double height, std::string_view separator,
                           const std::vector<ChartMarkerSpec>& points = {},
                           const std::vector<ChartSegmentSpec>& segments = {},
                           const ChartFamilies& families = {});

// The family a line belongs to; none for the saturation line, which is always drawn.
std::optional<Family> FamilyOf(LineKind kind);

// The radius within which a click or the pointer picks a state point, in pixels.
inline constexpr double PointPickRadiusPx = 8.0;

}  // namespace vaporin
