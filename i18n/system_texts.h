#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/translation_data.h"

// The texts of air systems: derived points, carried airflows and a chain's totals, in the nine
// languages, in the columns of the window's table.
namespace vaporin {

enum class SystemTextId : size_t {
  FlowsAddUpToNothing,
  MixtureIsFog,
  MadeByNoProcess,
  CycleOf,
  NoStateAt,
  NoAirflowArrives,
  Carried,
  ArrivingAirflowOf,
  Totals,
  Heating,
  CoolingSensible,
  CoolingLatent,
  HumidifyingWater,
  Condensate,
  LeavesOut,
  Count,
};

inline constexpr size_t SystemTextCount = static_cast<size_t>(SystemTextId::Count);

extern const std::array<TranslationRow, SystemTextCount> SystemTextRows;

// The text in the language of `code`; the English one for a code not listed.
std::string_view SystemTextIn(SystemTextId id, std::string_view code);

}  // namespace vaporin
