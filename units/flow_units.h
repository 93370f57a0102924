#pragma once

#include <array>
#include <optional>
#include <string_view>

// The units of an airflow, of a heat load and of the water a process adds or removes: one
// table each, with the factor to the unit the calculation works in.
namespace vaporin {

enum class FlowUnit {
  CubicMetresPerHour,
  CubicMetresPerSecond,
  LitresPerSecond,
  Cfm,
  KgPerSecond,
  KgPerHour,
  LbPerHour
};

struct FlowUnitEntry {
  FlowUnit Id;
  std::string_view Name;      // as shown
  std::string_view Spelling;  // on vaporin-calc's command line
  bool Volume;                // a volume flow (at the entering state), else a dry-air mass flow
  double PerUnit;             // m³/s of a volume unit, kg/s of a mass unit
};

namespace flow_factors {
inline constexpr double SecondsPerHour = 3600.0;
inline constexpr double CubicMetresPerCubicFoot = 0.028316846592;
inline constexpr double SecondsPerMinute = 60.0;
inline constexpr double KilogramsPerPound = 0.45359237;
inline constexpr double KilowattsPerBtuPerHour = 0.00029307107017;
inline constexpr double KilowattsPerTon = 3.516852842;  // 12,000 Btu/h
inline constexpr double KilowattsPerKcalPerHour = 4.1868 / SecondsPerHour;
}  // namespace flow_factors

inline constexpr std::array<FlowUnitEntry, 7> FlowUnits = {{
    {FlowUnit::CubicMetresPerHour, "m³/h", "m3/h", true, 1.0 / flow_factors::SecondsPerHour},
    {FlowUnit::CubicMetresPerSecond, "m³/s", "m3/s", true, 1.0},
    {FlowUnit::LitresPerSecond, "L/s", "L/s", true, 0.001},
    {FlowUnit::Cfm, "cfm", "cfm", true,
     flow_factors::CubicMetresPerCubicFoot / flow_factors::SecondsPerMinute},
    {FlowUnit::KgPerSecond, "kg/s", "kg/s", false, 1.0},
    {FlowUnit::KgPerHour, "kg/h", "kg/h", false, 1.0 / flow_factors::SecondsPerHour},
    {FlowUnit::LbPerHour, "lb/h", "lb/h", false,
     flow_factors::KilogramsPerPound / flow_factors::SecondsPerHour},
}};

enum class PowerUnit { Kilowatt, Watt, BtuPerHour, Ton, KcalPerHour };

struct PowerUnitEntry {
  PowerUnit Id;
  std::string_view Name;
  std::string_view Spelling;
  double KilowattsPerUnit;
  int Decimals;  // shown: a watt or finer
};

inline constexpr std::array<PowerUnitEntry, 5> PowerUnits = {{
    {PowerUnit::Kilowatt, "kW", "kW", 1.0, 3},
    {PowerUnit::Watt, "W", "W", 0.001, 0},
    {PowerUnit::BtuPerHour, "Btu/h", "Btu/h", flow_factors::KilowattsPerBtuPerHour, 0},
    {PowerUnit::Ton, "ton", "ton", flow_factors::KilowattsPerTon, 4},
    {PowerUnit::KcalPerHour, "kcal/h", "kcal/h", flow_factors::KilowattsPerKcalPerHour, 0},
}};

// The settings file keeps a flow or power unit as its position in its list.
static_assert([] {
  for (size_t i = 0; i < FlowUnits.size(); ++i) {
    if (static_cast<size_t>(FlowUnits[i].Id) != i) return false;
  }
  for (size_t i = 0; i < PowerUnits.size(); ++i) {
    if (static_cast<size_t>(PowerUnits[i].Id) != i) return false;
  }
  return true;
}());

enum class WaterUnit { KgPerHour, LitresPerHour, LbPerHour };

struct WaterUnitEntry {
  WaterUnit Id;
  std::string_view Name;
  double KgPerHourPerUnit;  // a litre of water taken as a kilogram
};

inline constexpr std::array<WaterUnitEntry, 3> WaterUnits = {{
    {WaterUnit::KgPerHour, "kg/h", 1.0},
    {WaterUnit::LitresPerHour, "L/h", 1.0},
    {WaterUnit::LbPerHour, "lb/h", flow_factors::KilogramsPerPound},
}};

// The airflow and load units of someone working in inch-pound units, or in SI, until they
// choose others.
constexpr FlowUnit DefaultFlowUnit(bool inchPound) {
  return inchPound ? FlowUnit::Cfm : FlowUnit::CubicMetresPerHour;
}
constexpr PowerUnit DefaultPowerUnit(bool inchPound) {
  return inchPound ? PowerUnit::BtuPerHour : PowerUnit::Kilowatt;
}

// The entries by command-line spelling (any case), or none.
const FlowUnitEntry* FindFlowUnit(std::string_view spelling);
const PowerUnitEntry* FindPowerUnit(std::string_view spelling);
const FlowUnitEntry& EntryOf(FlowUnit unit);
const PowerUnitEntry& EntryOf(PowerUnit unit);
const WaterUnitEntry& EntryOf(WaterUnit unit);

}  // namespace vaporin
