/*
 * Prints a solved project's points, processes and chain totals as text, CSV or JSON, and derives
 * the chart's dots, lines and caption from the same solved data. PrintPoints writes the points,
 * then only when the project has processes, PrintProcesses and PrintChains. In JSON it writes the
 * brackets around those lists, so the output is one object, or a bare array when there are no
 * processes. Every printer reads solved.Points and solved.Processes at the same index as
 * project.Points and project.Processes, so `solved` must come from this project. CsvCell and
 * JsonString quote the names taken from the project.
 */
#include "cli/project_output.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "cli/load_texts.h"
#include "cli/state_output.h"
#include "project/air_system.h"
#include "project/project.h"
#include "units/number_text.h"

namespace vaporin::cli {

namespace {
// The last CSV column of points and processes: whether the row has a result.
constexpr std::string_view StatusOk = "ok";
constexpr std::string_view StatusNoState = "no-state";

// A CSV cell: quoted when it holds a comma, a quote, a line end or any other control
// character, which a reader then takes as part of the cell.
std::string CsvCell(const std::string& text) {
  const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and DEL count as control characters.
    return c == ',' || c == '"' || byte < 0x20 || byte == 0x7F;
  });
  if (plain) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside the cell is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char Hex[] = "0123456789abcdef";
          quoted += "\\u00";
          quoted += Hex[(c >> 4) & 0xF];
          quoted += Hex[c & 0xF];
        } else {
          quoted += c;
        }
    }
  }
  return quoted + '"';
}
}  // namespace

Project ReadProjectFile(const std::string& file, std::ostream& err) {
  ProjectRead read = ReadProject(file);
  if (!read.Project) throw UsageError("--project: cannot read " + file + ": " + read.Problem);
  // A newer format is only a warning on `err`; the project is still returned.
  if (WrittenByNewerVersion(*read.Project)) {
    err << ProgramName << ": --project: " << file
        << " was written by a newer Vaporin (format version " << read.Project->FormatVersion
        << "); what this version knows of it is read\n";
  }
  return std::move(*read.Project);
}

std::string ChainTotalsCaption(const SolvedProject& solved, const Preferences& preferences) {
  // The separator between chains: a middle dot between spaces.
  constexpr std::string_view Gap = " \u00b7 ";
  const std::string_view code = preferences.Units.LanguageCode;
  // A default Options carries only the load unit from the preferences into the totals' texts.
  Options options;
  options.PowerIn = preferences.Units.LoadUnit;
  std::string caption;
  for (const ChainTotals& chain : solved.Chains) {
    const TotalsTexts t = TextsOfTotals(chain, options, preferences.Units);
    std::string line = ChainName(chain, " \u2192 ");
    // Each total pairs its label, its raw value (to test for zero), its formatted text and its
    // unit.
    const std::tuple<SystemTextId, double, const std::string*, const std::string*> totals[] = {
        {SystemTextId::Heating, chain.HeatingKW, &t.Heating, &t.PowerUnit},
        {SystemTextId::CoolingSensible, chain.CoolingSensibleKW, &t.CoolingSensible, &t.PowerUnit},
        {SystemTextId::CoolingLatent, chain.CoolingLatentKW, &t.CoolingLatent, &t.PowerUnit},
        {SystemTextId::HumidifyingWater, chain.HumidifyingKgPerH, &t.Humidifying, &t.WaterUnit},
        {SystemTextId::Condensate, chain.CondensateKgPerH, &t.Condensate, &t.WaterUnit},
    };
    bool first = true;
    for (const auto& [text, value, number, unit] : totals) {
      // Zero totals are skipped; a chain whose totals are all zero shows only its name, with no
      // colon.
      if (value == 0.0) continue;
      line += first ? ": " : ", ";
      line += SystemTextIn(text, code);
      // The formatted number is localized with the preferences' separator.
      line += ' ' + LocalizeNumberText(*number, preferences.Separator) + ' ' + *unit;
      first = false;
    }
    if (!caption.empty()) caption += Gap;
    caption += line;
  }
  return caption;
}

