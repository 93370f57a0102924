/*
 * Turns a pair of entered values into a solved air state for every front end. SolveTyped reads box
 * texts through CommitInputs and SolveNumbers reads plain numbers through CommitNumbers; both pass
 * the pair to SolveAndJudge, then refuse a state that could not be shown as numbers. Preferences
 * carry the units, pressure and separator, and ParamsOf turns them into engine constants that
 * callers may build once and reuse across many solves.
 */
#include "core/solving.h"

#include <cmath>
#include <utility>

#include "units/pressure.h"

namespace vaporin {

namespace {
double KcalToKJ() {
  // Taken once from the default constants, before any pressure is set, and then kept for the rest
  // of the process.
  static const double kcalToKJ = InitPsychroParams().KcalToKJ;
  return kcalToKJ;
}
}  // namespace

Preferences WithUnits(const Preferences& before, const UnitSettings& units) {
  Preferences after = before;
  after.Units = units;
  // A rejected pressure leaves the earlier one in force, while the rest of the new units still
  // apply.
  if (!IsAcceptedPressure(after.Units.PressurePa)) after.Units.PressurePa = before.Units.PressurePa;
  return after;
}

PsychroParams ParamsOf(const Preferences& preferences) {
  PsychroParams params = InitPsychroParams();
  SetAtmosphericPressure(&params, preferences.Units.PressurePa);
  return params;
}

BoxTexts TextsOf(const AirState& state, const Preferences& preferences) {
  static const DisplayFormats formats = StandardDisplayFormats();
  return ResultTexts(state, preferences.Units, formats, preferences.Separator, KcalToKJ());
}

BoxValues ValuesOf(const AirState& state, const Preferences& preferences) {
  return DisplayValues(state, preferences.Units, KcalToKJ());
}

BoxTexts DryBulbAndRatioTexts(double dryBulbC, double humidityRatio,
                              const Preferences& preferences) {
  AirState entered{};
  entered.DB = dryBulbC;
  entered.SH = humidityRatio;
  const BoxTexts shown = TextsOf(entered, preferences);
  BoxTexts texts;
  // Only the DB and SH boxes take the shown texts; every other box keeps what a default BoxTexts
  // holds.
  for (const EditBox box : {EditBox::DB, EditBox::SH}) TextOf(texts, box) = TextOf(shown, box);
  return texts;
}

Solution SolveTyped(const BoxTexts& texts, const Preferences& preferences) {
  PsychroParams params = ParamsOf(preferences);
  return SolveTyped(texts, preferences, &params);
}

Solution SolveTyped(const BoxTexts& texts, const Preferences& preferences, PsychroParams* params) {
  Solution solution;
  solution.Commit =
      CommitInputs(texts, preferences.Units, preferences.Separator, params, &solution.State);
  // Copied before SolveEntered overwrites State, so the inputs as read survive a solve.
  solution.Entered = solution.State;
  // A reason is given only when exactly two groups stand; with one or three filled, the result is
  // simply unsolved.
  const bool twoStand = FilledGroupCount(texts) == 2;
  if (solution.Commit.Inputs != 2) {
    if (twoStand) solution.Reason = WhyNoInputPair(texts, preferences.Separator);
    return solution;
  }
  const EnteredPair entered{solution.Entered, solution.Commit.PairCode, solution.Commit.DisableSH};
  const std::optional<TextId> refusal =
      SolveEntered(params, entered, preferences, &solution.State, &solution.Texts);
  if (refusal) {
    if (twoStand) solution.Reason = refusal;
    return solution;
  }
  solution.Solved = true;
  return solution;
}

NumbersSolution SolveNumbers(EditBox first, double firstValue, EditBox second, double secondValue,
                             const UnitSettings& units, PsychroParams* params) {
  NumbersSolution solution;
  BoxNumbers numbers;
  // What no text of a finite number reads as is no number.
  if (std::isfinite(firstValue)) numbers[IndexOf(first)] = firstValue;
  if (std::isfinite(secondValue)) numbers[IndexOf(second)] = secondValue;
  AirState entered{};
  const CommitResult commit = CommitNumbers(numbers, units, params, &entered);
  if (commit.Inputs != 2) {
    const std::optional<double>& rh = numbers[IndexOf(EditBox::RH)];
    // A range failure outranks the general one. For example, RH 120 with DB 25 gives
    // RelativeHumidityRange. A non-finite RH was never stored above, so it falls to NoAirState.
    const bool rhOutside = rh && !(*rh >= RelativeHumidityMin && *rh <= RelativeHumidityMax);
    solution.Reason = rhOutside ? TextId::RelativeHumidityRange : TextId::NoAirState;
    return solution;
  }
  const EnteredPair pair{entered, commit.PairCode, commit.DisableSH};
  solution.Reason = SolveAndJudge(params, pair, &solution.State);
  if (solution.Reason) return solution;
  // What SolveEntered finds by the texts: a value too large for its unit shows as no number.
  for (const double value : DisplayValues(solution.State, units, KcalToKJ())) {
    if (!std::isfinite(value)) {
      solution.Reason = TextId::OutsideCalculationRange;
      return solution;
    }
  }
  solution.Solved = true;
  return solution;
}

std::optional<TextId> SolveEntered(PsychroParams* params, const EnteredPair& entered,
                                   const Preferences& preferences, AirState* state,
                                   BoxTexts* texts) {
  // On a refusal, state holds whatever the search left, and texts stays untouched.
  if (const std::optional<TextId> refusal = SolveAndJudge(params, entered, state)) return refusal;
  BoxTexts shown = TextsOf(*state, preferences);
  // A value too large for its unit would show as no number.
  if (!ShowsAsNumbers(shown, preferences.Separator)) return TextId::OutsideCalculationRange;
  // The texts are moved out only when the caller asked for them.
  if (texts != nullptr) *texts = std::move(shown);
  return std::nullopt;
}

}  // namespace vaporin
