#pragma once

#include <optional>
#include <string_view>

#include "engine/psychro_params.h"
#include "units/flow_units.h"

// What a change of air from one state to another takes: the kind of process, the loads for a
// dry-air mass flow, the water, and a coil's apparatus dew point and bypass factor. Every value
// comes from the engine's own relations at the pressure of the constants given.
namespace vaporin {

// An airflow as the user gives it.
struct Airflow {
  double Value;
  FlowUnit Unit;
  bool operator==(const Airflow&) const = default;
};

// The dry-air mass flow (kg/s) of an airflow entering at `entering`: a volume flow divided by
// the entering state's specific volume (so that loads stay right at altitude), a mass flow as
// it is.
double DryAirMassFlow(const Airflow& flow, const AirState& entering);
// The other way: a dry-air mass flow (kg/s) as an airflow in `unit` at `entering`.
Airflow AirflowOf(double dryAirKgPerS, FlowUnit unit, const AirState& entering);

enum class ProcessKind {
  NoChange,
  SensibleHeating,
  SensibleCooling,
  CoolingAndDehumidifying,
  HeatingAndHumidifying,
  EvaporativeCooling,
  SteamHumidification,
  General,
};

struct ProcessKindEntry {
  ProcessKind Id;
  std::string_view Name;      // English, as the texts and vaporin-calc's text output show it
  std::string_view JsonName;  // in vaporin-calc's JSON
};
const ProcessKindEntry& EntryOf(ProcessKind kind);

// Changes within these count as none: the searches' resolutions, a few units wide.
inline constexpr double UnchangedRatio = HumidityRatioTolerance;  // kg/kg(DA)
inline constexpr double UnchangedTemperatureC = 1e-6;             // °C

// The kind named from the change: neither changed (no change), the humidity ratio unchanged
// (sensible), the wet bulb unchanged (evaporative cooling), the dry bulb unchanged with water
// added (steam), else by the signs of the dry bulb's and the humidity ratio's changes.
ProcessKind KindOf(const AirState& from, const AirState& to);

struct ProcessLoads {
  ProcessKind Kind;
  double MassFlowKgPerS;
  double DryBulbChangeC;
  double RatioChange;            // kg/kg(DA)
  double EnthalpyChangeKJPerKg;  // per kg of dry air
  double TotalKW;                // mass flow x (h_to - h_from), as sensible + latent
  // A change within Unchanged* is none, in the kind and in the loads alike: its sensible or
  // latent part is 0, so that the kind always agrees with their signs.
  double SensibleKW;                        // mass flow x (h(db_to, w_from) - h_from)
  double LatentKW;                          // the rest
  std::optional<double> SensibleHeatRatio;  // none without a total
  double WaterKgPerH;                       // added (negative: removed)
  // A cooling-and-dehumidifying coil's: where the straight line through the two states meets
  // saturation beyond the leaving state, and (db_to - adp) / (db_from - adp). None where the
  // process is no such coil or the line never meets saturation (AdpMissesSaturation).
  std::optional<double> ApparatusDewPointC;
  std::optional<double> BypassFactor;
  bool AdpMissesSaturation = false;
};

// Whether every load is a number: a flow too large gives infinite ones, which are no result.
bool LoadsAreFinite(const ProcessLoads& loads);

// The loads of the change from `from` to `to` (two solved states) for a dry-air mass flow.
ProcessLoads LoadsOf(PsychroParams* params, const AirState& from, const AirState& to,
                     double massFlowKgPerS);

// Where the straight line through the two states in (dry bulb, humidity ratio), followed beyond
// `to`, meets saturation; none when it never does.
std::optional<double> ApparatusDewPoint(PsychroParams* params, const AirState& from,
                                        const AirState& to);

}  // namespace vaporin
