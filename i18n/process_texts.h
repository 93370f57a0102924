#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/translation_data.h"

// The texts of air processes and their loads, in the nine languages: a table of its own beside
// the window's and the projects', in the same columns.
namespace vaporin {

enum class ProcessTextId : size_t {
  Processes,
  From,
  To,
  Process,
  Airflow,
  MassFlow,
  TotalHeat,
  SensibleHeat,
  LatentHeat,
  Shr,
  Water,
  Adp,
  BypassFactor,
  AddProcess,
  MixPoints,
  NextPoint,
  MixOf,
  Mixing,
  KindNoChange,
  KindSensibleHeating,
  KindSensibleCooling,
  KindCoolingAndDehumidifying,
  KindHeatingAndHumidifying,
  KindEvaporativeCooling,
  KindSteamHumidification,
  KindGeneral,
  AirflowOf,
  ByDryBulbAtRatio,
  ByEvaporativeToRh,
  ByEvaporativeToDryBulb,
  BySteamToRh,
  ByCoil,
  BySensibleHeatRatio,
  Target,
  Count,
};

inline constexpr size_t ProcessTextCount = static_cast<size_t>(ProcessTextId::Count);

extern const std::array<TranslationRow, ProcessTextCount> ProcessTextRows;

// The text in the language of `code`; the English one for a code not listed.
std::string_view ProcessTextIn(ProcessTextId id, std::string_view code);

}  // namespace vaporin
