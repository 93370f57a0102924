#include "processes/mixing.h"

#include "core/input_workflow.h"

namespace vaporin {

Mixture Mix(const std::vector<Stream>& streams, const Preferences& preferences) {
  Mixture mixture;
  double water = 0.0;
  double energy = 0.0;
  for (const Stream& stream : streams) {
    mixture.MassFlowKgPerS += stream.MassFlowKgPerS;
    water += stream.MassFlowKgPerS * stream.State.SH;
    energy += stream.MassFlowKgPerS * stream.State.ENH;
  }
  if (mixture.MassFlowKgPerS <= 0.0) return mixture;
  mixture.Ratio = water / mixture.MassFlowKgPerS;
  mixture.EnthalpyKcal = energy / mixture.MassFlowKgPerS;
  PsychroParams params = ParamsOf(preferences);
  AirState state{};
  mixture.Reason = SolveEntered(&params, PairOf(mixture), preferences, &state);
  if (!mixture.Reason) mixture.State = state;
  return mixture;
}

EnteredPair PairOf(const Mixture& mixture) {
  EnteredPair entered;
  entered.Values.SH = mixture.Ratio;
  entered.Values.ENH = mixture.EnthalpyKcal;
  entered.PairCode = PairCodeFirstFactor * QuantitySH + QuantityENH;
  return entered;
}

}  // namespace vaporin
