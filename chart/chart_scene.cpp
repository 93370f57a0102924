#include "chart/chart_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "units/number_text.h"

namespace vaporin {

namespace {
constexpr std::array<InkStyle, static_cast<size_t>(Ink::Count)> InkStyles = {{
    {255, 255, 255, 255, 0.0},  // Paper
    {60, 60, 60, 255, 1.2},     // Frame
    {215, 221, 228, 255, 1.0},  // Grid
    {238, 240, 243, 255, 0.0},  // Fog
    {20, 70, 140, 255, 2.2},    // Saturation
    {42, 111, 151, 255, 1.0},   // RelativeHumidity
    {46, 139, 87, 255, 0.9},    // WetBulb
    {170, 110, 40, 255, 0.9},   // SpecificVolume
    {128, 70, 150, 255, 0.8},   // Enthalpy
    {200, 30, 30, 255, 1.5},    // Marker
    {40, 55, 90, 255, 1.2},     // Point
    {30, 30, 30, 255, 0.0},     // Text
    {80, 80, 80, 255, 0.0},     // LineLabel
}};

constexpr double TitleSizePx = 16.0;
constexpr double AxisTitleSizePx = 13.0;
constexpr double ScaleSizePx = 12.0;
constexpr double LineLabelSizePx = 11.0;
constexpr double MarkerLabelSizePx = 12.0;
constexpr double MarkerRadiusPx = 5.0;
constexpr double PointRadiusPx = 4.0;
constexpr double PointLabelSizePx = 11.0;
constexpr double PointLabelOffsetPx = 6.0;
constexpr double SegmentLabelSizePx = 10.0;
constexpr double MinSegmentLabelSizePx = 8.0;  // a process's label set smaller before left out
constexpr double SegmentLabelGapPx = 3.0;      // from the process's line to its label's box
// How far from its line a process's label may go on a leader line, tried in turn.
constexpr std::array<double, 4> LeaderReachesPx = {18.0, 30.0, 45.0, 60.0};
constexpr double CaptionSizePx = 10.0;
constexpr double TitleBaselinePx = 26.0;
constexpr double ScaleGapPx = 16.0;  // plot edge to a scale's baseline, or start
constexpr double XTitleGapPx = 38.0;
constexpr double YTitleGapPx = 66.0;
constexpr double LabelOffsetPx = 4.0;
constexpr double MarkerLabelOffsetPx = 9.0;
// The dew-point scale's ticks, from the saturation line into the fog.
constexpr double DewTickPx = 5.0;
// The legend: its text, a swatch of each line, and its place.
constexpr double LegendSizePx = 11.0;
constexpr double MinLegendSizePx = 8.0;
constexpr double LegendRowEm = 15.0 / 11.0;  // a row's height, in the legend's text size
constexpr double LegendSwatchPx = 18.0;
constexpr double LegendGapPx = 5.0;
constexpr double LegendPaddingPx = 6.0;
constexpr double LegendMarginPx = 8.0;
constexpr double LegendMaxShare = 0.5;  // of the plot's width or height, at most: the fog's corner
// From an enthalpy line's end on the saturation line to its label's centre, along the line.
constexpr double EnthalpyLabelReachPx = 14.0;
// A marker closer than this to the plot's right edge has its label on its left.
constexpr double MarkerLabelRoomPx = 130.0;
// The arrow beside a marker at the edge for a state beyond it: a triangle inside the frame.
constexpr double ArrowGapPx = 2.0;     // from the marker's circle to the arrow's tip
constexpr double ArrowLengthPx = 9.0;  // base to tip
constexpr double ArrowHalfWidthPx = 5.0;

// Which texts give way when two would overlap, first kept first: the chart's titles, what the
// user marked, the scales, then the lines' labels family by family.
enum class Rank {
  Title,
  AxisTitle,
  Legend,
  Marker,
  Point,
  Scale,
  Segment,
  Saturation,
  RelativeHumidity,
  WetBulb,
  Enthalpy,
  SpecificVolume,
  DewPoint,
};

class SceneBuilder {
 public:
  SceneBuilder(const ChartRange& range, double width, double height, std::string_view separator,
               bool caption)
      : map_(range, PlotAreaFor(width, height, caption)), separator_(separator) {
    scene_.Width = width;
    scene_.Height = height;
    scene_.Plot = map_.Plot();
  }

