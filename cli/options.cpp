/*
 * Parses vaporin-calc's command line into Options and lays its unit options over saved settings.
 * ParseCommandLine walks the arguments once. Bare flags set booleans, and --NAME=VALUE or --NAME
 * VALUE go to a table of setters. A first "mix" or "process" seen before any quantity makes each
 * later plain word a state; until then, plain words must be NAME=VALUE quantities. Bad input
 * throws UsageError naming the option and what it accepts. Pressure from --pressure or --altitude
 * is range-checked and stored as whole pascals.
 */
#include "cli/options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>

#include "chart/chart_svg.h"
#include "cli/unit_options.h"
#include "units/number_text.h"
#include "units/pressure.h"

namespace vaporin::cli {

namespace {
constexpr double PascalsPerKPa = 1000.0;

struct PressureSuffix {
  std::string_view Name;
  double KPaPerUnit;
};

// The pressure units of the window's list, and two more that weather reports use.
std::vector<PressureSuffix> PressureSuffixes() {
  std::vector<PressureSuffix> suffixes;
  for (const PressureUnitEntry& unit : PressureUnits)
    suffixes.push_back({unit.Name, unit.KPaPerUnit});
  suffixes.push_back({"hPa", 0.1});
  suffixes.push_back({"Pa", 0.001});
  return suffixes;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal also compares lengths, so "db" never matches "dbx". The cast to
  // unsigned char keeps std::tolower defined for bytes above 127.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The number at the front of "VALUE[unit]" and the unit after it.
std::pair<double, std::string_view> NumberAndSuffix(std::string_view text, std::string_view what) {
  // Digits, signs, points and exponent letters all count as the number; the first other character
  // starts the unit. So "101.3kPa" gives 101.3 and "kPa".
  const size_t end = text.find_first_not_of("0123456789+-.eE");
  std::string_view number = text.substr(0, end);
  std::string_view suffix = end == std::string_view::npos ? std::string_view() : text.substr(end);
  // An exponent letter without digits after it belongs to the unit ("5e" is never a number).
  while (!number.empty() && (number.back() == 'e' || number.back() == 'E')) {
    number.remove_suffix(1);
    // The unit is cut again at the trimmed length, so "12E" gives the number "12" and the unit
    // "E", later refused as unknown.
    suffix = text.substr(number.size());
  }
  // A text with no number at its front, such as "kPa", leaves an empty number, which is refused
  // here.
  const std::optional<double> value =
      IsNumberText(number, ".") ? ParseNumberText(number, ".") : std::nullopt;
  if (!value) throw UsageError(std::string(what) + ": '" + std::string(text) + "' is not a number");
  return {*value, suffix};
}

// The range test is IsAcceptedPressure's, and the message quotes it as 40 to 120 kPa. Accepted
// values are rounded to the nearest pascal: 101.3255 kPa gives 101326 Pa.
int32_t AcceptedPascals(double pascals, std::string_view what, std::string_view text) {
  if (!IsAcceptedPressure(pascals)) {
    throw UsageError(std::string(what) + ": '" + std::string(text) +
                     "' lies outside 40 to 120 kPa");
  }
  return static_cast<int32_t>(std::lround(pascals));
}

// The value is matched against the table's spellings. On failure, the message lists every choice.
template <typename Unit, size_t N>
Unit UnitOption(const std::array<UnitEntry<Unit>, N>& table, std::string_view option,
                std::string_view value) {
  if (const std::optional<Unit> unit = UnitSpelled(table, value)) return *unit;
  throw UsageError(std::string(option) + ": '" + std::string(value) + "' is none of " +
                   Choices(table));
}
}  // namespace

// The match ignores case, so "DB" and "db" name the same box. Returns nullopt when no name
// matches.
std::optional<EditBox> BoxNamed(std::string_view name) {
  for (const BoxInfo& info : BoxTable) {
    if (EqualsIgnoringCase(info.Name, name)) return info.Box;
  }
  return std::nullopt;
}

void CheckPairOfQuantities(EditBox first, EditBox second, const std::string& names) {
  // Two boxes of one quantity would fix a single property twice, leaving the state open. `names`
  // is the wording used in the message.
  if (InfoOf(first).Quantity == InfoOf(second).Quantity) {
    throw UsageError(names + " name one quantity; give two different ones");
  }
}

int32_t ParsePressureOption(std::string_view text) {
  const auto [value, suffix] = NumberAndSuffix(text, "--pressure");
  // A bare number is read as kPa: "101.325" gives 101325 Pa, and "1013.25hPa" gives 1013.25 × 0.1
  // × 1000 = 101325 Pa.
  if (suffix.empty()) return AcceptedPascals(value * PascalsPerKPa, "--pressure", text);
  for (const PressureSuffix& unit : PressureSuffixes()) {
    // Units are matched with exact case, so "kpa" is unknown.
    if (unit.Name == suffix) {
      return AcceptedPascals(value * unit.KPaPerUnit * PascalsPerKPa, "--pressure", text);
    }
  }
  throw UsageError("--pressure: unknown unit '" + std::string(suffix) +
                   "' (kPa, hPa, Pa, mmHg, inHg or psi)");
}

int32_t ParseAltitudeOption(std::string_view text) {
  const auto [value, suffix] = NumberAndSuffix(text, "--altitude");
  // Plain or "m" is metres, and "ft" is converted to metres. The pressure at that height must pass
  // the same range test, and a failure names --altitude.
  double metres = value;
  if (suffix == "ft") {
    metres = value * MetresPerFoot;
  } else if (!suffix.empty() && suffix != "m") {
    throw UsageError("--altitude: unknown unit '" + std::string(suffix) + "' (m or ft)");
  }
  return AcceptedPascals(PressureFromAltitudeKPa(metres) * PascalsPerKPa, "--altitude", text);
}

Options ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  // Both options write PressurePa. This flag tells the two setters which one wrote it, so either
  // order of the pair is refused.
  bool pressureFromAltitude = false;
  using Setter = std::function<void(std::string_view)>;
  // Each setter captures `options` by reference and parses its value at once. Names are looked up
  // by a linear scan.
  const std::pair<std::string_view, Setter> valued[] = {
      {"--temperature",
       [&](std::string_view v) {
         options.Temperature = UnitOption(TemperatureUnits, "--temperature", v);
       }},
      {"--abs-humidity",
       [&](std::string_view v) {
         options.AbsHumidity = UnitOption(AbsHumidityUnits, "--abs-humidity", v);
       }},
      {"--humidity-ratio",
       [&](std::string_view v) {
         options.SpecHumidity = UnitOption(SpecHumidityUnits, "--humidity-ratio", v);
       }},
      {"--enthalpy",
       [&](std::string_view v) { options.Enthalpy = UnitOption(EnthalpyUnits, "--enthalpy", v); }},
      {"--volume",
       [&](std::string_view v) {
         options.SpecVolume = UnitOption(SpecVolumeUnits, "--volume", v);
       }},
      {"--pressure",
       [&](std::string_view v) {
         if (pressureFromAltitude) throw UsageError("give --pressure or --altitude, not both");
         options.PressurePa = ParsePressureOption(v);
       }},
      {"--altitude",
       [&](std::string_view v) {
         if (options.PressurePa && !pressureFromAltitude) {
           throw UsageError("give --pressure or --altitude, not both");
         }
         pressureFromAltitude = true;
         options.PressurePa = ParseAltitudeOption(v);
       }},
      {"--chart",
       [&](std::string_view v) {
         // The file type is judged from the name's extension alone.
         if (!ChartFileTypeOf(v)) {
           throw UsageError("--chart: '" + std::string(v) +
                            "' ends in none of .svg, .png and .pdf");
         }
         options.ChartFile = std::string(v);
       }},
      {"--chart-lines",
       [&](std::string_view v) {
         options.ChartLines = ChartFamilies::Parse(v);
         if (!options.ChartLines) {
           throw UsageError("--chart-lines: '" + std::string(v) +
                            "' is not a list of rh, wb, enh, sv, dp and grid (or all, none)");
         }
       }},
      {"--size",
       [&](std::string_view v) {
         options.ChartSizePx = ParseChartSize(v);
         if (!options.ChartSizePx) {
           throw UsageError("--size: '" + std::string(v) + "' is not WIDTHxHEIGHT in pixels from " +
                            ChartSizeText(MinChartSize) + " to " + ChartSizeText(MaxChartSize));
         }
       }},
      {"--project", [&](std::string_view v) { options.ProjectFile = std::string(v); }},
      {"--flow", [&](std::string_view v) { options.Flow = std::string(v); }},
      {"--flow-unit",
       [&](std::string_view v) {
         const FlowUnitEntry* unit = FindFlowUnit(v);
         if (unit == nullptr) {
           throw UsageError("--flow-unit: unknown unit '" + std::string(v) +
                            "' (m3/h, m3/s, L/s, cfm, kg/s, kg/h or lb/h)");
         }
         options.FlowIn = unit->Id;
       }},
      {"--power-unit",
       [&](std::string_view v) {
         const PowerUnitEntry* unit = FindPowerUnit(v);
         if (unit == nullptr) {
           throw UsageError("--power-unit: unknown unit '" + std::string(v) +
                            "' (kW, W, Btu/h, ton or kcal/h)");
         }
         options.PowerIn = unit->Id;
       }},
      {"--format",
       [&](std::string_view v) {
         if (v == "text") {
           options.Format = OutputFormat::Text;
         } else if (v == "csv") {
           options.Format = OutputFormat::Csv;
         } else if (v == "json") {
           options.Format = OutputFormat::Json;
         } else {
           throw UsageError("--format: '" + std::string(v) + "' is none of text|csv|json");
         }
       }},
      {"--precision",
       [&](std::string_view v) {
         if (v == "display") {
           options.Digits = Precision::Display;
         } else if (v == "full") {
           options.Digits = Precision::Full;
         } else {
           throw UsageError("--precision: '" + std::string(v) + "' is none of display|full");
         }
       }},
  };

