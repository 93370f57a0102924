/*
 * Computes a chart's lines at the engine's pressure: relative-humidity curves every 10 % up to
 * saturation, then wet-bulb, specific-volume and enthalpy lines at round values. LineBuilder holds
 * the parameters, units, range and decimal separator. Each line is sampled in engine units (°C,
 * kg/kg) through the engine's relations and stored in display units, and a failed engine call ends
 * that line's sampling without failing the others. StateAt reads a state back from a point of the
 * chart.
 */
#include "chart/chart_lines.h"

#include <cmath>

#include "engine/relations.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin {

namespace {
constexpr int CurveSamples = 240;    // across the range, for the curved lines
constexpr int StraightSamples = 12;  // along a wet-bulb or specific-volume line
constexpr int CrossingBisections = 30;
constexpr double Saturated = 100.0;       // %
constexpr int RelativeHumidityStep = 10;  // %
constexpr int MinVolumeSteps = 4;
constexpr int MinEnthalpySteps = 8;

class LineBuilder {
 public:
  LineBuilder(PsychroParams params, const UnitSettings& units, const ChartRange& range,
              std::string_view separator)
      : p_(params), units_(units), range_(range), separator_(separator) {}

  std::vector<ChartLine> All() {
    std::vector<ChartLine> lines;
    // Ten lines, from 10 % to 100 %; the last is the saturation line.
    for (int rh = RelativeHumidityStep; rh <= Saturated; rh += RelativeHumidityStep) {
      lines.push_back(ConstantRelativeHumidity(rh));
    }
    AddWetBulbLines(lines);
    AddVolumeLines(lines);
    AddEnthalpyLines(lines);
    return lines;
  }

 private:
  ChartPoint Shown(double dryBulbC, double humidityRatio) const {
    return {TemperatureToDisplay(dryBulbC, units_.TemperatureUnit),
            SpecHumidityToDisplay(humidityRatio, units_.SpecificHumidityUnit)};
  }
  double Celsius(double shown) const {
    return TemperatureFromDisplay(shown, units_.TemperatureUnit);
  }
  // The humidity ratio at 100 % for a dry bulb, or none where the engine fails.
  std::optional<double> SaturationRatio(double dryBulbC) {
    double sh;
    const double rh = Saturated;
    if (Failed(ShFromDbRh(&p_, &dryBulbC, &rh, &sh))) return std::nullopt;
    return sh;
  }
  std::string ValueText(double value, int decimals) const {
    return LocalizeNumberText(FormatFixed(value, decimals), separator_);
  }

  ChartLine ConstantRelativeHumidity(int percent) {
    ChartLine line{percent == Saturated ? LineKind::Saturation : LineKind::RelativeHumidity,
                   {},
                   std::to_string(percent) + "%"};
    const double rh = percent;
    // The range is sampled at 241 dry bulbs, from the display minimum to the maximum, each
    // converted to °C. A failure or a negative ratio ends the line.
    for (int i = 0; i <= CurveSamples; ++i) {
      double db = Celsius(range_.XMin + (range_.XMax - range_.XMin) * i / CurveSamples);
      double sh;
      if (Failed(ShFromDbRh(&p_, &db, &rh, &sh)) || sh < 0.0) break;
      line.Points.push_back(Shown(db, sh));
      // One point above the range carries the line to its edge.
      if (line.Points.back().Y > range_.YMax) break;
    }
    return line;
  }

  void AddWetBulbLines(std::vector<ChartLine>& lines) {
    const double step = XStep(range_);
    const int decimals = DecimalsFor(step);
    // Lines from wet bulbs left of the range may still cross it at low humidity.
    const double span = range_.XMax - range_.XMin;
    // Example: for a range of 0 to 50, the wet bulbs start at -50. Each line starts on saturation,
    // where the dry bulb equals the wet bulb, and is sampled at 13 humidity ratios down to zero.
    for (double wbShown : RoundValues(range_.XMin - span, range_.XMax, step)) {
      double wb = Celsius(wbShown);
      const std::optional<double> top = SaturationRatio(wb);
      if (!top) continue;
      ChartLine line{LineKind::WetBulb, {}, ValueText(wbShown, decimals)};
      for (int i = 0; i <= StraightSamples; ++i) {
        double sh = *top * (StraightSamples - i) / StraightSamples;
        double db;
        if (Failed(DbFromWbSh(&p_, &wb, &sh, &db))) break;
        line.Points.push_back(Shown(db, sh));
      }
      // The last point is the driest and warmest, so a line is kept only when it has at least two
      // points and that end reaches the range's left edge.
      if (line.Points.size() > 1 && line.Points.back().X >= range_.XMin) {
        lines.push_back(std::move(line));
      }
    }
  }