  ChartScene Build(const std::vector<ChartLine>& allLines, const ChartTexts& texts,
                   const std::optional<ChartMarkerSpec>& marker,
                   const std::vector<ChartMarkerSpec>& points,
                   const std::vector<ChartSegmentSpec>& segments, const ChartFamilies& families) {
    std::vector<ChartLine> lines;
    for (const ChartLine& line : allLines) {
      const std::optional<Family> family = FamilyOf(line.Kind);
      if (!family || families.Has(*family)) lines.push_back(line);
    }
    const PixelRect& plot = scene_.Plot;
    scene_.Paths.push_back(
        {Ink::Paper,
         {{0, 0}, {scene_.Width, 0}, {scene_.Width, scene_.Height}, {0, scene_.Height}},
         true,
         false});
    AddFog(lines);
    AddGrid(families.Has(Family::Grid));
    for (const ChartLine& line : lines) AddLine(line);
    if (families.Has(Family::DewPoint)) AddDewPointScale(lines);
    scene_.Paths.push_back({Ink::Frame,
                            {{plot.Left, plot.Top},
                             {plot.Right(), plot.Top},
                             {plot.Right(), plot.Bottom()},
                             {plot.Left, plot.Bottom()},
                             {plot.Left, plot.Top}},
                            false,
                            false});
    AddText(texts.Title, {plot.Left, TitleBaselinePx}, TitleSizePx, TextAnchor::Start, Ink::Text,
            Rank::Title)
        .Bold = true;
    AddText(texts.XTitle, {plot.Left + plot.Width / 2, plot.Bottom() + XTitleGapPx},
            AxisTitleSizePx, TextAnchor::Middle, Ink::Text, Rank::AxisTitle);
    AddText(texts.YTitle, {plot.Right() + YTitleGapPx, plot.Top + plot.Height / 2}, AxisTitleSizePx,
            TextAnchor::Middle, Ink::Text, Rank::AxisTitle)
        .Vertical = true;
    if (!texts.Caption.empty()) {
      // Asked for, so never left out: on a narrow drawing it is set smaller to fit.
      const SceneText unit{texts.Caption, {0, 0}, 1.0, TextAnchor::Start, Ink::Text};
      const double room = scene_.Width - 2 * plot.Left;
      AddText(texts.Caption, {plot.Left, scene_.Height - CaptionBaselineFromBottomPx},
              std::min(CaptionSizePx, room / TextBox(unit).Width), TextAnchor::Start, Ink::Text,
              Rank::Title);
    }
    for (const ChartSegmentSpec& segment : segments) AddSegment(segment);
    for (const ChartMarkerSpec& point : points) AddPoint(point);
    if (marker) AddMarker(*marker);
    AddLegend(texts.Legend, lines);
    KeepTextsThatFit();
    return std::move(scene_);
  }

 private:
  SceneText& AddText(std::string text, PixelPoint at, double size, TextAnchor anchor, Ink ink,
                     Rank rank) {
    scene_.Texts.push_back({std::move(text), at, size, anchor, ink});
    ranks_.push_back(rank);
    elsewhere_.emplace_back();
    return scene_.Texts.back();
  }

  // Where the text last added may go instead, in order, when it does not fit where it is.
  struct Place {
    PixelPoint At;
    TextAnchor Anchor;
    double SizePx;
    // Set away from what it names: a thin line from the text's box to this point.
    std::optional<PixelPoint> LeaderTo = std::nullopt;
  };
  void OrElse(std::vector<Place> places) { elsewhere_.back() = std::move(places); }

