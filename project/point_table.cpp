/*
 * Formats solved points as the points table's text, with the engine's box texts plus vapour
 * pressure and density in the unit, decimals and separator of the preferences. Both RowOf
 * overloads end in the SolvedPoint one, so entered and derived points are formatted the same way.
 * RowsAsTabText solves the whole project once, writes the header line, then writes one line per
 * selected index.
 */
#include "project/point_table.h"

#include "engine/formula_constants.h"
#include "i18n/project_texts.h"
#include "i18n/title_text.h"
#include "units/number_text.h"

namespace vaporin {

namespace {
// Decimals the vapour pressure is shown with, by pressure unit (kPa, mmHg, inHg, psi): a
// hundredth of a kilopascal or finer, as the dew point's two decimals need.
constexpr std::array<int, 4> VapourPressureDecimals = {3, 2, 3, 4};
// Decimals of the density: kg/m³ to a gram, lb/ft³ to the same share.
constexpr int DensityDecimalsSI = 3;
constexpr int DensityDecimalsIP = 4;

std::string OneCell(std::string text) {
  // Only tab, CR and LF are replaced, as these are the only characters that would split a cell or
  // a row.
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// The number is rounded to `decimals` first, then given the separator in force.
std::string Localized(double value, int decimals, const Preferences& preferences) {
  return LocalizeNumberText(FormatFixed(value, decimals), preferences.Separator);
}
}  // namespace

double VapourPressureKPa(double ratio, double pressureKPa) {
  // The humidity ratio's relation, w = pv / (1.6078 (p - pv)), solved for pv.
  const double scaled = MolarMassRatioAirToWater * ratio;
  return pressureKPa * scaled / (1.0 + scaled);
}

double MoistAirDensity(double ratio, double specificVolume) {
  // A kilogram of dry air with its water, in the volume it takes up.
  return (1.0 + ratio) / specificVolume;
}

std::string_view DensityUnitName(const UnitSettings& units) {
  return units.SpecificVolumeUnit == UnitOfSpecVolume::CubicFeetPerLb ? "lb/ft³" : "kg/m³";
}

std::string VapourPressureText(const AirState& state, const Preferences& preferences) {
  const UnitSettings& units = preferences.Units;
  const PressureUnitEntry* unit = FindPressureUnit(units.PressureUnit);
  // An unknown unit falls back to the first entry. The decimals are then picked by the unit's
  // position in PressureUnits, so both tables must keep the same order.
  if (unit == nullptr) unit = &PressureUnits.front();
  const double kPa = VapourPressureKPa(state.SH, units.PressurePa / 1000.0);
  return Localized(kPa / unit->KPaPerUnit,
                   VapourPressureDecimals[static_cast<size_t>(unit - PressureUnits.data())],
                   preferences);
}

std::string DensityText(const AirState& state, const Preferences& preferences) {
  const double density = MoistAirDensity(state.SH, state.SV);
  if (preferences.Units.SpecificVolumeUnit == UnitOfSpecVolume::CubicFeetPerLb) {
    // Density is the inverse of specific volume, so it is divided by the specific-volume factor
    // instead of multiplied.
    return Localized(density / unit_factors::CubicFeetPerPoundInCubicMetrePerKg, DensityDecimalsIP,
                     preferences);
  }
  return Localized(density, DensityDecimalsSI, preferences);
}

PointRow RowOf(const StatePoint& point, const Preferences& preferences) {
  // An entered point is solved alone: it has no chain problem, derived pair or arriving flow.
  return RowOf(SolvedPoint{SolvePoint(point, preferences), {}, {}, {}}, preferences);
}

PointRow RowOf(const SolvedPoint& point, const Preferences& preferences) {
  const Solution& solved = point.Result;
  PointRow row;
  row.Solved = solved.Solved;
  row.Reason = solved.Reason;
  row.Problem = point.Problem;
  // An unsolved row carries only its reasons; its texts and State stay empty.
  if (!solved.Solved) return row;
  row.State = solved.State;
  row.Texts = solved.Texts;
  row.VapourPressure = VapourPressureText(solved.State, preferences);
  row.Density = DensityText(solved.State, preferences);
  return row;
}

std::vector<std::string> QuantityHeaders(const std::vector<std::string>& boxTitles,
                                         const Preferences& preferences, std::string_view code) {
  const UnitSettings& units = preferences.Units;
  auto header = [](std::string_view title, std::string_view unit) {
    return TrimmedTitle(title) + " [" + std::string(unit) + "]";
  };
  std::vector<std::string> headers;
  for (const BoxInfo& info : BoxTable) {
    // `.at` throws if boxTitles has no title for a box in BoxTable.
    headers.push_back(header(boxTitles.at(IndexOf(info.Box)), UnitNameOf(info.Box, units)));
  }
  const PressureUnitEntry* pressure = FindPressureUnit(units.PressureUnit);
  headers.push_back(header(ProjectTextIn(ProjectTextId::VapourPressure, code),
                           pressure != nullptr ? pressure->Name : PressureUnits.front().Name));
  headers.push_back(header(ProjectTextIn(ProjectTextId::Density, code), DensityUnitName(units)));
  return headers;
}

std::string RowsAsTabText(const Project& project, const std::vector<size_t>& rows,
                          const std::vector<std::string>& headers, const Preferences& preferences,
                          std::string_view code) {
  std::string text(ProjectTextIn(ProjectTextId::Name, code));
  text += '\t';
  text += ProjectTextIn(ProjectTextId::Note, code);
  for (const std::string& header : headers) text += '\t' + header;
  text += '\n';
  // The whole project is solved, so derived points get their states. Each index must be valid for
  // both Points lists, or `.at` throws.
  const SolvedProject solved = SolveProject(project, preferences);
  for (const size_t index : rows) {
    const StatePoint& point = project.Points.at(index);
    const PointRow row = RowOf(solved.Points.at(index), preferences);
    text += OneCell(point.Name) + '\t' + OneCell(point.Note);
    if (row.Solved) {
      for (const std::string& cell : row.Texts) text += '\t' + cell;
      text += '\t' + row.VapourPressure + '\t' + row.Density;
    } else {
      // A point without a state gives one reason cell, so its line has fewer cells than the
      // header.
      text += '\t';
      text += WhyNot(row.Problem, row.Reason, code);
    }
    text += '\n';
  }
  return text;
}

}  // namespace vaporin
