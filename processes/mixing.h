#pragma once

#include <optional>
#include <vector>

#include "core/solving.h"

namespace vaporin {

// An airstream: its state and its dry-air mass flow (kg/s).
struct Stream {
  AirState State;
  double MassFlowKgPerS;
};

// Streams mixed adiabatically: the balances of dry air, water and energy give the mixture's
// humidity ratio and enthalpy (the dry-air-mass-weighted means of the streams'), from which the
// engine solves its state. A mixture past saturation (fog) has no state, and says why.
struct Mixture {
  double MassFlowKgPerS = 0;
  double Ratio = 0;         // kg/kg(DA)
  double EnthalpyKcal = 0;  // kcal/kg(DA), the engine's unit
  std::optional<AirState> State;
  std::optional<TextId> Reason;  // why no state; none with a state or without any flow
};

// No flow at all gives no mixture (no state and no reason).
Mixture Mix(const std::vector<Stream>& streams, const Preferences& preferences);

// The pair that fixes the mixture: its humidity ratio and enthalpy.
EnteredPair PairOf(const Mixture& mixture);

}  // namespace vaporin