  // No two texts overlap, none is crossed by a process's line and none leaves the drawing, at
  // any size: by rank, a text that would overlap one kept before it, or not fit, tries its other
  // places and is left out where none fits. The rest keep their drawing order.
  void KeepTextsThatFit() {
    std::vector<size_t> order(scene_.Texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return ranks_[a] < ranks_[b]; });
    const PixelRect drawing{0.0, 0.0, scene_.Width, scene_.Height};
    std::vector<PixelRect> kept;
    if (legend_) kept.push_back(*legend_);
    std::vector<bool> keep(order.size(), false);
    // The legend's own texts lie in its box; every other text keeps out of it.
    auto fits = [&](const PixelRect& box, bool inLegend) {
      const bool inside = box.Left >= drawing.Left && box.Right() <= drawing.Right() &&
                          box.Top >= drawing.Top && box.Bottom() <= drawing.Bottom();
      const size_t first = legend_ && inLegend ? 1 : 0;
      return inside &&
             std::none_of(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.end(),
                          [&box](const PixelRect& other) { return Overlap(box, other); }) &&
             std::none_of(processLines_.begin(), processLines_.end(), [&box](const auto& line) {
               return Crosses(line.first, line.second, box);
             });
    };
    for (const size_t i : order) {
      SceneText& text = scene_.Texts[i];
      if (text.Text.empty()) continue;
      const bool inLegend = ranks_[i] == Rank::Legend;
      PixelRect box = TextBox(text);
      std::optional<PixelPoint> leaderTo;
      // A leader line may cross no text kept before it either.
      auto placed = [&] {
        if (!fits(box, inLegend)) return false;
        if (!leaderTo) return true;
        const std::pair<PixelPoint, PixelPoint> leader = LeaderOf(box, *leaderTo);
        return std::none_of(kept.begin(), kept.end(), [&](const PixelRect& other) {
          return Crosses(leader.first, leader.second, other);
        });
      };
      for (size_t place = 0; !placed() && place < elsewhere_[i].size(); ++place) {
        const Place& other = elsewhere_[i][place];
        text.At = other.At;
        text.Anchor = other.Anchor;
        text.SizePx = other.SizePx;
        leaderTo = other.LeaderTo;
        box = TextBox(text);
      }
      if (!placed()) continue;
      kept.push_back(box);
      keep[i] = true;
      if (leaderTo) {
        const auto [from, to] = LeaderOf(box, *leaderTo);
        scene_.Paths.push_back({Ink::Point, {from, to}, false, true});
        processLines_.emplace_back(from, to);
      }
    }
    std::vector<SceneText> texts;
    for (size_t i = 0; i < scene_.Texts.size(); ++i) {
      if (keep[i]) texts.push_back(std::move(scene_.Texts[i]));
    }
    scene_.Texts = std::move(texts);
  }

  // A leader line: from the middle of the box's side facing `to`, to it.
  static std::pair<PixelPoint, PixelPoint> LeaderOf(const PixelRect& box, PixelPoint to) {
    PixelPoint from{box.Left + box.Width / 2, box.Top + box.Height / 2};
    if (to.Y >= box.Bottom()) {
      from.Y = box.Bottom();
    } else if (to.Y <= box.Top) {
      from.Y = box.Top;
    } else {
      from.X = to.X < box.Left ? box.Left : box.Right();
    }
    return {from, to};
  }

  std::vector<PixelPoint> Pixels(const std::vector<ChartPoint>& points) const {
    std::vector<PixelPoint> pixels;
    pixels.reserve(points.size());
    for (const ChartPoint& point : points) pixels.push_back(map_.ToPixel(point));
    return pixels;
  }

  // Everything left of and above the saturation line.
  void AddFog(const std::vector<ChartLine>& lines) {
    const auto saturation = std::find_if(lines.begin(), lines.end(), [](const ChartLine& line) {
      return line.Kind == LineKind::Saturation;
    });
    if (saturation == lines.end() || saturation->Points.empty()) return;
    std::vector<PixelPoint> area = Pixels(saturation->Points);
    const double top = std::min(area.back().Y, scene_.Plot.Top);
    area.push_back({area.back().X, top});
    area.push_back({scene_.Plot.Left, top});
    scene_.Paths.push_back({Ink::Fog, std::move(area), true, true});
  }

