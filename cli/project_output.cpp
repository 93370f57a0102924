#include "cli/project_output.h"

#include "cli/load_texts.h"
#include "cli/state_output.h"
#include "project/project.h"

namespace vaporin::cli {

namespace {
constexpr std::string_view StatusOk = "ok";
constexpr std::string_view StatusNoState = "no-state";

// A CSV cell: quoted when it holds a comma, a quote or a line end.
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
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

Project ReadProjectFile(const std::string& file) {
  ProjectRead read = ReadProject(file);
  if (!read.Project) throw UsageError("--project: cannot read " + file + ": " + read.Problem);
  return std::move(*read.Project);
}

std::vector<ChartMark> ChartPointsOf(const Project& project, const Preferences& preferences) {
  std::vector<ChartMark> points;
  for (const StatePoint& point : project.Points) {
    const Solution solved = SolvePoint(point, preferences);
    if (solved.Solved) points.push_back({solved.State.DB, solved.State.SH, point.Name});
  }
  return points;
}

namespace {
constexpr std::string_view MixingKind = "mixing";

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
void PrintProcesses(const Project& project, const Options& options, const Preferences& preferences,
                    std::ostream& out) {
  if (options.Format == OutputFormat::Text) out << "\nProcesses\n";
  if (options.Format == OutputFormat::Csv) {
    out << "\nfrom,to,kind,mass_flow,total,sensible,latent,shr,water,adp,bypass,status\n";
  }
  bool first = true;
  for (const ProjectProcess& process : project.Processes) {
    const SolvedProcess solved = SolveProcess(project, process, preferences);
    const std::string reason(SourceText(solved.Reason.value_or(TextId::NoAirState)));
    LoadTexts t;
    if (solved.Loads) t = TextsOfLoads(*solved.Loads, options, preferences.Units);
    if (solved.Mixing) {
      ProcessLoads none{};
      none.MassFlowKgPerS = solved.Mixed ? solved.Mixed->MassFlowKgPerS : 0.0;
      const LoadTexts flow = TextsOfLoads(none, options, preferences.Units);
      t = {};
      t.Kind = t.JsonKind = MixingKind;
      t.MassFlow = flow.MassFlow;
      t.MassFlowUnit = flow.MassFlowUnit;
    }
    const bool ok = !solved.Reason;
    switch (options.Format) {
      case OutputFormat::Csv:
        out << CsvCell(FromNames(process, "+")) << ',' << CsvCell(process.To) << ',' << t.Kind
            << ',' << t.MassFlow << ',' << t.Total << ',' << t.Sensible << ',' << t.Latent << ','
            << t.Shr << ',' << t.Water << ',' << t.Adp << ',' << t.Bypass << ','
            << (ok ? StatusOk : StatusNoState) << '\n';
        break;
      case OutputFormat::Json: {
        auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
        out << (first ? "" : ",") << "\n{\"from\":[";
        for (size_t i = 0; i < process.From.size(); ++i) {
          out << (i == 0 ? "" : ",") << JsonString(process.From[i]);
        }
        out << "],\"to\":" << JsonString(process.To);
        if (!ok) {
          out << ",\"no_state\":" << JsonString(reason) << '}';
          break;
        }
        out << ",\"kind\":\"" << t.JsonKind << "\",\"mass_flow\":" << t.MassFlow;
        if (!solved.Mixing) {
          out << ",\"total\":" << t.Total << ",\"sensible\":" << t.Sensible
              << ",\"latent\":" << t.Latent << ",\"shr\":" << orNull(t.Shr)
              << ",\"water\":" << t.Water << ",\"adp\":" << orNull(t.Adp)
              << ",\"bypass\":" << orNull(t.Bypass);
        }
        out << '}';
        break;
      }
      case OutputFormat::Text:
        out << FromNames(process, " + ") << " -> " << process.To << ": ";
        if (!ok) {
          out << "no state: " << reason << '\n';
          break;
        }
        out << t.Kind << ", " << t.MassFlow << ' ' << t.MassFlowUnit;
        if (!solved.Mixing) {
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
}  // namespace

void PrintPoints(const Project& project, const Options& options, const Preferences& preferences,
                 std::ostream& out) {
  const Precision digits = options.Digits;
  // A project with processes is an object of two lists in JSON; one without stays the list of
  // its points, as it has always been printed.
  const bool processes = !project.Processes.empty();
  if (options.Format == OutputFormat::Csv) out << "name," << QuantityNamesCsv() << ",status\n";
  if (options.Format == OutputFormat::Json) out << (processes ? "{\"points\":[" : "[");
  bool first = true;
  for (const StatePoint& point : project.Points) {
    const Solution solved = SolvePoint(point, preferences);
    const SolvedState state{solved.Texts, ValuesOf(solved.State, preferences)};
    const std::string reason(SourceText(solved.Reason.value_or(TextId::NoAirState)));
    switch (options.Format) {
      case OutputFormat::Csv: {
        std::string line = CsvCell(point.Name);
        for (const BoxInfo& info : BoxTable) {
          line += ',';
          if (solved.Solved) AppendCellText(line, state, info.Box, digits);
        }
        line += ',';
        line += solved.Solved ? StatusOk : StatusNoState;
        out << line << '\n';
        break;
      }
      case OutputFormat::Json: {
        out << (first ? "" : ",") << "\n{\"name\":" << JsonString(point.Name);
        if (solved.Solved) {
          // The state as one state is written, its opening brace replaced by the name's comma.
          const std::string one = FormatState(state, preferences.Units, OutputFormat::Json, digits);
          out << ',' << one.substr(1, one.size() - 2);
        } else {
          out << ",\"no_state\":" << JsonString(reason) << '}';
        }
        break;
      }
      case OutputFormat::Text:
        out << (first ? "" : "\n") << point.Name << '\n';
        if (solved.Solved) {
          out << FormatState(state, preferences.Units, OutputFormat::Text, digits);
        } else {
          out << "no state: " << reason << '\n';
        }
        break;
    }
    first = false;
  }
  if (options.Format == OutputFormat::Json) out << "\n]";
  if (processes) {
    if (options.Format == OutputFormat::Json) out << ",\"processes\":[";
    PrintProcesses(project, options, preferences, out);
    if (options.Format == OutputFormat::Json) out << "\n]}";
  }
  if (options.Format == OutputFormat::Json) out << '\n';
}

}  // namespace vaporin::cli
