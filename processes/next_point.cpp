/*
 * Turns an entering state and a process request into the leaving point. Each kind of request
 * becomes a pair of quantities. The pair keeps one quantity of the entering state and takes the
 * user's target as the other, or, for a coil or a sensible heat ratio, derives both from them. The
 * engine then solves that pair at the preferences' pressure. A request the process cannot meet
 * returns none, and a pair the engine cannot solve returns a point with its reason.
 */
#include "processes/next_point.h"

#include "core/input_workflow.h"
#include "engine/relations.h"

namespace vaporin {

namespace {
constexpr double Saturated = 100.0;  // %

EnteredPair PairOf(QuantityIndex first, double firstValue, QuantityIndex second,
                   double secondValue) {
  EnteredPair pair;
  // QuantityFields maps a quantity index to its member of the values, so each value lands in its
  // own quantity's field.
  pair.Values.*QuantityFields[first] = firstValue;
  pair.Values.*QuantityFields[second] = secondValue;
  // The smaller index goes first, so the code is the same whichever order the two quantities are
  // passed in.
  pair.PairCode = PairCodeFirstFactor * std::min(first, second) + std::max(first, second);
  return pair;
}
}  // namespace

std::optional<NextPoint> NextPointOf(const AirState& from, const NextPointRequest& request,
                                     const Preferences& preferences) {
  PsychroParams params = ParamsOf(preferences);
  NextPoint next;
  switch (request.By) {
    case NextBy::DryBulbAtRatio:
      next.Pair = PairOf(QuantityDB, request.Target, QuantitySH, from.SH);
      break;
    case NextBy::EvaporativeToRh:
      next.Pair = PairOf(QuantityRH, request.Target, QuantityWB, from.WB);
      break;
    case NextBy::EvaporativeToDryBulb:
      next.Pair = PairOf(QuantityDB, request.Target, QuantityWB, from.WB);
      break;
    case NextBy::SteamToRh:
      next.Pair = PairOf(QuantityDB, from.DB, QuantityRH, request.Target);
      break;
    case NextBy::Coil: {
      const double adp = request.Target;
      // Example: adp 10 °C, bypass 0.2, entering at 30 °C gives a dry bulb of 10 + 0.2 × 20 = 14
      // °C. Bypass 0 gives the dew point itself, and bypass 1 gives the entering state.
      const double bypass = request.Second;
      // The negated test also turns away a NaN factor.
      if (!(bypass >= 0.0 && bypass <= 1.0)) return std::nullopt;
      double saturatedRatio = 0.0;
      // The apparatus dew point lies on saturation, so its humidity ratio is the saturated one at
      // that dry bulb.
      if (Failed(ShFromDbRh(&params, &adp, &Saturated, &saturatedRatio))) {
        next.Reason = TextId::OutsideCalculationRange;
        return next;
      }
      // On the straight line from the apparatus dew point to the entering state, the bypass
      // factor's share of the way.
      next.Pair = PairOf(QuantityDB, adp + bypass * (from.DB - adp), QuantitySH,
                         saturatedRatio + bypass * (from.SH - saturatedRatio));
      break;
    }
    case NextBy::SensibleHeatRatio: {
      const double ratio = request.Second;
      // The negated test also rejects NaN. Zero is excluded because the enthalpy below divides by
      // the ratio.
      if (!(ratio > 0.0 && ratio <= 1.0)) return std::nullopt;
      // sensible = h(db_to, w_from) - h_from and total = sensible / SHR = h_to - h_from.
      double sensibleEnd = 0.0;
      // The enthalpy at the target dry bulb with the entering humidity ratio, in the engine's kcal
      // unit like from.ENH.
      EnhFromDbSh(&params, &request.Target, &from.SH, &sensibleEnd);
      // Example: from.ENH 10, sensibleEnd 12, ratio 0.5 gives a leaving enthalpy of 10 + 2 / 0.5 =
      // 14.
      next.Pair = PairOf(QuantityDB, request.Target, QuantityENH,
                         from.ENH + (sensibleEnd - from.ENH) / ratio);
      break;
    }
  }
  AirState state{};
  // A reason set here means there is no state, and the pair is still returned with it.
  next.Reason = SolveEntered(&params, next.Pair, preferences, &state);
  if (!next.Reason) next.State = state;
  return next;
}

}  // namespace vaporin