  // The scales, with the grid's lines across the plot where they are drawn.
  void AddGrid(bool lines) {
    const PixelRect& plot = scene_.Plot;
    const ChartRange& range = map_.Range();
    const double xStep = XStep(range);
    const int xDecimals = DecimalsFor(xStep);
    for (double x : RoundValues(range.XMin, range.XMax, xStep)) {
      const double px = map_.ToPixel({x, range.YMin}).X;
      if (lines) scene_.Paths.push_back({Ink::Grid, {{px, plot.Top}, {px, plot.Bottom()}}});
      AddText(Number(x, xDecimals), {px, plot.Bottom() + ScaleGapPx}, ScaleSizePx,
              TextAnchor::Middle, Ink::Text, Rank::Scale);
    }
    const double yStep = YStep(range);
    const int yDecimals = DecimalsFor(yStep);
    for (double y : RoundValues(range.YMin, range.YMax, yStep)) {
      const double py = map_.ToPixel({range.XMin, y}).Y;
      if (lines) scene_.Paths.push_back({Ink::Grid, {{plot.Left, py}, {plot.Right(), py}}});
      AddText(Number(y, yDecimals), {plot.Right() + LabelOffsetPx, py + ScaleSizePx / 3},
              ScaleSizePx, TextAnchor::Start, Ink::Text, Rank::Scale);
    }
  }

  // A line's label, where it lies wholly inside the plot; else none, rather than one cut at the
  // plot's edge (a "-10" cut to "10" reads as another number).
  void AddLineLabel(const std::string& text, PixelPoint at, TextAnchor anchor, Rank rank) {
    const SceneText label{text, at, LineLabelSizePx, anchor, Ink::LineLabel};
    const PixelRect box = TextBox(label);
    const PixelRect& plot = scene_.Plot;
    if (box.Left < plot.Left || box.Right() > plot.Right() || box.Top < plot.Top ||
        box.Bottom() > plot.Bottom()) {
      return;
    }
    scene_.Texts.push_back(label);
    ranks_.push_back(rank);
    elsewhere_.emplace_back();
  }

  void AddLine(const ChartLine& line) {
    if (line.Points.size() < 2) return;
    std::vector<PixelPoint> pixels = Pixels(line.Points);
    const PixelRect& plot = scene_.Plot;
    switch (line.Kind) {
      case LineKind::Saturation:
      case LineKind::RelativeHumidity: {
        // At the last point in the plot: where the line leaves it.
        const auto last = std::find_if(pixels.rbegin(), pixels.rend(),
                                       [&plot](PixelPoint p) { return plot.Contains(p); });
        if (last != pixels.rend()) {
          AddLineLabel(
              line.Label, {last->X - LabelOffsetPx, last->Y + ScaleSizePx}, TextAnchor::End,
              line.Kind == LineKind::Saturation ? Rank::Saturation : Rank::RelativeHumidity);
        }
        break;
      }
      case LineKind::WetBulb:
        // On the saturation line, in the fog beside it.
        if (plot.Contains(pixels.front())) {
          AddLineLabel(line.Label, {pixels.front().X - LabelOffsetPx, pixels.front().Y - 2.0},
                       TextAnchor::End, Rank::WetBulb);
        }
        break;
      case LineKind::SpecificVolume:
        if (plot.Contains(pixels.front())) {
          AddLineLabel(line.Label,
                       {pixels.front().X + LabelOffsetPx, pixels.front().Y - LabelOffsetPx},
                       TextAnchor::Start, Rank::SpecificVolume);
        }
        break;
      case LineKind::Enthalpy: {
        // Beyond the saturation line, along the line's own slope: the scale printed charts
        // carry on the curve's side.
        const PixelPoint end = pixels.back();
        const PixelPoint before = pixels[pixels.size() - 2];
        const double length = std::hypot(end.X - before.X, end.Y - before.Y);
        if (plot.Contains(end) && length > 0.0) {
          const double reach = EnthalpyLabelReachPx / length;
          AddLineLabel(line.Label,
                       {end.X + (end.X - before.X) * reach,
                        end.Y + (end.Y - before.Y) * reach + LineLabelSizePx / 3},
                       TextAnchor::Middle, Rank::Enthalpy);
        }
        break;
      }
    }
    scene_.Paths.push_back({InkOf(line.Kind), std::move(pixels), false, true});
  }

