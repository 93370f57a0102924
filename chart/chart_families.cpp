/*
 * Keeps the chosen chart line families as one bit for each Family, at the bit whose index is the
 * enum's value, and converts between that set, the settings file's integer and the command line's
 * comma-separated names. Every routine walks the Families table, so the table's order fixes the
 * order Names writes, and a bit that no table entry names is never set.
 */
#include "chart/chart_families.h"

namespace vaporin {

ChartFamilies::ChartFamilies() {
  for (const FamilyEntry& entry : Families) Set(entry.Id, entry.ByDefault);
}

ChartFamilies ChartFamilies::FromBits(int32_t bits) {
  if (bits < 0) return ChartFamilies();
  ChartFamilies families = None();
  // Starting from None keeps only the table's bits. Example: bits 0b100001 give rh and grid.
  for (const FamilyEntry& entry : Families) families.Set(entry.Id, (bits & BitOf(entry.Id)) != 0);
  return families;
}

ChartFamilies ChartFamilies::All() {
  ChartFamilies families;
  for (const FamilyEntry& entry : Families) families.Set(entry.Id, true);
  return families;
}

ChartFamilies ChartFamilies::None() {
  ChartFamilies families;
  families.bits_ = 0;
  return families;
}

std::optional<ChartFamilies> ChartFamilies::Parse(std::string_view names) {
  if (names == "all") return All();
  if (names == "none") return None();
  ChartFamilies families = None();
  // An empty text gives the empty set, and a leading comma gives an empty name, which matches no
  // family and fails.
  while (!names.empty()) {
    const size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    bool known = false;
    for (const FamilyEntry& entry : Families) {
      if (entry.Name == name) {
        families.Set(entry.Id, true);
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
    if (names.empty()) return std::nullopt;  // a trailing comma names nothing
  }
  return families;
}

void ChartFamilies::Set(Family family, bool on) {
  bits_ = on ? (bits_ | BitOf(family)) : (bits_ & ~BitOf(family));
}

std::string ChartFamilies::Names() const {
  std::string names;
  for (const FamilyEntry& entry : Families) {
    if (!Has(entry.Id)) continue;
    if (!names.empty()) names += ',';
    names += entry.Name;
  }
  return names;
}

}  // namespace vaporin
