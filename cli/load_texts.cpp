#include "cli/load_texts.h"

#include <charconv>

#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin::cli {

namespace {
// Decimals shown, as the boxes show theirs: a mass flow to a tenth of a gram per second (or a
// pound per hour), a ratio of loads to a thousandth.
constexpr int MassFlowDecimalsSI = 4;
constexpr int MassFlowDecimalsIP = 1;
constexpr int WaterDecimals = 3;
constexpr int RatioDecimals = 3;
constexpr int TemperatureDecimals = 2;
constexpr double KgPerSecondInLbPerHour =
    flow_factors::SecondsPerHour / flow_factors::KilogramsPerPound;
constexpr size_t ShortestBytes = 64;
}  // namespace

std::string NumberText(double value, int decimals, Precision digits) {
  if (digits == Precision::Full) {
    char buffer[ShortestBytes];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
  }
  std::string text = FormatFixed(value, decimals);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

LoadTexts TextsOfLoads(const ProcessLoads& loads, const Options& options,
                       const UnitSettings& units) {
  const bool ip = units.TemperatureUnit == UnitOfTemperature::Fahrenheit;
  const Precision digits = options.Digits;
  const PowerUnitEntry& power = EntryOf(options.PowerIn);
  const WaterUnitEntry& water = EntryOf(ip ? WaterUnit::LbPerHour : WaterUnit::KgPerHour);
  auto powerText = [&](double kW) {
    return NumberText(kW / power.KilowattsPerUnit, power.Decimals, digits);
  };
  LoadTexts texts;
  texts.Kind = EntryOf(loads.Kind).Name;
  texts.JsonKind = EntryOf(loads.Kind).JsonName;
  texts.MassFlow =
      ip ? NumberText(loads.MassFlowKgPerS * KgPerSecondInLbPerHour, MassFlowDecimalsIP, digits)
         : NumberText(loads.MassFlowKgPerS, MassFlowDecimalsSI, digits);
  texts.MassFlowUnit = ip ? "lb/h" : "kg/s";
  texts.Total = powerText(loads.TotalKW);
  texts.Sensible = powerText(loads.SensibleKW);
  texts.Latent = powerText(loads.LatentKW);
  texts.PowerUnit = power.Spelling;
  if (loads.SensibleHeatRatio) {
    texts.Shr = NumberText(*loads.SensibleHeatRatio, RatioDecimals, digits);
  }
  texts.Water = NumberText(loads.WaterKgPerH / water.KgPerHourPerUnit, WaterDecimals, digits);
  texts.WaterUnit = water.Name;
  if (loads.ApparatusDewPointC) {
    texts.Adp = NumberText(TemperatureToDisplay(*loads.ApparatusDewPointC, units.TemperatureUnit),
                           TemperatureDecimals, digits);
  }
  if (loads.BypassFactor) texts.Bypass = NumberText(*loads.BypassFactor, RatioDecimals, digits);
  texts.AdpMissesSaturation = loads.AdpMissesSaturation;
  return texts;
}

}  // namespace vaporin::cli
