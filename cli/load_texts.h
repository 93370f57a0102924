#pragma once

#include <string>

#include "cli/options.h"
#include "processes/air_process.h"
#include "project/air_system.h"
#include "settings/unit_settings.h"

namespace vaporin::cli {

// A process's values as vaporin-calc prints them, in the options' power unit and the units in
// force: the mass flow in kg/s (lb/h with °F), water in kg/h (lb/h with °F). A value that does
// not apply (no heat for a ratio, no coil) is empty.
struct LoadTexts {
  std::string Kind;      // English, as text and CSV show it
  std::string JsonKind;  // in JSON
  std::string MassFlow, MassFlowUnit;
  std::string Total, Sensible, Latent, PowerUnit;
  std::string Shr;
  std::string Water, WaterUnit;
  std::string Adp, Bypass;
  bool AdpMissesSaturation = false;
};

LoadTexts TextsOfLoads(const ProcessLoads& loads, const Options& options,
                       const UnitSettings& units);

// A chain's totals as vaporin-calc prints them, in the units of its loads.
struct TotalsTexts {
  std::string Heating, CoolingSensible, CoolingLatent, PowerUnit;
  std::string Humidifying, Condensate, WaterUnit;
};
TotalsTexts TextsOfTotals(const ChainTotals& totals, const Options& options,
                          const UnitSettings& units);

// A mass flow (kg/s) as the processes show it: kg/s, or lb/h with °F.
std::string MassFlowText(double kgPerSecond, const Options& options, const UnitSettings& units);

// A number with `decimals` shown, or every digit of the double with --precision full; never
// "-0.000".
std::string NumberText(double value, int decimals, Precision digits);

}  // namespace vaporin::cli
