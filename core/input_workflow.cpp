/*
 * Rules that turn the boxes' texts into an entered pair: how many quantities are filled, which
 * numbers count as inputs, and the pair code of the first two of them. Texts are parsed with the
 * user's separator and converted to engine units, and a dew point counts as the humidity ratio it
 * gives. The same rules decide what a key does to focus and to a full display, and which enabled
 * box the focus moves to next.
 */
#include "core/input_workflow.h"

#include <cmath>
#include <optional>

#include "engine/relations.h"
#include "engine/sat_pressure.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin {

namespace {

// Any text counts as filled, including blanks or letters that parse to no number.
bool Filled(const BoxTexts& texts, EditBox box) { return !TextOf(texts, box).empty(); }

// The records the scan keeps: the first two indices and how many there were.
struct Recorded {
  // A third or later record overwrites Second, but Count keeps rising, so a caller that checks for
  // exactly two rejects the set.
  int Count = 0;
  int32_t First = -1;
  int32_t Second = -1;
  void Record(int32_t index) {
    (Count == 0 ? First : Second) = index;
    ++Count;
  }
};
}  // namespace

int FilledGroupCount(const BoxTexts& texts) {
  // A group is a quantity: the humidity ratio and the dew point share one.
  std::array<bool, QuantityVH + 1> filled{};
  for (const BoxInfo& info : BoxTable) {
    if (Filled(texts, info.Box)) filled[info.Quantity] = true;
  }
  int count = 0;
  for (const bool group : filled) count += group ? 1 : 0;
  return count;
}

bool RatioFromDewPoint(PsychroParams* params, AirState* state) {
  // The saturation pressure at the dew point is the vapour pressure, from which the humidity ratio
  // follows; it fails if either step fails, and on success only state->SH is written.
  double pv = 0.0;
  return !Failed(SatPressure(params, &state->DP, &pv)) &&
         !Failed(ShFromPvStd(params, &pv, &state->SH));
}

CommitResult CommitInputs(const BoxTexts& texts, const UnitSettings& units,
                          std::string_view separator, PsychroParams* params, AirState* state) {
  BoxNumbers numbers;
  for (const BoxInfo& info : BoxTable) {
    const std::string& text = TextOf(texts, info.Box);
    // A text that does not parse leaves its number empty, so CommitNumbers never sees it.
    if (!text.empty()) numbers[IndexOf(info.Box)] = ParseNumberText(text, separator);
  }
  CommitResult result = CommitNumbers(numbers, units, params, state);
  // A box of blanks or letters beside the humidity ratio keeps the dew point enabled too.
  for (const BoxInfo& info : BoxTable) {
    // CommitNumbers sees numbers only; any filled non-humidity-ratio box, even one without a
    // number, keeps the dew point enabled.
    if (info.Quantity != QuantitySH && Filled(texts, info.Box)) result.DisableDP = false;
  }
  return result;
}

