#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/edit_boxes.h"
#include "i18n/translation_data.h"
#include "settings/unit_settings.h"

// Whole arrays of pairs solved as vaporin-calc's batch solves its rows, for the Python module.
// Nothing is shared between calls or threads: each slice gets its own engine constants.
namespace vaporin {

// What became of one row, as the batch's status column names it.
enum class RowStatus : uint8_t { Ok, NoState, OutOfRange, BadInput };
inline constexpr std::array<std::string_view, 4> RowStatusNames = {"ok", "no-state", "out-of-range",
                                                                   "bad-input"};
constexpr std::string_view NameOf(RowStatus status) {
  return RowStatusNames[static_cast<size_t>(status)];
}

// A row's status when its two numbers give no state: a relative humidity outside 0 to 100 % is
// no input; every other reason is the calculation's answer.
RowStatus StatusOf(TextId reason);

struct PairArrays {
  EditBox First;
  EditBox Second;  // a different quantity from First's
  const double* FirstValues;
  const double* SecondValues;
  const double* PressuresPa;  // the atmospheric pressure of each row, Pa
  size_t Count;
};

struct StateArrays {
  // Count values each, in the user's units, by EditBox; NaN in a row without a state.
  std::array<double*, EditBoxCount> Values;
  RowStatus* Status;  // Count
};

// Solves every row, split across `threads` threads (at least one). A pressure counts as whole
// pascals, rounded as vaporin-calc rounds its --pressure; one outside the accepted range, or a
// value that is not a finite number, makes its row bad input.
void SolveArrays(const PairArrays& in, const UnitSettings& units, const StateArrays& out,
                 unsigned threads = 1);

}  // namespace vaporin
