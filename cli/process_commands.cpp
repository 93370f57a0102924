/*
 * Carries out the `mix` and `process` commands from the states given on the command line.
 * RunProcessCommand turns away batch, chart and project options, then passes "mix" to RunMix and
 * any other command to RunProcess. Both read each state string with ReadState, which splits it
 * into NAME=VALUE items, needs two different quantities and solves them under the preferences. A
 * state that does not solve is written to `err` by Reported, and the command returns ExitNoState.
 * A faulty command line throws UsageError instead; otherwise the result goes to `out` as text, CSV
 * or JSON.
 */
#include "cli/process_commands.h"

#include <charconv>
#include <cmath>

#include "cli/load_texts.h"
#include "cli/run.h"
#include "cli/state_output.h"
#include "processes/air_process.h"
#include "processes/mixing.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin::cli {

namespace {
// One state string as ReadState leaves it; Flow is set only for a state read with flow allowed,
// and then always.
struct GivenState {
  std::string Text;  // as given, for messages
  Solution Solved;
  std::optional<double> Flow;
};

// Items are split on commas and read in order; "flow" is handled before the quantity lookup, so it
// is never taken as a quantity name.
GivenState ReadState(const std::string& text, const Preferences& preferences, bool flowAllowed) {
  GivenState given{text, {}, std::nullopt};
  BoxTexts texts;
  std::vector<EditBox> boxes;
  size_t start = 0;
  // The loop runs while start equals the size too, so an empty text or a trailing comma yields an
  // empty item, which then fails as not NAME=VALUE.
  while (start <= text.size()) {
    // find gives npos after the last comma; clamping it to the size ends the item at the text's
    // end and moves start past it. For "db=20,rh=50": the comma at 5 gives "db=20" and start 6;
    // npos clamps to 11, giving "rh=50" and start 12, which ends the loop.
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    start = comma + 1;
    // Only the first '=' splits, so "db=1=2" has the value "1=2", which the number check rejects.
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      throw UsageError("'" + item + "' in '" + text + "' is not NAME=VALUE");
    }
    const std::string name = item.substr(0, equals);
    const std::string value = item.substr(equals + 1);
    if (name == "flow") {
      if (!flowAllowed) throw UsageError("'" + text + "': the process's flow is --flow F");
      if (given.Flow) throw UsageError("'" + text + "' gives flow twice; give it once");
      const std::optional<double> flow = ParseNumberText(value, ".");
      // NaN, infinite and negative flows are refused; a flow of zero passes.
      if (!flow || !std::isfinite(*flow) || *flow < 0) {
        throw UsageError("flow: '" + value + "' is not a flow of zero or more");
      }
      given.Flow = flow;
      continue;
    }
    const std::optional<EditBox> box = BoxNamed(name);
    if (!box) {
      throw UsageError("unknown quantity '" + name + "' (db, rh, vh, sh, dp, enh, wb or sv)");
    }
    if (!IsNumberText(value, ".")) throw UsageError(name + ": '" + value + "' is not a number");
    // A name given twice overwrites its text but is counted twice, so the pair check below rejects
    // it.
    TextOf(texts, *box) = value;
    boxes.push_back(*box);
  }
  if (boxes.size() != 2) {
    throw UsageError("'" + text + "' gives " + std::to_string(boxes.size()) +
                     " values; a state needs two");
  }
  // Two names for one quantity are turned away here, before solving, e.g. sh with dp.
  CheckPairOfQuantities(boxes[0], boxes[1], "'" + text + "'");
  if (flowAllowed && !given.Flow) throw UsageError("'" + text + "' needs flow=F");
  // Solving comes last; a state with no solution is returned, not thrown, so the caller can name
  // it on `err`.
  given.Solved = SolveTyped(texts, preferences);
  return given;
}