// The order of the checks below fixes which quantity becomes First in the pair: dry bulb, relative
// humidity, humidity ratio or dew point, enthalpy, wet bulb, specific volume, absolute humidity.
CommitResult CommitNumbers(const BoxNumbers& numbers, const UnitSettings& units,
                           PsychroParams* params, AirState* state) {
  CommitResult result;
  Recorded recorded;
  // The box's number in engine units; none unless it stays finite there.
  auto number = [&](EditBox box, auto toEngine) -> std::optional<double> {
    const std::optional<double>& shown = numbers[IndexOf(box)];
    if (!shown) return std::nullopt;
    const double value = toEngine(*shown);
    // A value that becomes infinite or NaN when converted is treated as an empty box.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  };
  auto temperature = [&](double shown) {
    return TemperatureFromDisplay(shown, units.TemperatureUnit);
  };
  auto asShown = [](double shown) { return shown; };

  if (const auto db = number(EditBox::DB, temperature)) {
    state->DB = *db;
    recorded.Record(QuantityDB);
  }
  if (const auto rh = number(EditBox::RH, asShown)) {
    state->RH = *rh;
    // An out-of-range relative humidity is still stored in the state, but it does not count as an
    // input.
    if (*rh >= RelativeHumidityMin && *rh <= RelativeHumidityMax) recorded.Record(QuantityRH);
  }
  bool shRecorded = false;
  if (const auto sh = number(EditBox::SH, [&](double shown) {
        return SpecHumidityFromDisplay(shown, units.SpecificHumidityUnit);
      })) {
    state->SH = *sh;
    bool othersEmpty = true;
    for (const BoxInfo& info : BoxTable) {
      if (info.Quantity != QuantitySH) othersEmpty = othersEmpty && !numbers[IndexOf(info.Box)];
    }
    // The dew point box is disabled only when the humidity ratio is the only number given.
    result.DisableDP = othersEmpty;
    recorded.Record(QuantitySH);
    shRecorded = true;
  }
  // A dew point is read only without a usable humidity ratio. It disables that box even when the
  // conversion fails, and it counts as the humidity ratio quantity only on success.
  if (const auto dp = shRecorded ? std::nullopt : number(EditBox::DP, temperature)) {
    result.DisableSH = true;
    state->DP = *dp;
    if (RatioFromDewPoint(params, state)) recorded.Record(QuantitySH);
  }
  if (const auto enh = number(EditBox::ENH, [&](double shown) {
        return EnthalpyFromDisplay(shown / params->KcalToKJ, units.EnthalpyUnit);
      })) {
    state->ENH = *enh;
    recorded.Record(QuantityENH);
  }
  if (const auto wb = number(EditBox::WB, temperature)) {
    state->WB = *wb;
    recorded.Record(QuantityWB);
  }
  if (const auto sv = number(EditBox::SV, [&](double shown) {
        return SpecVolumeFromDisplay(shown, units.SpecificVolumeUnit);
      })) {
    state->SV = *sv;
    recorded.Record(QuantitySV);
  }
  if (const auto vh = number(EditBox::VH, [&](double shown) {
        return AbsHumidityFromDisplay(shown, units.AbsoluteHumidityUnit);
      })) {
    state->VH = *vh;
    recorded.Record(QuantityVH);
  }

  result.Inputs = recorded.Count;
  // A code is made only for exactly two inputs: PairCodeFirstFactor times the earlier quantity's
  // index plus the later one's.
  if (recorded.Count == 2) result.PairCode = PairCodeFirstFactor * recorded.First + recorded.Second;
  return result;
}

TextId WhyNoInputPair(const BoxTexts& texts, std::string_view separator) {
  const std::string& rh = TextOf(texts, EditBox::RH);
  // The range reason is given only for a parsable relative humidity outside its limits; any other
  // failed pair is reported as no air state.
  if (IsNumberText(rh, separator)) {
    const std::optional<double> value = ParseNumberText(rh, separator);
    if (value && !(*value >= RelativeHumidityMin && *value <= RelativeHumidityMax)) {
      return TextId::RelativeHumidityRange;
    }
  }
  return TextId::NoAirState;
}

KeyDecision DecideKeyDown(int filledGroups, bool enter, bool ctrl, bool shift, bool escape) {
  KeyDecision decision;
  // Escape without Ctrl returns its fixed decision at once, moving focus to the first box, before
  // any other key rule is checked.
  if (escape && !ctrl) return {true, true, FocusMove::FirstBox};
  // With a full display, any key pressed without Ctrl clears it.
  decision.ClearAll = filledGroups >= FullDisplayGroups && !ctrl;
  if (enter) {
    decision.Swallow = true;
    // With exactly two quantities filled, Enter moves to the focus target; otherwise it steps
    // forward, or backward with Shift.
    if (filledGroups == 2) {
      decision.Move = FocusMove::ToFocusTarget;
    } else {
      decision.Move = shift ? FocusMove::PreviousBox : FocusMove::NextBox;
    }
  }
  return decision;
}

EditBox NextEnabledBox(EditBox from, bool backwards,
                       const std::array<bool, EditBoxCount>& enabled) {
  const size_t start = static_cast<size_t>(from);
  // Steps wrap around the boxes without revisiting the starting one: going backwards from index 0,
  // the first candidate is EditBoxCount − 1.
  for (size_t step = 1; step < EditBoxCount; ++step) {
    const size_t index =
        backwards ? (start + EditBoxCount - step) % EditBoxCount : (start + step) % EditBoxCount;
    if (enabled[index]) return static_cast<EditBox>(index);
  }
  // No other box is enabled, so the focus stays where it is.
  return from;
}

}  // namespace vaporin