  // The lines of a quantity that falls along a humidity ratio and rises with the dry bulb,
  // at round values in its unit between the range's coldest, driest corner and its warmest
  // saturated (or wettest) one: each from the driest humidity ratio to the saturation line.
  template <typename ToEngine, typename ShownAt, typename DryBulbAt>
  void AddStraightLines(std::vector<ChartLine>& lines, LineKind kind, int minSteps, ShownAt shownAt,
                        ToEngine toEngine, DryBulbAt dryBulbAt) {
    // The driest ratio is clamped at zero. The span of values runs from the coldest, driest corner
    // to the warmest dry bulb at the lesser of saturation and the top of the range; when that span
    // does not increase, no lines are drawn.
    const double yMax = SpecHumidityFromDisplay(range_.YMax, units_.SpecificHumidityUnit);
    const double yMin =
        std::max(0.0, SpecHumidityFromDisplay(range_.YMin, units_.SpecificHumidityUnit));
    const double warmest = Celsius(range_.XMax);
    const std::optional<double> warmSaturation = SaturationRatio(warmest);
    const std::optional<double> lowShown = shownAt(Celsius(range_.XMin), yMin);
    const std::optional<double> highShown =
        shownAt(warmest, warmSaturation ? std::min(*warmSaturation, yMax) : yMax);
    if (!lowShown || !highShown || !(*highShown > *lowShown)) return;
    const double step = RoundStep(*highShown - *lowShown, minSteps);
    const int decimals = DecimalsFor(step);
    for (double valueShown : RoundValues(*lowShown, *highShown, step)) {
      ChartLine line{kind, {}, ValueText(valueShown, decimals)};
      const double value = toEngine(valueShown);
      auto dryBulbOf = [&](double sh) { return dryBulbAt(value, sh); };
      // previous holds the last sample found below saturation, and the bisection starts from it.
      // When the first sample is already above saturation, the line gets no points and the size
      // check drops it.
      double previous = yMin;
      for (int i = 0; i <= StraightSamples; ++i) {
        const double sh = yMin + (yMax - yMin) * i / StraightSamples;
        const std::optional<double> db = dryBulbOf(sh);
        if (!db) break;
        if (AboveSaturation(*db, sh)) {
          if (i > 0) AddSaturationCrossing(line, dryBulbOf, previous, sh);
          break;
        }
        line.Points.push_back(Shown(*db, sh));
        previous = sh;
      }
      if (line.Points.size() > 1) lines.push_back(std::move(line));
    }
  }

  void AddVolumeLines(std::vector<ChartLine>& lines) {
    const UnitOfSpecVolume unit = units_.SpecificVolumeUnit;
    AddStraightLines(
        lines, LineKind::SpecificVolume, MinVolumeSteps,
        [&](double db, double sh) -> std::optional<double> {
          double sv;
          if (Failed(SvFromDbSh(&p_, &db, &sh, &sv))) return std::nullopt;
          return SpecVolumeToDisplay(sv, unit);
        },
        [unit](double shown) { return SpecVolumeFromDisplay(shown, unit); },
        [this](double sv, double sh) -> std::optional<double> {
          double db;
          if (Failed(DbFromSvSh(&p_, &sv, &sh, &db))) return std::nullopt;
          return db;
        });
  }

  // Lines of constant enthalpy by the engine's relation, which works in kcal/kg(DA).
  void AddEnthalpyLines(std::vector<ChartLine>& lines) {
    const UnitOfEnthalpy unit = units_.EnthalpyUnit;
    // The engine's enthalpy is in kcal/kg(DA): it is multiplied by KcalToKJ before display
    // conversion, and divided by it when a round shown value goes back to the engine.
    const double kcalToKJ = p_.KcalToKJ;
    AddStraightLines(
        lines, LineKind::Enthalpy, MinEnthalpySteps,
        [&](double db, double sh) -> std::optional<double> {
          double enh;
          if (Failed(EnhFromDbSh(&p_, &db, &sh, &enh))) return std::nullopt;
          return EnthalpyToDisplay(enh * kcalToKJ, unit);
        },
        [unit, kcalToKJ](double shown) { return EnthalpyFromDisplay(shown, unit) / kcalToKJ; },
        [this](double enh, double sh) -> std::optional<double> {
          double db;
          if (Failed(DbFromEnhSh(&p_, &enh, &sh, &db))) return std::nullopt;
          return db;
        });
  }

  // A failed call counts as above saturation, so sampling and bisection treat it as outside the
  // air.
  bool AboveSaturation(double db, double sh) {
    double rh;
    return Failed(RhFromDbSh(&p_, &db, &sh, &rh)) || rh > Saturated;
  }

  // The line ends on the saturation line, found between a humidity ratio below it and one
  // above it; `dryBulbOf` gives the line's dry bulb at a humidity ratio.
  template <typename DryBulbOf>
  void AddSaturationCrossing(ChartLine& line, DryBulbOf dryBulbOf, double below, double above) {
    // Thirty halvings shrink the interval about a billionfold. Only the end on the air side is
    // kept, so the end point never lies past saturation.
    for (int i = 0; i < CrossingBisections; ++i) {
      const double middle = 0.5 * (below + above);
      const std::optional<double> db = dryBulbOf(middle);
      if (db && !AboveSaturation(*db, middle)) {
        below = middle;
      } else {
        above = middle;
      }
    }
    if (const std::optional<double> db = dryBulbOf(below)) {
      line.Points.push_back(Shown(*db, below));
    }
  }

  PsychroParams p_;
  const UnitSettings& units_;
  ChartRange range_;
  std::string_view separator_;
};
}  // namespace

std::vector<ChartLine> ComputeChartLines(PsychroParams params, const UnitSettings& units,
                                         const ChartRange& range, std::string_view separator) {
  return LineBuilder(params, units, range, separator).All();
}

std::optional<ChartState> StateAt(PsychroParams params, const UnitSettings& units,
                                  ChartPoint point) {
  double db = TemperatureFromDisplay(point.X, units.TemperatureUnit);
  double sh = SpecHumidityFromDisplay(point.Y, units.SpecificHumidityUnit);
  double rh;
  // A negative ratio is turned down before the engine is called at all.
  if (sh < 0.0 || Failed(RhFromDbSh(&params, &db, &sh, &rh)) || rh > Saturated) {
    return std::nullopt;
  }
  return ChartState{db, sh, rh};
}

}  // namespace vaporin
