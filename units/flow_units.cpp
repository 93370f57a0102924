/*
 * Looks up the header's unit tables either by command-line spelling or by enum id. A spelling
 * lookup compares letters case-insensitively, returns a pointer to the first matching entry, or
 * nullptr if none matches. An id lookup returns a reference to the entry with that id.
 */
#include "units/flow_units.h"

#include <algorithm>
#include <cctype>

namespace vaporin {

namespace {
// The lengths are compared first. The cast to unsigned char keeps tolower defined for bytes above
// 127. "CFM" matches "cfm", but "m³/h" does not match the spelling "m3/h".
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

template <typename Table>
auto FindSpelled(const Table& table, std::string_view spelling) -> decltype(&table[0]) {
  for (const auto& entry : table) {
    if (SameLetters(entry.Spelling, spelling)) return &entry;
  }
  return nullptr;
}

template <typename Table, typename Id>
const auto& FindId(const Table& table, Id id) {
  return *std::find_if(table.begin(), table.end(),
                       [id](const auto& entry) { return entry.Id == id; });
}
}  // namespace

const FlowUnitEntry* FindFlowUnit(std::string_view spelling) {
  return FindSpelled(FlowUnits, spelling);
}
const PowerUnitEntry* FindPowerUnit(std::string_view spelling) {
  return FindSpelled(PowerUnits, spelling);
}
const FlowUnitEntry& EntryOf(FlowUnit unit) { return FindId(FlowUnits, unit); }
const PowerUnitEntry& EntryOf(PowerUnit unit) { return FindId(PowerUnits, unit); }
const WaterUnitEntry& EntryOf(WaterUnit unit) { return FindId(WaterUnits, unit); }

}  // namespace vaporin