std::vector<ChartMark> ChartPointsOf(const Project& project, const SolvedProject& solved) {
  std::vector<ChartMark> points;
  for (size_t i = 0; i < project.Points.size(); ++i) {
    const Solution& result = solved.Points[i].Result;
    // Points without a state get no dot; the dot sits at dry bulb and humidity ratio, labelled
    // with the shown name.
    if (result.Solved) {
      points.push_back({result.State.DB, result.State.SH, ShownName(project.Points[i].Name)});
    }
  }
  return points;
}

std::vector<PsychroChart::Segment> ChartSegmentsOf(const Project& project,
                                                   const SolvedProject& solved,
                                                   const Preferences& preferences) {
  std::unordered_map<std::string, ChartMark> marks;
  // emplace keeps the first mark when two points share a shown name.
  for (const ChartMark& mark : ChartPointsOf(project, solved)) marks.emplace(mark.Label, mark);
  // Looks up the shown form of a name, as the labels hold it; null when that point has no dot.
  auto markOf = [&marks](const std::string& name) -> const ChartMark* {
    const auto found = marks.find(ShownName(name));
    return found == marks.end() ? nullptr : &found->second;
  };
  Options options;
  options.PowerIn = preferences.Units.LoadUnit;
  std::vector<PsychroChart::Segment> segments;
  for (size_t i = 0; i < project.Processes.size(); ++i) {
    const ProjectProcess& process = project.Processes[i];
    const SolvedProcess& result = solved.Processes[i];
    if (!result.Solved()) continue;
    if (result.Mixing) {
      // The mixing line joins the two streams; the mixed point lies on it.
      const ChartMark* a = markOf(process.From[0]);
      const ChartMark* b = markOf(process.From[1]);
      if (a != nullptr && b != nullptr) segments.push_back({*a, *b, true, {}});
      continue;
    }
    const ChartMark* from = markOf(process.From[0]);
    const ChartMark* to = markOf(process.To);
    // A process is drawn only when both ends have dots and it has loads.
    if (from == nullptr || to == nullptr || !result.Loads) continue;
    // Labelled with its total heat, what an engineer reads off a process first.
    const LoadTexts t = TextsOfLoads(*result.Loads, options, preferences.Units);
    segments.push_back({*from, *to, false,
                        LocalizeNumberText(t.Total, preferences.Separator) + " " + t.PowerUnit});
  }
  return segments;
}

