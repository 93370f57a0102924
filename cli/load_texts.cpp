/*
 * Turns a process's loads and a chain's totals into the texts vaporin-calc prints, passing every
 * number through NumberText. Power goes into the unit the options name, by dividing by that unit's
 * kilowatts. Water and mass flow switch to pound-based units whenever temperatures are in
 * Fahrenheit, since the temperature unit alone decides IP here. Optional results (heat ratio,
 * apparatus dew point, bypass factor) stay empty strings when the loads carry none.
 */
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
// Kilograms per second times seconds per hour gives kg/h, and dividing by kilograms per pound
// gives lb/h. With the usual 0.45359237 kg per pound, 1 kg/s is about 7936.6 lb/h.
constexpr double KgPerSecondInLbPerHour =
    flow_factors::SecondsPerHour / flow_factors::KilogramsPerPound;
// Room for the shortest round-trip text of any double, which needs well under 64 characters.
constexpr size_t ShortestBytes = 64;
}  // namespace

std::string NumberText(double value, int decimals, Precision digits) {
  // With no format given, std::to_chars writes the shortest text that reads back to the same
  // double. If the buffer were too small, the error yields an empty string rather than a cut
  // number.
  if (digits == Precision::Full) {
    char buffer[ShortestBytes];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
  }
  std::string text = FormatFixed(value, decimals);
  // Drops the sign when only zeros remain, so -0.0004 with 3 decimals prints "0.000" and not
  // "-0.000". Any digit from 1 to 9 keeps the minus.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

namespace {
// The IP choice for mass flow and water follows the temperature unit only.
bool WorksInIp(const UnitSettings& units) {
  return units.TemperatureUnit == UnitOfTemperature::Fahrenheit;
}

// Divides by the chosen unit's kilowatts, so 3.5 kW shown in W becomes 3500. The decimals come
// from the unit's entry.
std::string PowerText(double kW, const Options& options) {
  const PowerUnitEntry& power = EntryOf(options.PowerIn);
  return NumberText(kW / power.KilowattsPerUnit, power.Decimals, options.Digits);
}

const WaterUnitEntry& WaterUnitOf(const UnitSettings& units) {
  return EntryOf(WorksInIp(units) ? WaterUnit::LbPerHour : WaterUnit::KgPerHour);
}

// kg/h divided by the unit's kg/h per unit; WaterUnitOf gives the matching name, so figure and
// unit agree.
std::string WaterText(double kgPerHour, const Options& options, const UnitSettings& units) {
  return NumberText(kgPerHour / WaterUnitOf(units).KgPerHourPerUnit, WaterDecimals, options.Digits);
}
}  // namespace

// For example, 1.2 kg/s prints "1.2000" in SI, or about 9524.0 lb/h with °F.
std::string MassFlowText(double kgPerSecond, const Options& options, const UnitSettings& units) {
  return WorksInIp(units)
             ? NumberText(kgPerSecond * KgPerSecondInLbPerHour, MassFlowDecimalsIP, options.Digits)
             : NumberText(kgPerSecond, MassFlowDecimalsSI, options.Digits);
}

TotalsTexts TextsOfTotals(const ChainTotals& totals, const Options& options,
                          const UnitSettings& units) {
  return {PowerText(totals.HeatingKW, options),
          PowerText(totals.CoolingSensibleKW, options),
          PowerText(totals.CoolingLatentKW, options),
          std::string(EntryOf(options.PowerIn).Spelling),
          WaterText(totals.HumidifyingKgPerH, options, units),
          WaterText(totals.CondensateKgPerH, options, units),
          std::string(WaterUnitOf(units).Name)};
}

LoadTexts TextsOfLoads(const ProcessLoads& loads, const Options& options,
                       const UnitSettings& units) {
  LoadTexts texts;
  texts.Kind = EntryOf(loads.Kind).Name;
  texts.JsonKind = EntryOf(loads.Kind).JsonName;
  texts.MassFlow = MassFlowText(loads.MassFlowKgPerS, options, units);
  texts.MassFlowUnit = WorksInIp(units) ? "lb/h" : "kg/s";
  texts.Total = PowerText(loads.TotalKW, options);
  texts.Sensible = PowerText(loads.SensibleKW, options);
  texts.Latent = PowerText(loads.LatentKW, options);
  texts.PowerUnit = EntryOf(options.PowerIn).Spelling;
  // Shr, Adp and Bypass are filled only when the loads hold a value; otherwise they stay empty.
  if (loads.SensibleHeatRatio) {
    texts.Shr = NumberText(*loads.SensibleHeatRatio, RatioDecimals, options.Digits);
  }
  texts.Water = WaterText(loads.WaterKgPerH, options, units);
  texts.WaterUnit = WaterUnitOf(units).Name;
  if (loads.ApparatusDewPointC) {
    // The dew point is held in °C and converted to the temperature unit in force before
    // formatting.
    texts.Adp = NumberText(TemperatureToDisplay(*loads.ApparatusDewPointC, units.TemperatureUnit),
                           TemperatureDecimals, options.Digits);
  }
  if (loads.BypassFactor) {
    texts.Bypass = NumberText(*loads.BypassFactor, RatioDecimals, options.Digits);
  }
  texts.AdpMissesSaturation = loads.AdpMissesSaturation;
  return texts;
}

}  // namespace vaporin::cli
