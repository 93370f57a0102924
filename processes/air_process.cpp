#include "processes/air_process.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/verdict.h"
#include "engine/relations.h"

namespace vaporin {

namespace {
constexpr std::array<ProcessKindEntry, 8> ProcessKinds = {{
    {ProcessKind::NoChange, "no change", "no_change"},
    {ProcessKind::SensibleHeating, "sensible heating", "sensible_heating"},
    {ProcessKind::SensibleCooling, "sensible cooling", "sensible_cooling"},
    {ProcessKind::CoolingAndDehumidifying, "cooling and dehumidifying",
     "cooling_and_dehumidifying"},
    {ProcessKind::HeatingAndHumidifying, "heating and humidifying", "heating_and_humidifying"},
    {ProcessKind::EvaporativeCooling, "evaporative cooling", "evaporative_cooling"},
    {ProcessKind::SteamHumidification, "steam humidification", "steam_humidification"},
    {ProcessKind::General, "general", "general"},
}};

// The search for the apparatus dew point: steps along the line beyond the leaving state until
// it passes saturation, then halves the step to this width.
constexpr double AdpStepC = 0.5;
constexpr double AdpWidthC = 1e-9;
// How far from saturation a leaving state's humidity ratio may lie and count as on it (kg/kg(DA)):
// the rounding of a state solved at 100 %, far finer than 99.99 % (7.6e-7 at 10 °C).
constexpr double OnSaturationRatio = 1e-12;

double SaturationRatio(PsychroParams* params, double dryBulb) {
  const double saturated = 100.0;
  double ratio = 0.0;
  if (Failed(ShFromDbRh(params, &dryBulb, &saturated, &ratio))) return NAN;
  return ratio;
}

double EnthalpyKJ(PsychroParams* params, double dryBulb, double ratio) {
  double enthalpy = 0.0;
  EnhFromDbSh(params, &dryBulb, &ratio, &enthalpy);
  return enthalpy * params->KcalToKJ;
}
}  // namespace

const ProcessKindEntry& EntryOf(ProcessKind kind) {
  return *std::find_if(ProcessKinds.begin(), ProcessKinds.end(),
                       [kind](const ProcessKindEntry& entry) { return entry.Id == kind; });
}

double DryAirMassFlow(const Airflow& flow, const AirState& entering) {
  const FlowUnitEntry& unit = EntryOf(flow.Unit);
  const double perSecond = flow.Value * unit.PerUnit;
  return unit.Volume ? perSecond / entering.SV : perSecond;
}

Airflow AirflowOf(double dryAirKgPerS, FlowUnit unit, const AirState& entering) {
  const FlowUnitEntry& entry = EntryOf(unit);
  const double perSecond = entry.Volume ? dryAirKgPerS * entering.SV : dryAirKgPerS;
  return {perSecond / entry.PerUnit, unit};
}

bool LoadsAreFinite(const ProcessLoads& loads) {
  return std::isfinite(loads.MassFlowKgPerS) && std::isfinite(loads.TotalKW) &&
         std::isfinite(loads.SensibleKW) && std::isfinite(loads.LatentKW) &&
         std::isfinite(loads.WaterKgPerH) &&
         (!loads.SensibleHeatRatio || std::isfinite(*loads.SensibleHeatRatio));
}

ProcessKind KindOf(const AirState& from, const AirState& to) {
  const double dRatio = to.SH - from.SH;
  const double dDryBulb = to.DB - from.DB;
  const bool sameDryBulb = std::abs(dDryBulb) <= UnchangedTemperatureC;
  if (std::abs(dRatio) <= UnchangedRatio) {
    if (sameDryBulb) return ProcessKind::NoChange;
    return dDryBulb > 0 ? ProcessKind::SensibleHeating : ProcessKind::SensibleCooling;
  }
  if (std::abs(to.WB - from.WB) <= UnchangedTemperatureC && dDryBulb < 0) {
    return ProcessKind::EvaporativeCooling;
  }
  if (sameDryBulb && dRatio > 0) {
    return ProcessKind::SteamHumidification;
  }
  if (dDryBulb < 0 && dRatio < 0) return ProcessKind::CoolingAndDehumidifying;
  if (dDryBulb > 0 && dRatio > 0) return ProcessKind::HeatingAndHumidifying;
  return ProcessKind::General;
}

std::optional<double> ApparatusDewPoint(PsychroParams* params, const AirState& from,
                                        const AirState& to) {
  const double run = to.DB - from.DB;
  if (run == 0.0) return std::nullopt;
  const double slope = (to.SH - from.SH) / run;
  // Above zero: the line lies above saturation there (past it, in fog).
  auto beyond = [&](double dryBulb) {
    return from.SH + slope * (dryBulb - from.DB) - SaturationRatio(params, dryBulb);
  };
  const double way = run > 0 ? 1.0 : -1.0;
  double inside = to.DB;
  // A leaving state on saturation is the apparatus dew point itself: a coil with no bypass.
  const double atLeaving = beyond(inside);
  if (std::isnan(atLeaving)) return std::nullopt;
  if (std::abs(atLeaving) <= OnSaturationRatio) return to.DB;
  if (!(atLeaving < 0)) return std::nullopt;
  double outside = inside;
  for (;;) {
    outside += way * AdpStepC;
    if (outside <= CalculationMinC || outside >= CalculationEndC) return std::nullopt;
    const double reading = beyond(outside);
    if (std::isnan(reading)) return std::nullopt;
    if (reading >= 0) break;
    inside = outside;
    // A line that falls to no water at all never meets saturation.
    if (from.SH + slope * (outside - from.DB) <= 0) return std::nullopt;
  }
  while (std::abs(outside - inside) > AdpWidthC) {
    const double middle = (inside + outside) / 2;
    (beyond(middle) < 0 ? inside : outside) = middle;
  }
  return (inside + outside) / 2;
}

ProcessLoads LoadsOf(PsychroParams* params, const AirState& from, const AirState& to,
                     double massFlowKgPerS) {
  ProcessLoads loads{};
  loads.Kind = KindOf(from, to);
  loads.MassFlowKgPerS = massFlowKgPerS;
  loads.DryBulbChangeC = to.DB - from.DB;
  loads.RatioChange = to.SH - from.SH;
  const double hFrom = from.ENH * params->KcalToKJ;
  const double hTo = to.ENH * params->KcalToKJ;
  loads.EnthalpyChangeKJPerKg = hTo - hFrom;
  const bool sameRatio = std::abs(loads.RatioChange) <= UnchangedRatio;
  const bool sameDryBulb = std::abs(loads.DryBulbChangeC) <= UnchangedTemperatureC;
  if (sameRatio) loads.RatioChange = 0.0;
  loads.SensibleKW =
      sameDryBulb ? 0.0 : massFlowKgPerS * (EnthalpyKJ(params, to.DB, from.SH) - hFrom);
  loads.LatentKW = sameRatio ? 0.0 : massFlowKgPerS * (hTo - hFrom) - loads.SensibleKW;
  // The total as the sum of the two, so that it is their sum to the last bit; it differs from
  // mass flow x (h_to - h_from) by a unit in the last place at most, or by the part that is none.
  loads.TotalKW = loads.SensibleKW + loads.LatentKW;
  if (loads.TotalKW != 0.0) loads.SensibleHeatRatio = loads.SensibleKW / loads.TotalKW;
  loads.WaterKgPerH = massFlowKgPerS * loads.RatioChange * flow_factors::SecondsPerHour;
  if (loads.Kind == ProcessKind::CoolingAndDehumidifying) {
    loads.ApparatusDewPointC = ApparatusDewPoint(params, from, to);
    loads.AdpMissesSaturation = !loads.ApparatusDewPointC;
    if (loads.ApparatusDewPointC) {
      loads.BypassFactor =
          (to.DB - *loads.ApparatusDewPointC) / (from.DB - *loads.ApparatusDewPointC);
    }
  }
  return loads;
}

}  // namespace vaporin