  // The saturation line's temperatures, where the dew point (and the wet bulb) of a state is
  // read off: a tick into the fog and the value at each round dry bulb.
  void AddDewPointScale(const std::vector<ChartLine>& lines) {
    const auto saturation = std::find_if(lines.begin(), lines.end(), [](const ChartLine& line) {
      return line.Kind == LineKind::Saturation;
    });
    if (saturation == lines.end() || saturation->Points.size() < 2) return;
    const std::vector<ChartPoint>& curve = saturation->Points;
    const ChartRange& range = map_.Range();
    const double step = XStep(range);
    const int decimals = DecimalsFor(step);
    for (const double x : RoundValues(range.XMin, range.XMax, step)) {
      const auto after = std::find_if(curve.begin() + 1, curve.end(),
                                      [x](const ChartPoint& p) { return p.X >= x; });
      if (after == curve.end()) break;
      const ChartPoint& before = *(after - 1);
      const double share = after->X > before.X ? (x - before.X) / (after->X - before.X) : 0.0;
      const PixelPoint at = map_.ToPixel({x, before.Y + (after->Y - before.Y) * share});
      if (!scene_.Plot.Contains(at)) continue;
      scene_.Paths.push_back({Ink::Saturation, {at, {at.X - DewTickPx, at.Y}}, false, true});
      AddText(Number(x, decimals),
              {at.X - DewTickPx - LabelOffsetPx / 2, at.Y + LineLabelSizePx / 3}, LineLabelSizePx,
              TextAnchor::End, Ink::Saturation, Rank::DewPoint);
    }
  }

  static Ink InkOf(LineKind kind) {
    switch (kind) {
      case LineKind::Saturation:
        return Ink::Saturation;
      case LineKind::RelativeHumidity:
        return Ink::RelativeHumidity;
      case LineKind::WetBulb:
        return Ink::WetBulb;
      case LineKind::SpecificVolume:
        return Ink::SpecificVolume;
      case LineKind::Enthalpy:
        return Ink::Enthalpy;
    }
    return Ink::Text;
  }

  void AddMarker(const ChartMarkerSpec& marker) {
    const PixelPoint at = map_.ToPixel(marker.At);
    scene_.Marker = SceneMarker{at, MarkerRadiusPx};
    // Towards the edge the marker sits on: the state lies further that way.
    if (marker.BeyondX != 0 || marker.BeyondY != 0) {
      AddArrow(at, marker.BeyondX, -marker.BeyondY, MarkerRadiusPx + ArrowGapPx, Ink::Marker);
    }
    const bool roomOnTheRight = at.X + MarkerLabelRoomPx <= scene_.Plot.Right();
    // Below the marker when above it would leave the plot.
    const bool roomAbove = at.Y - MarkerLabelOffsetPx - MarkerLabelSizePx >= scene_.Plot.Top;
    const double right = at.X + MarkerLabelOffsetPx;
    const double left = at.X - MarkerLabelOffsetPx;
    const double above = at.Y - MarkerLabelOffsetPx;
    const double below = at.Y + MarkerLabelOffsetPx + MarkerLabelSizePx;
    AddText(marker.Label, {roomOnTheRight ? right : left, roomAbove ? above : below},
            MarkerLabelSizePx, roomOnTheRight ? TextAnchor::Start : TextAnchor::End, Ink::Marker,
            Rank::Marker)
        .Bold = true;
    // Clear of a process's line through the corner first chosen.
    OrElse({{{roomOnTheRight ? right : left, roomAbove ? below : above},
             roomOnTheRight ? TextAnchor::Start : TextAnchor::End,
             MarkerLabelSizePx},
            {{roomOnTheRight ? left : right, roomAbove ? above : below},
             roomOnTheRight ? TextAnchor::End : TextAnchor::Start,
             MarkerLabelSizePx},
            {{roomOnTheRight ? left : right, roomAbove ? below : above},
             roomOnTheRight ? TextAnchor::End : TextAnchor::Start,
             MarkerLabelSizePx}});
  }