namespace {
constexpr std::string_view MixingKind = "mixing";
constexpr std::string_view English = "en";

std::string FromNames(const ProjectProcess& process, std::string_view joint) {
  std::string names;
  for (const std::string& name : process.From) {
    if (!names.empty()) names += joint;
    names += name;
  }
  return names;
}

// The processes after the points: a section of text, a second CSV table after a blank line, or
// the JSON objects of a "processes" list.
void PrintProcesses(const Project& project, const SolvedProject& solved, const Options& options,
                    const Preferences& preferences, std::ostream& out) {
  if (options.Format == OutputFormat::Text) out << "\nProcesses\n";
  if (options.Format == OutputFormat::Csv) {
    out << "\nfrom,to,kind,mass_flow,total,sensible,latent,shr,water,adp,bypass,status\n";
  }
  bool first = true;
  for (size_t i = 0; i < project.Processes.size(); ++i) {
    const ProjectProcess& process = project.Processes[i];
    const SolvedProcess& result = solved.Processes[i];
    // The reason is always in English, whatever the preferences' language.
    const std::string reason = WhyNot(result, English);
    LoadTexts t;
    if (result.Loads) t = TextsOfLoads(*result.Loads, options, preferences.Units);
    // A mixing has no loads, so only its kind and mass flow are kept; a missing mass flow prints
    // as 0.
    if (result.Mixing) {
      t = {};
      t.Kind = t.JsonKind = MixingKind;
      t.MassFlow = MassFlowText(result.MassFlowKgPerS.value_or(0.0), options, preferences.Units);
      // Formatting empty loads is used here only to get the mass-flow unit's text.
      t.MassFlowUnit = TextsOfLoads({}, options, preferences.Units).MassFlowUnit;
    }
    const bool ok = result.Solved();
    switch (options.Format) {
      case OutputFormat::Csv:
        // The stream names are joined with '+'; the names are quoted as needed, while the other
        // cells are number texts written as they are.
        out << CsvCell(FromNames(process, "+")) << ',' << CsvCell(process.To) << ',' << t.Kind
            << ',' << t.MassFlow << ',' << t.Total << ',' << t.Sensible << ',' << t.Latent << ','
            << t.Shr << ',' << t.Water << ',' << t.Adp << ',' << t.Bypass << ','
            << (ok ? StatusOk : StatusNoState) << '\n';
        break;
      case OutputFormat::Json: {
        auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
        // Every object except the first starts with a comma, and each starts on its own line.
        out << (first ? "" : ",") << "\n{\"from\":[";
        for (size_t k = 0; k < process.From.size(); ++k) {
          out << (k == 0 ? "" : ",") << JsonString(process.From[k]);
        }
        out << "],\"to\":" << JsonString(process.To);
        // An unsolved process closes its object after its reason; no kind or loads are written.
        if (!ok) {
          out << ",\"no_state\":" << JsonString(reason) << '}';
          break;
        }
        out << ",\"kind\":\"" << t.JsonKind << "\",\"mass_flow\":" << t.MassFlow;
        // carried is written only when true.
        if (result.Carried) out << ",\"carried\":true";
        // A mixing's object stops at its mass flow.
        if (!result.Mixing) {
          out << ",\"total\":" << t.Total << ",\"sensible\":" << t.Sensible
              << ",\"latent\":" << t.Latent << ",\"shr\":" << orNull(t.Shr)
              << ",\"water\":" << t.Water << ",\"adp\":" << orNull(t.Adp)
              << ",\"bypass\":" << orNull(t.Bypass);
        }
        out << '}';
        break;
      }
      case OutputFormat::Text:
        out << ShownName(FromNames(process, " + ")) << " -> " << ShownName(process.To) << ": ";
        if (!ok) {
          out << "no state: " << reason << '\n';
          break;
        }
        out << t.Kind << ", " << t.MassFlow << ' ' << t.MassFlowUnit;
        if (result.Carried) out << " (carried)";
        if (!result.Mixing) {
          out << ", total " << t.Total << ' ' << t.PowerUnit << ", sensible " << t.Sensible << ' '
              << t.PowerUnit << ", latent " << t.Latent << ' ' << t.PowerUnit;
          if (!t.Shr.empty()) out << ", SHR " << t.Shr;
          out << ", water " << t.Water << ' ' << t.WaterUnit;
          if (!t.Adp.empty()) {
            out << ", ADP " << t.Adp << ' ' << UnitNameOf(EditBox::DB, preferences.Units)
                << ", bypass factor " << t.Bypass;
          }
        }
        out << '\n';
        break;
    }
    first = false;
  }
}

// Each chain's totals after its processes: a section of text, a third CSV table, or the JSON
// objects of a "chains" list.
void PrintChains(const SolvedProject& solved, const Options& options,
                 const Preferences& preferences, std::ostream& out) {
  if (options.Format == OutputFormat::Text) out << "\nTotals\n";
  if (options.Format == OutputFormat::Csv) {
    out << "\nchain,processes,heating,cooling_sensible,cooling_latent,humidifying_water,"
           "condensate,left_out\n";
  }
  bool first = true;
  for (const ChainTotals& chain : solved.Chains) {
    const TotalsTexts t = TextsOfTotals(chain, options, preferences.Units);
    const std::string name = ChainName(chain, " -> ");
    switch (options.Format) {
      case OutputFormat::Csv: {
        std::string indices;
        // The chain's process indices fill one cell, separated by spaces.
        for (const size_t q : chain.Processes) {
          indices += (indices.empty() ? "" : " ") + std::to_string(q);
        }
        out << CsvCell(name) << ',' << indices << ',' << t.Heating << ',' << t.CoolingSensible
            << ',' << t.CoolingLatent << ',' << t.Humidifying << ',' << t.Condensate << ','
            << chain.LeftOut << '\n';
        break;
      }
      case OutputFormat::Json: {
        auto names = [](const std::vector<std::string>& list) {
          std::string text = "[";
          for (size_t k = 0; k < list.size(); ++k)
            text += (k == 0 ? "" : ",") + JsonString(list[k]);
          return text + ']';
        };
        out << (first ? "" : ",") << "\n{\"from\":" << names(chain.Starts)
            << ",\"to\":" << names(chain.Ends) << ",\"processes\":[";
        for (size_t k = 0; k < chain.Processes.size(); ++k) {
          out << (k == 0 ? "" : ",") << chain.Processes[k];
        }
        out << "],\"heating\":" << t.Heating << ",\"cooling_sensible\":" << t.CoolingSensible
            << ",\"cooling_latent\":" << t.CoolingLatent
            << ",\"humidifying_water\":" << t.Humidifying << ",\"condensate\":" << t.Condensate
            << ",\"left_out\":" << chain.LeftOut << '}';
        break;
      }
      case OutputFormat::Text:
        out << name << ": heating " << t.Heating << ' ' << t.PowerUnit << ", cooling "
            << t.CoolingSensible << ' ' << t.PowerUnit << " sensible and " << t.CoolingLatent << ' '
            << t.PowerUnit << " latent, humidifying water " << t.Humidifying << ' ' << t.WaterUnit
            << ", condensate " << t.Condensate << ' ' << t.WaterUnit;
        // The count of left-out processes is shown only when some were left out.
        if (chain.LeftOut > 0) out << " (" << chain.LeftOut << " without a result left out)";
        out << '\n';
        break;
    }
    first = false;
  }
}
}  // namespace

