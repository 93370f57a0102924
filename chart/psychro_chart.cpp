/*
 * PsychroChart keeps what it is given (engine parameters, units, separator, texts, a marked state,
 * state points, process segments and line families) and derives from them a range in the user's
 * units and the lines drawn within it. Update runs from the constructor, SetUp, SetMark and
 * SetPoints; it widens the default range to hold the mark and the points and recomputes the lines
 * only when a key of their inputs changes. Scene, MappingFor, PointAtPixel and StateAtPixel read
 * the kept range and lines, so drawing and hit-testing call no line computation. Pixels map to
 * chart values through a ChartMapping that depends on whether a caption is set.
 */
#include "chart/psychro_chart.h"

#include <cmath>

#include "units/unit_conversions.h"

namespace vaporin {

// Computes a first range and set of lines from the initial parameters and the default-constructed
// units.
PsychroChart::PsychroChart() : params_(InitPsychroParams()) { Update(); }

void PsychroChart::SetUp(const PsychroParams& params, const UnitSettings& units,
                         std::string separator, ChartTexts texts) {
  params_ = params;
  units_ = units;
  separator_ = std::move(separator);
  // The current caption is moved into the new texts before they replace the old, so a caption set
  // through SetCaption outlives a later SetUp.
  texts.Caption = std::move(texts_.Caption);
  texts_ = std::move(texts);
  Update();
}

// No Update: the caption changes neither the range nor the lines, only the plot area that
// MappingFor works out at drawing time.
void PsychroChart::SetCaption(std::string caption) { texts_.Caption = std::move(caption); }

void PsychroChart::SetMark(std::optional<ChartMark> mark) {
  mark_ = std::move(mark);
  Update();
}

void PsychroChart::SetPoints(std::vector<ChartMark> points) {
  points_ = std::move(points);
  Update();
}

// No Update: segments are read only by Scene, so they leave the range and the lines as they are.
void PsychroChart::SetSegments(std::vector<Segment> segments) { segments_ = std::move(segments); }

ChartPoint PsychroChart::PointOf(const ChartMark& mark) const {
  return {TemperatureToDisplay(mark.DryBulbC, units_.TemperatureUnit),
          SpecHumidityToDisplay(mark.HumidityRatio, units_.SpecificHumidityUnit)};
}

void PsychroChart::Update() {
  range_ = DefaultChartRange(units_);
  const ChartRange limits = ChartLimits(units_);
  // Each state is clamped to the chart's limits first, so a state far off widens the range only as
  // far as those limits.
  if (mark_) range_ = IncludePoint(range_, ClampedTo(limits, PointOf(*mark_)));
  for (const ChartMark& point : points_) {
    range_ = IncludePoint(range_, ClampedTo(limits, PointOf(point)));
  }
  LinesKey key{params_.PAtmKPa,
               units_.TemperatureUnit,
               units_.SpecificHumidityUnit,
               units_.SpecificVolumeUnit,
               units_.EnthalpyUnit,
               separator_,
               range_};
  // Before the first computation linesKey_ is empty, which never compares equal; a new mark that
  // stays within the range leaves the key equal and the lines kept.
  if (linesKey_ == key) return;
  lines_ = ComputeChartLines(params_, units_, range_, separator_);
  linesKey_ = std::move(key);
}

ChartMapping PsychroChart::MappingFor(double width, double height) const {
  return ChartMapping(range_, PlotAreaFor(width, height, !texts_.Caption.empty()));
}

ChartScene PsychroChart::Scene(double width, double height) const {
  // A state beyond the chart's limits sits at the edge, with an arrow the way it lies.
  auto markerOf = [this](const ChartMark& mark) {
    const ChartPoint point = PointOf(mark);
    const ChartPoint shown = ClampedTo(range_, point);
    // Gives 1, -1 or 0 per axis: a dry bulb of 55 on a range ending at 50 is shown at 50, with X
    // way 1.
    auto way = [](double actual, double at) { return actual > at ? 1 : actual < at ? -1 : 0; };
    return ChartMarkerSpec{shown, mark.Label, way(point.X, shown.X), way(point.Y, shown.Y)};
  };
  std::optional<ChartMarkerSpec> marker;
  if (mark_) marker = markerOf(*mark_);
  std::vector<ChartMarkerSpec> points;
  points.reserve(points_.size());
  for (const ChartMark& point : points_) points.push_back(markerOf(point));
  std::vector<ChartSegmentSpec> segments;
  for (const Segment& segment : segments_) {
    // Segment ends are clamped to the range, as markers are, so a segment to a clamped state ends
    // on the marker drawn at the edge.
    segments.push_back({ClampedTo(range_, PointOf(segment.From)),
                        ClampedTo(range_, PointOf(segment.To)), segment.Mixing, segment.Label});
  }
  return BuildChartScene(lines_, range_, texts_, marker, width, height, separator_, points,
                         segments, families_);
}

std::optional<size_t> PsychroChart::PointAtPixel(PixelPoint pixel, double width,
                                                 double height) const {
  const ChartMapping mapping = MappingFor(width, height);
  std::optional<size_t> nearest;
  // Starting at the pick radius, a point farther than PointPickRadiusPx is never chosen; with
  // `<=`, a later point at an equal distance wins.
  double nearestDistance = PointPickRadiusPx;
  for (size_t i = 0; i < points_.size(); ++i) {
    const PixelPoint at = mapping.ToPixel(ClampedTo(range_, PointOf(points_[i])));
    const double distance = std::hypot(at.X - pixel.X, at.Y - pixel.Y);
    if (distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::optional<ChartState> PsychroChart::StateAtPixel(PixelPoint pixel, double width,
                                                     double height) const {
  const ChartMapping mapping = MappingFor(width, height);
  // A pixel outside the plot rectangle gives no state before any conversion is tried.
  if (!mapping.Plot().Contains(pixel)) return std::nullopt;
  return StateAt(params_, units_, mapping.ToChart(pixel));
}

}  // namespace vaporin