  // A dot with its name beside it, up and to the right, or to the left near the right edge.
  void AddPoint(const ChartMarkerSpec& point) {
    const PixelPoint at = map_.ToPixel(point.At);
    scene_.Points.push_back({at, PointRadiusPx, Ink::Point});
    const bool roomOnTheRight = at.X + MarkerLabelRoomPx / 2 <= scene_.Plot.Right();
    const double right = at.X + PointLabelOffsetPx;
    const double left = at.X - PointLabelOffsetPx;
    const double above = at.Y - PointLabelOffsetPx;
    const double below = at.Y + PointLabelOffsetPx + PointLabelSizePx * 0.8;
    AddText(point.Label, {roomOnTheRight ? right : left, above}, PointLabelSizePx,
            roomOnTheRight ? TextAnchor::Start : TextAnchor::End, Ink::Point, Rank::Point);
    // Beside a neighbour's name or a process's line, the other corners of the dot; then straight
    // above, below or beside it, where the lines into a dot leave room.
    const double middle = at.Y + PointLabelSizePx * 0.3;
    OrElse({{{left, above}, TextAnchor::End, PointLabelSizePx},
            {{right, below}, TextAnchor::Start, PointLabelSizePx},
            {{left, below}, TextAnchor::End, PointLabelSizePx},
            {{right, above}, TextAnchor::Start, PointLabelSizePx},
            {{at.X, above - PointRadiusPx}, TextAnchor::Middle, PointLabelSizePx},
            {{at.X, below + PointRadiusPx}, TextAnchor::Middle, PointLabelSizePx},
            {{left - PointRadiusPx, middle}, TextAnchor::End, PointLabelSizePx},
            {{right + PointRadiusPx, middle}, TextAnchor::Start, PointLabelSizePx}});
  }

  void AddSegment(const ChartSegmentSpec& segment) {
    const PixelPoint from = map_.ToPixel(segment.From);
    const PixelPoint to = map_.ToPixel(segment.To);
    ScenePath line{Ink::Point, {from, to}, false, true};
    line.Dashed = segment.Mixing;
    scene_.Paths.push_back(std::move(line));
    // The arrow's tip at the leaving point's dot, where the line is long enough to carry one.
    if (!segment.Mixing &&
        std::hypot(to.X - from.X, to.Y - from.Y) > PointRadiusPx + ArrowLengthPx) {
      AddArrow(to, to.X - from.X, to.Y - from.Y, PointRadiusPx, Ink::Point);
      // The arrow's head hides a text as its line would.
      const std::vector<PixelPoint>& head = scene_.Paths.back().Points;
      for (size_t i = 0; i < head.size(); ++i) {
        processLines_.emplace_back(head[i], head[(i + 1) % head.size()]);
      }
    }
    processLines_.emplace_back(from, to);
    if (!segment.Label.empty()) AddSegmentLabel(segment.Label, from, to);
  }