void PrintPoints(const Project& project, const SolvedProject& solved, const Options& options,
                 const Preferences& preferences, std::ostream& out) {
  const Precision digits = options.Digits;
  // A project with processes is an object of lists in JSON; one without stays the list of its
  // points, as it has always been printed.
  const bool processes = !project.Processes.empty();
  // The header's columns follow BoxTable, as each row below does.
  if (options.Format == OutputFormat::Csv) out << "name," << QuantityNamesCsv() << ",status\n";
  if (options.Format == OutputFormat::Json) out << (processes ? "{\"points\":[" : "[");
  bool first = true;
  for (size_t i = 0; i < project.Points.size(); ++i) {
    const StatePoint& point = project.Points[i];
    const Solution& result = solved.Points[i].Result;
    // Built for every point but used only when the point solved.
    const SolvedState state{result.Texts, ValuesOf(result.State, preferences)};
    const std::string reason = WhyNot(solved.Points[i], English);
    switch (options.Format) {
      case OutputFormat::Csv: {
        std::string line = CsvCell(point.Name);
        for (const BoxInfo& info : BoxTable) {
          line += ',';
          // An unsolved point keeps its empty cells, so every row has as many columns as the
          // header.
          if (result.Solved) AppendCellText(line, state, info.Box, digits);
        }
        line += ',';
        line += result.Solved ? StatusOk : StatusNoState;
        out << line << '\n';
        break;
      }
      case OutputFormat::Json: {
        out << (first ? "" : ",") << "\n{\"name\":" << JsonString(point.Name);
        if (result.Solved) {
          // The state as one state is written, its opening brace replaced by the name's comma.
          const std::string one = FormatState(state, preferences.Units, OutputFormat::Json, digits);
          // With the state written as an object followed by one line end, cutting the first and
          // last characters leaves its members and its closing brace, which then closes the
          // point's object.
          out << ',' << one.substr(1, one.size() - 2);
        } else {
          // An unsolved point closes its own object after its reason.
          out << ",\"no_state\":" << JsonString(reason) << '}';
        }
        break;
      }
      case OutputFormat::Text:
        // Points are separated by a blank line.
        out << (first ? "" : "\n") << ShownName(point.Name) << '\n';
        if (result.Solved) {
          out << FormatState(state, preferences.Units, OutputFormat::Text, digits);
        } else {
          out << "no state: " << reason << '\n';
        }
        break;
    }
    first = false;
  }
  if (options.Format == OutputFormat::Json) out << "\n]";
  // Processes and chains are printed only when the project has processes, matching the object
  // opened above.
  if (processes) {
    if (options.Format == OutputFormat::Json) out << ",\"processes\":[";
    PrintProcesses(project, solved, options, preferences, out);
    if (options.Format == OutputFormat::Json) out << "\n],\"chains\":[";
    PrintChains(solved, options, preferences, out);
    if (options.Format == OutputFormat::Json) out << "\n]}";
  }
  if (options.Format == OutputFormat::Json) out << '\n';
}

void PrintPoints(const Project& project, const Options& options, const Preferences& preferences,
                 std::ostream& out) {
  // The solved project is made from this same project, so the indices match.
  PrintPoints(project, SolveProject(project, preferences), options, preferences, out);
}

}  // namespace vaporin::cli
