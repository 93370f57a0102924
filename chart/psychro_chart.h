#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_lines.h"
#include "chart/chart_scene.h"
#include "engine/psychro_params.h"
#include "settings/unit_settings.h"

namespace vaporin {

// The state a chart marks, in engine units, with its label.
struct ChartMark {
  double DryBulbC;
  double HumidityRatio;  // kg/kg(DA)
  std::string Label;
};

// A chart in the user's units at the engine's pressure: its range (the default one, widened to
// hold the marked state) and its lines, computed again only when the units, the pressure, the
// separator or the range change, so that drawing it costs no engine call.
class PsychroChart {
 public:
  PsychroChart();

  void SetUp(const PsychroParams& params, const UnitSettings& units, std::string separator,
             ChartTexts texts);
  void SetMark(std::optional<ChartMark> mark);
  // A line under the drawing for a report; none when empty. Kept over SetUp's texts.
  void SetCaption(std::string caption);
  // The kept state points, each labelled with its name; the range grows to hold them.
  void SetPoints(std::vector<ChartMark> points);
  const std::vector<ChartMark>& Points() const { return points_; }
  // The processes between states, drawn as lines; the range holds their ends as it holds the
  // points.
  struct Segment {
    ChartMark From;
    ChartMark To;
    bool Mixing = false;
    std::string Label;
  };
  void SetSegments(std::vector<Segment> segments);
  // The families of lines drawn.
  void SetFamilies(ChartFamilies families) { families_ = families; }
  const ChartFamilies& Families() const { return families_; }
  const std::vector<Segment>& Segments() const { return segments_; }
  // The state point drawn nearest a pixel, within PointPickRadiusPx of it; none farther.
  std::optional<size_t> PointAtPixel(PixelPoint pixel, double width, double height) const;

  const ChartRange& Range() const { return range_; }
  const std::vector<ChartLine>& Lines() const { return lines_; }
  const std::optional<ChartMark>& Mark() const { return mark_; }
  ChartMapping MappingFor(double width, double height) const;
  ChartScene Scene(double width, double height) const;
  // The state under a point of a drawing `width` x `height` px; none above saturation.
  std::optional<ChartState> StateAtPixel(PixelPoint pixel, double width, double height) const;

 private:
  void Update();
  // A mark in the user's units.
  ChartPoint PointOf(const ChartMark& mark) const;

  PsychroParams params_;
  UnitSettings units_;
  std::string separator_ = ".";
  ChartTexts texts_;
  std::optional<ChartMark> mark_;
  std::vector<ChartMark> points_;
  std::vector<Segment> segments_;
  ChartFamilies families_;
  ChartRange range_{};
  std::vector<ChartLine> lines_;
  // What the lines were computed for.
  struct LinesKey {
    double PressureKPa;
    UnitOfTemperature Temperature;
    UnitOfSpecHumidity SpecHumidity;
    UnitOfSpecVolume SpecVolume;
    UnitOfEnthalpy Enthalpy;
    std::string Separator;
    ChartRange Range;
    bool operator==(const LinesKey&) const = default;
  };
  std::optional<LinesKey> linesKey_;
};

}  // namespace vaporin