  // Holds the table's own names, which are string literals and so outlive every argument.
  std::set<std::string_view> given;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // These flags are accepted anywhere, even after the command and its states.
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
      continue;
    }
    if (argument == "--version") {
      options.Version = true;
      continue;
    }
    if (argument == "--batch") {
      options.Batch = true;
      continue;
    }
    if (argument == "--settings") {
      options.FromSettings = true;
      continue;
    }
    if (argument == "--caption" || argument == "--no-caption") {
      // Whichever of --caption and --no-caption comes last decides; these two are not checked for
      // repeats.
      options.ChartCaption = argument == "--caption";
      continue;
    }
    // Any other word starting with "--" must be in the table; a lone "--" is reported as an
    // unknown option.
    if (argument.substr(0, 2) == "--") {
      const size_t equals = argument.find('=');
      const std::string_view name = argument.substr(0, equals);
      const auto option = std::find_if(std::begin(valued), std::end(valued),
                                       [&](const auto& entry) { return entry.first == name; });
      if (option == std::end(valued)) {
        throw UsageError("unknown option '" + std::string(name) + "' (see --help)");
      }
      // A repeated option would leave one of its values unused, as a repeated quantity would.
      if (!given.insert(option->first).second) {
        throw UsageError(std::string(name) + " is given twice; give it once");
      }
      if (equals != std::string_view::npos) {
        option->second(argument.substr(equals + 1));
      } else if (i + 1 < arguments.size()) {
        option->second(arguments[++i]);
      } else {
        throw UsageError(std::string(name) + " needs a value");
      }
      continue;
    }
    // Once a command is set, every later plain word, NAME=VALUE included, is kept unparsed as a
    // state text.
    if (options.Command) {
      options.States.emplace_back(argument);
      continue;
    }
    // A command word counts only before any quantity; after "db=20", "mix" fails as not
    // NAME=VALUE.
    if ((argument == "mix" || argument == "process") && options.Values.empty()) {
      options.Command = std::string(argument);
      continue;
    }
    // The split is at the first '=', so the value itself may contain '='.
    const size_t equals = argument.find('=');
    if (equals == std::string_view::npos) {
      throw UsageError("'" + std::string(argument) + "' is neither an option nor NAME=VALUE");
    }
    const std::optional<EditBox> box = BoxNamed(argument.substr(0, equals));
    if (!box) {
      throw UsageError("unknown quantity '" + std::string(argument.substr(0, equals)) +
                       "' (db, rh, vh, sh, dp, enh, wb or sv)");
    }
    // Quantities keep their order and their value as text, to be parsed later.
    options.Values.emplace_back(*box, std::string(argument.substr(equals + 1)));
  }
  return options;
}

// `base` is taken by value, and only the options given replace its fields. PressurePa may hold a
// pressure that came from --altitude.
UnitSettings ApplyUnitOptions(const Options& options, UnitSettings base) {
  if (options.Temperature) base.TemperatureUnit = *options.Temperature;
  if (options.AbsHumidity) base.AbsoluteHumidityUnit = *options.AbsHumidity;
  if (options.SpecHumidity) base.SpecificHumidityUnit = *options.SpecHumidity;
  if (options.Enthalpy) base.EnthalpyUnit = *options.Enthalpy;
  if (options.SpecVolume) base.SpecificVolumeUnit = *options.SpecVolume;
  if (options.PressurePa) base.PressurePa = *options.PressurePa;
  return base;
}

}  // namespace vaporin::cli
