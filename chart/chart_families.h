#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which families of lines a chart draws: the user's choice, kept in the settings file as bits
// and named on vaporin-calc's command line.
namespace vaporin {

enum class Family : size_t { RelativeHumidity, WetBulb, Enthalpy, SpecificVolume, DewPoint, Grid };

struct FamilyEntry {
  Family Id;
  std::string_view Name;  // on the command line
  bool ByDefault;         // drawn unless the user chose otherwise
};

// The saturation line is always drawn: it bounds the air.
inline constexpr std::array<FamilyEntry, 6> Families = {{
    {Family::RelativeHumidity, "rh", true},
    {Family::WetBulb, "wb", true},
    {Family::Enthalpy, "enh", true},
    {Family::SpecificVolume, "sv", true},
    {Family::DewPoint, "dp", false},
    {Family::Grid, "grid", true},
}};

class ChartFamilies {
 public:
  ChartFamilies();  // the default set
  // From the settings file's bits; bits of no family are ignored, a negative number is no
  // choice and gives the default set.
  static ChartFamilies FromBits(int32_t bits);
  static ChartFamilies All();
  static ChartFamilies None();
  // "rh,wb,enh", "all" or "none"; none for a name that is no family's.
  static std::optional<ChartFamilies> Parse(std::string_view names);

  int32_t Bits() const { return bits_; }
  bool Has(Family family) const { return (bits_ & BitOf(family)) != 0; }
  void Set(Family family, bool on);
  std::string Names() const;  // "rh,wb,enh", in the table's order
  bool operator==(const ChartFamilies&) const = default;

 private:
  static int32_t BitOf(Family family) { return int32_t{1} << static_cast<size_t>(family); }
  int32_t bits_ = 0;
};

}  // namespace vaporin
