#include "processes/mixing.h"

#include <algorithm>
#include <cmath>

#include "core/input_workflow.h"

namespace vaporin {

Mixture Mix(const std::vector<Stream>& streams, const Preferences& preferences) {
  Mixture mixture;
  double largest = 0.0;
  for (const Stream& stream : streams) {
    mixture.MassFlowKgPerS += stream.MassFlowKgPerS;
    largest = std::max(largest, stream.MassFlowKgPerS);
  }
  if (!(largest > 0.0)) return mixture;
  // Weighted by each stream's share of the largest, so that the flows' scale cancels: subnormal
  // flows lose their digits in a product, and huge ones overflow it.
  double weights = 0.0;
  double water = 0.0;
  double energy = 0.0;
  for (const Stream& stream : streams) {
    const double weight = stream.MassFlowKgPerS / largest;
    weights += weight;
    water += weight * stream.State.SH;
    energy += weight * stream.State.ENH;
  }
  mixture.Ratio = water / weights;
  mixture.EnthalpyKcal = energy / weights;
  if (!std::isfinite(mixture.MassFlowKgPerS)) {
    // The mixture's state is known, but no number holds its flow.
    mixture.Reason = TextId::OutsideCalculationRange;
    return mixture;
  }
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