  // Beside its line, never on it: above or below the middle of a line that runs across, to its
  // left or right where it runs up, as far off as the line's slope over the label's size needs;
  // then further along, on either side, and last set smaller.
  void AddSegmentLabel(const std::string& label, PixelPoint from, PixelPoint to) {
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const bool across = std::abs(dx) >= std::abs(dy);
    std::vector<Place> places;
    for (const double size : {SegmentLabelSizePx, MinSegmentLabelSizePx}) {
      // The box of the label with its baseline's start at the origin.
      const PixelRect box = TextBox({label, {0, 0}, size, TextAnchor::Start, Ink::Point});
      for (const double share : {0.5, 0.35, 0.65, 0.2, 0.8}) {
        const PixelPoint at{from.X + dx * share, from.Y + dy * share};
        if (across) {
          // The line climbs |dy/dx| for each pixel across, over half the label's width.
          const double clear = std::abs(dy / dx) * box.Width / 2 + SegmentLabelGapPx;
          const double overBaseline = box.Bottom();  // the descent below the baseline
          places.push_back({{at.X, at.Y - clear - overBaseline}, TextAnchor::Middle, size});
          places.push_back({{at.X, at.Y + clear - box.Top}, TextAnchor::Middle, size});
        } else {
          const double clear = std::abs(dx / dy) * box.Height / 2 + SegmentLabelGapPx;
          const double baseline = at.Y - box.Top - box.Height / 2;
          places.push_back({{at.X + clear, baseline}, TextAnchor::Start, size});
          places.push_back({{at.X - clear, baseline}, TextAnchor::End, size});
        }
      }
    }
    // Last, further off in any direction, with a leader line to a point of the line.
    const PixelRect small =
        TextBox({label, {0, 0}, MinSegmentLabelSizePx, TextAnchor::Start, Ink::Point});
    constexpr std::array<std::pair<double, double>, 8> Directions = {
        {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    for (const double share : {0.5, 0.3, 0.7}) {
      const PixelPoint target{from.X + dx * share, from.Y + dy * share};
      for (const double away : LeaderReachesPx) {
        for (const auto& [ux, uy] : Directions) {
          // The box's centre, its near side `away` from the line's point.
          const double cx = target.X + ux * (away + small.Width / 2);
          const double cy = target.Y + uy * (away + small.Height / 2);
          places.push_back({{cx, cy - small.Top - small.Height / 2},
                            TextAnchor::Middle,
                            MinSegmentLabelSizePx,
                            target});
        }
      }
    }
    const Place first = places.front();
    AddText(label, first.At, first.SizePx, first.Anchor, Ink::Point, Rank::Segment);
    places.erase(places.begin());
    OrElse(std::move(places));
  }

  // A filled triangle `tip` pixels short of `at`, pointing along (dx, dy) in pixels.
  void AddArrow(PixelPoint at, double dx, double dy, double tip, Ink ink) {
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const PixelPoint base{at.X - ux * (tip + ArrowLengthPx), at.Y - uy * (tip + ArrowLengthPx)};
    scene_.Paths.push_back({ink,
                            {{base.X - uy * ArrowHalfWidthPx, base.Y + ux * ArrowHalfWidthPx},
                             {at.X - ux * tip, at.Y - uy * tip},
                             {base.X + uy * ArrowHalfWidthPx, base.Y - ux * ArrowHalfWidthPx}},
                            true,
                            false});
  }

  // Which colour is which family, with its unit, in a box of its own in the plot's top left
  // corner (above saturation, where no state lies); only where it takes a small part of the
  // plot, and only for the families drawn.
  void AddLegend(const std::vector<std::pair<LineKind, std::string>>& entries,
                 const std::vector<ChartLine>& lines) {
    std::vector<std::pair<LineKind, std::string>> shown;
    for (const auto& entry : entries) {
      const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const ChartLine& line) {
        return line.Kind == entry.first && line.Points.size() > 1;
      });
      if (drawn) shown.push_back(entry);
    }
    if (shown.empty()) return;
    const PixelRect& plot = scene_.Plot;
    // Set smaller on a small drawing, down to the smallest size still read easily; left out
    // only where even that takes too much of the plot.
    auto boxAt = [&](double size) {
      double textWidth = 0.0;
      for (const auto& entry : shown) {
        const SceneText probe{entry.second, {0, 0}, size, TextAnchor::Start, Ink::Text};
        textWidth = std::max(textWidth, TextBox(probe).Width);
      }
      return PixelRect{
          plot.Left + LegendMarginPx, plot.Top + LegendMarginPx,
          2 * LegendPaddingPx + LegendSwatchPx + LegendGapPx + textWidth,
          2 * LegendPaddingPx + LegendRowEm * size * static_cast<double>(shown.size())};
    };
    auto small = [&](const PixelRect& box) {
      return box.Width <= plot.Width * LegendMaxShare && box.Height <= plot.Height * LegendMaxShare;
    };
    double size = LegendSizePx;
    while (size > MinLegendSizePx && !small(boxAt(size))) size -= 1.0;
    const PixelRect box = boxAt(size);
    if (!small(box)) return;
    scene_.Paths.push_back({Ink::Paper,
                            {{box.Left, box.Top},
                             {box.Right(), box.Top},
                             {box.Right(), box.Bottom()},
                             {box.Left, box.Bottom()}},
                            true,
                            false});
    const double row = LegendRowEm * size;
    double y = box.Top + LegendPaddingPx + row / 2;
    for (const auto& [kind, text] : shown) {
      const double x = box.Left + LegendPaddingPx;
      scene_.Paths.push_back({InkOf(kind), {{x, y}, {x + LegendSwatchPx, y}}, false, false});
      AddText(text, {x + LegendSwatchPx + LegendGapPx, y + size / 3}, size, TextAnchor::Start,
              Ink::Text, Rank::Legend);
      y += row;
    }
    legend_ = box;
  }