// True, with the reason written, when the state did not solve; a missing reason is reported as
// NoAirState.
bool Reported(const GivenState& state, std::ostream& err) {
  if (state.Solved.Solved) return false;
  err << "vaporin-calc: no state for " << state.Text << ": "
      << SourceText(state.Solved.Reason.value_or(TextId::NoAirState)) << '\n';
  return true;
}

SolvedState StateOf(const Solution& solved, const Preferences& preferences) {
  return {solved.Texts, ValuesOf(solved.State, preferences)};
}

// The state's JSON object without its line end.
std::string StateJson(const Solution& solved, const Preferences& preferences, Precision digits) {
  // The trailing line ends are removed so the object can sit inside the process's JSON object.
  std::string json =
      FormatState(StateOf(solved, preferences), preferences.Units, OutputFormat::Json, digits);
  while (!json.empty() && json.back() == '\n') json.pop_back();
  return json;
}

int RunMix(const Options& options, const Preferences& preferences, std::ostream& out,
           std::ostream& err) {
  // Two or more streams are read, and all of them are mixed.
  if (options.States.size() < 2) throw UsageError("mix needs two streams, STATE,flow=F each");
  if (options.Flow) throw UsageError("mix takes each stream's flow=F, not --flow");
  std::vector<Stream> streams;
  for (const std::string& text : options.States) {
    const GivenState given = ReadState(text, preferences, true);
    // The first unsolved stream ends the command; later streams are not read, so their usage
    // faults go unreported.
    if (Reported(given, err)) return ExitNoState;
    // Each given flow, in the --flow-unit, is turned into a dry-air mass flow using that stream's
    // own state.
    streams.push_back(
        {given.Solved.State, DryAirMassFlow({*given.Flow, options.FlowIn}, given.Solved.State)});
  }
  const Mixture mixture = Mix(streams, preferences);
  if (mixture.MassFlowKgPerS <= 0) throw UsageError("mix: the streams' flows add up to nothing");
  // A missing state with any reason other than NoAirState is reported as flows too large for a
  // number; NoAirState means the mixture lies past saturation.
  if (!mixture.State && mixture.Reason != TextId::NoAirState) {
    err << "vaporin-calc: the streams' flows add up to more than a number holds\n";
    return ExitNoState;
  }
  if (!mixture.State) {
    err << "vaporin-calc: the mixture has no state: it lies past saturation (fog)\n";
    return ExitNoState;
  }
  out << FormatState({TextsOf(*mixture.State, preferences), ValuesOf(*mixture.State, preferences)},
                     preferences.Units, options.Format, options.Digits);
  return 0;
}

