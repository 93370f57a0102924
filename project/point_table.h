#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/solving.h"
#include "project/air_system.h"
#include "project/project.h"

// The points table as the user reads it: each point solved at the pressure in force, in the
// units, separator and language in force, with the vapour pressure and the moist air's density
// beside the eight quantities. Plain text, for the window, the clipboard and vaporin-calc.
namespace vaporin {

// The vapour pressure (kPa) of air of humidity ratio `ratio` (kg/kg(DA)) at `pressureKPa`.
double VapourPressureKPa(double ratio, double pressureKPa);
// The moist air's density (kg/m³) from its humidity ratio and specific volume (m³/kg(DA)).
double MoistAirDensity(double ratio, double specificVolume);

// The unit the density is shown in: the inverse of the specific volume's.
std::string_view DensityUnitName(const UnitSettings& units);
// The two extra quantities as shown, in the pressure unit and the density unit in force.
std::string VapourPressureText(const AirState& state, const Preferences& preferences);
std::string DensityText(const AirState& state, const Preferences& preferences);

struct PointRow {
  bool Solved = false;
  BoxTexts Texts;  // the eight quantities, as the boxes would show them
  std::string VapourPressure;
  std::string Density;
  std::optional<TextId> Reason;         // why no state at this pressure
  std::optional<ChainProblem> Problem;  // why a derived point has none
  AirState State{};
};
// An entered point's row.
PointRow RowOf(const StatePoint& point, const Preferences& preferences);
// The row of a point solved with its project, entered or derived.
PointRow RowOf(const SolvedPoint& point, const Preferences& preferences);

// The column headers after "Name" and "Note": each quantity's title with its unit in brackets,
// in the language of `code`, from the trimmed base titles of the boxes.
std::vector<std::string> QuantityHeaders(const std::vector<std::string>& boxTitles,
                                         const Preferences& preferences, std::string_view code);

// The selected rows as tab-separated text with the header line first: name, note and the ten
// quantities; a point without a state gives its reason in place of the numbers. Tabs and line
// ends in a name or note become spaces, so that each point stays one line of cells.
std::string RowsAsTabText(const Project& project, const std::vector<size_t>& rows,
                          const std::vector<std::string>& headers, const Preferences& preferences,
                          std::string_view code);

}  // namespace vaporin