  std::string Number(double value, int decimals) const {
    return LocalizeNumberText(FormatFixed(value, decimals), separator_);
  }

  ChartMapping map_;
  std::string_view separator_;
  ChartScene scene_{};
  std::optional<PixelRect> legend_;            // the legend's box, which no other text may cover
  std::vector<Rank> ranks_;                    // of scene_.Texts, one each
  std::vector<std::vector<Place>> elsewhere_;  // the same
  // The processes' lines, which no text may cross, its own label's included.
  std::vector<std::pair<PixelPoint, PixelPoint>> processLines_;
};
}  // namespace

PixelRect TextBox(const SceneText& text) {
  constexpr double NarrowWidthEm = 0.62;
  constexpr double LetterWidthEm = 0.8;
  constexpr double WideWidthEm = 1.0;
  constexpr double AscentEm = 0.8;
  constexpr double DescentEm = 0.25;
  double widthEm = 0.0;
  for (size_t i = 0; i < text.Text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text.Text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte of the same character
    const bool capital = byte >= 'A' && byte <= 'Z';
    const bool otherAlphabet = byte >= 0xC0 && byte < 0xE0;  // Latin accents, Cyrillic, Greek
    widthEm += byte >= 0xE0               ? WideWidthEm
               : capital || otherAlphabet ? LetterWidthEm
                                          : NarrowWidthEm;
  }
  const double width = widthEm * text.SizePx;
  double left = 0.0;
  if (text.Anchor == TextAnchor::Middle) left -= width / 2;
  if (text.Anchor == TextAnchor::End) left -= width;
  const double top = -AscentEm * text.SizePx;
  const double height = (AscentEm + DescentEm) * text.SizePx;
  if (text.Vertical) {
    // A quarter turn anticlockwise about the anchor: along the text is up the page.
    return {text.At.X + top, text.At.Y - (left + width), height, width};
  }
  return {text.At.X + left, text.At.Y + top, width, height};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Crosses(PixelPoint a, PixelPoint b, const PixelRect& box) {
  // The shares of the way from a to b inside the box's band on each axis; the line crosses the
  // box where the two overlap.
  double enter = 0.0;
  double leave = 1.0;
  const std::array<double, 2> starts = {a.X, a.Y};
  const std::array<double, 2> steps = {b.X - a.X, b.Y - a.Y};
  const std::array<double, 2> lows = {box.Left, box.Top};
  const std::array<double, 2> highs = {box.Right(), box.Bottom()};
  for (size_t axis = 0; axis < 2; ++axis) {
    if (steps[axis] == 0.0) {
      if (starts[axis] <= lows[axis] || starts[axis] >= highs[axis]) return false;
      continue;
    }
    const double first = (lows[axis] - starts[axis]) / steps[axis];
    const double second = (highs[axis] - starts[axis]) / steps[axis];
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    if (enter >= leave) return false;
  }
  return true;
}

const InkStyle& StyleOf(Ink ink) { return InkStyles[static_cast<size_t>(ink)]; }

ChartScene BuildChartScene(const std::vector<ChartLine>& lines, const ChartRange& range,
                           const ChartTexts& texts, const std::optional<ChartMarkerSpec>& marker,
                           double width, double height, std::string_view separator,
                           const std::vector<ChartMarkerSpec>& points,
                           const std::vector<ChartSegmentSpec>& segments,
                           const ChartFamilies& families) {
  return SceneBuilder(range, width, height, separator, !texts.Caption.empty())
      .Build(lines, texts, marker, points, segments, families);
}

std::optional<Family> FamilyOf(LineKind kind) {
  switch (kind) {
    case LineKind::Saturation:
      return std::nullopt;
    case LineKind::RelativeHumidity:
      return Family::RelativeHumidity;
    case LineKind::WetBulb:
      return Family::WetBulb;
    case LineKind::SpecificVolume:
      return Family::SpecificVolume;
    case LineKind::Enthalpy:
      return Family::Enthalpy;
  }
  return std::nullopt;
}

}  // namespace vaporin