int RunProcess(const Options& options, const Preferences& preferences, std::ostream& out,
               std::ostream& err) {
  // Exactly two states: the first is the start of the process and the second its end.
  if (options.States.size() != 2) throw UsageError("process needs two states, from and to");
  if (!options.Flow) throw UsageError("process needs --flow F");
  const std::optional<double> flow = ParseNumberText(*options.Flow, ".");
  if (!flow || !std::isfinite(*flow) || *flow < 0) {
    throw UsageError("--flow: '" + *options.Flow + "' is not a flow of zero or more");
  }
  const GivenState from = ReadState(options.States[0], preferences, false);
  const GivenState to = ReadState(options.States[1], preferences, false);
  // The or stops early, so when `from` fails, `to` is not reported even if it fails too.
  if (Reported(from, err) || Reported(to, err)) return ExitNoState;
  PsychroParams params = ParamsOf(preferences);
  // The dry-air mass flow comes from the volume flow at the `from` state.
  const ProcessLoads loads = LoadsOf(&params, from.Solved.State, to.Solved.State,
                                     DryAirMassFlow({*flow, options.FlowIn}, from.Solved.State));
  if (!LoadsAreFinite(loads)) {
    err << "vaporin-calc: the loads of this flow come to more than a number holds\n";
    return ExitNoState;
  }

  const UnitSettings& units = preferences.Units;
  const Precision digits = options.Digits;
  const LoadTexts t = TextsOfLoads(loads, options, units);
  switch (options.Format) {
    case OutputFormat::Json: {
      // SHR, ADP and bypass may be empty; they become a bare JSON null, while the other texts are
      // written unquoted as numbers.
      auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
      out << "{\"kind\":\"" << t.JsonKind << "\",\"mass_flow\":" << t.MassFlow
          << ",\"total\":" << t.Total << ",\"sensible\":" << t.Sensible
          << ",\"latent\":" << t.Latent << ",\"shr\":" << orNull(t.Shr) << ",\"water\":" << t.Water
          << ",\"adp\":" << orNull(t.Adp) << ",\"bypass\":" << orNull(t.Bypass)
          << ",\"from\":" << StateJson(from.Solved, preferences, digits)
          << ",\"to\":" << StateJson(to.Solved, preferences, digits)
          << ",\"units\":{\"mass_flow\":\"" << t.MassFlowUnit << "\",\"power\":\"" << t.PowerUnit
          << "\",\"water\":\"" << t.WaterUnit << "\"}}\n";
      break;
    }
    case OutputFormat::Csv: {
      std::string header = "kind,mass_flow,total,sensible,latent,shr,water,adp,bypass";
      std::string row = t.Kind + ',' + t.MassFlow + ',' + t.Total + ',' + t.Sensible + ',' +
                        t.Latent + ',' + t.Shr + ',' + t.Water + ',' + t.Adp + ',' + t.Bypass;
      // For each side, one column per BoxTable quantity, prefixed from_ or to_, is added to the
      // header and the row together, so they stay aligned.
      for (const auto& [side, state] : {std::pair{"from_", &from}, std::pair{"to_", &to}}) {
        const SolvedState shown = StateOf(state->Solved, preferences);
        for (const BoxInfo& info : BoxTable) {
          header += ',' + std::string(side) + QuantityName(info.Box);
          row += ',' + CellText(shown, info.Box, digits);
        }
      }
      out << header << '\n' << row << '\n';
      break;
    }
    case OutputFormat::Text: {
      const std::string temperature(UnitNameOf(EditBox::DB, units));
      out << "Process              " << t.Kind << '\n'
          << "Dry-air mass flow    " << t.MassFlow << "  " << t.MassFlowUnit << '\n'
          << "Total heat           " << t.Total << "  " << t.PowerUnit << '\n'
          << "Sensible heat        " << t.Sensible << "  " << t.PowerUnit << '\n'
          << "Latent heat          " << t.Latent << "  " << t.PowerUnit << '\n'
          << "Sensible heat ratio  " << (t.Shr.empty() ? "none (no heat)" : t.Shr) << '\n'
          << "Water                " << t.Water << "  " << t.WaterUnit << '\n';
      // ADP and bypass lines appear only with an apparatus dew point; when the line misses
      // saturation, "none" is printed; otherwise neither line appears.
      if (loads.ApparatusDewPointC) {
        out << "Apparatus dew point  " << t.Adp << "  " << temperature << '\n'
            << "Bypass factor        " << t.Bypass << '\n';
      } else if (loads.AdpMissesSaturation) {
        out << "Apparatus dew point  none (the line does not meet saturation)\n";
      }
      out << "\nFrom\n"
          << FormatState(StateOf(from.Solved, preferences), units, OutputFormat::Text, digits)
          << "\nTo\n"
          << FormatState(StateOf(to.Solved, preferences), units, OutputFormat::Text, digits);
      break;
    }
  }
  return 0;
}
}  // namespace

int RunProcessCommand(const Options& options, const Preferences& preferences, std::ostream& out,
                      std::ostream& err) {
  // The states are the command's whole input, so these options are refused.
  if (options.Batch || options.ChartFile || options.ProjectFile) {
    throw UsageError(*options.Command + " takes no --batch, --chart or --project");
  }
  return *options.Command == "mix" ? RunMix(options, preferences, out, err)
                                   : RunProcess(options, preferences, out, err);
}

}  // namespace vaporin::cli
