#include "cli/process_commands.h"

#include <charconv>
#include <cmath>

#include "cli/run.h"
#include "cli/state_output.h"
#include "processes/air_process.h"
#include "processes/mixing.h"
#include "units/number_text.h"
#include "units/unit_conversions.h"

namespace vaporin::cli {

namespace {
// Decimals shown, as the boxes show theirs: a mass flow to a tenth of a gram per second (or a
// pound per hour), a ratio of loads to a thousandth.
constexpr int MassFlowDecimalsSI = 4;
constexpr int MassFlowDecimalsIP = 1;
constexpr int WaterDecimals = 3;
constexpr int RatioDecimals = 3;
constexpr int TemperatureDecimals = 2;
constexpr double KgPerSecondInLbPerHour =
    flow_factors::SecondsPerHour / flow_factors::KilogramsPerPound;

struct GivenState {
  std::string Text;  // as given, for messages
  Solution Solved;
  std::optional<double> Flow;
};

GivenState ReadState(const std::string& text, const Preferences& preferences, bool flowAllowed) {
  GivenState given{text, {}, std::nullopt};
  BoxTexts texts;
  std::vector<EditBox> boxes;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    start = comma + 1;
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      throw UsageError("'" + item + "' in '" + text + "' is not NAME=VALUE");
    }
    const std::string name = item.substr(0, equals);
    const std::string value = item.substr(equals + 1);
    if (name == "flow") {
      if (!flowAllowed) throw UsageError("'" + text + "': the process's flow is --flow F");
      const std::optional<double> flow = ParseNumberText(value, ".");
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
    TextOf(texts, *box) = value;
    boxes.push_back(*box);
  }
  if (boxes.size() != 2) {
    throw UsageError("'" + text + "' gives " + std::to_string(boxes.size()) +
                     " values; a state needs two");
  }
  CheckPairOfQuantities(boxes[0], boxes[1], "'" + text + "'");
  if (flowAllowed && !given.Flow) throw UsageError("'" + text + "' needs flow=F");
  given.Solved = SolveTyped(texts, preferences);
  return given;
}

bool Reported(const GivenState& state, std::ostream& err) {
  if (state.Solved.Solved) return false;
  err << "vaporin-calc: no state for " << state.Text << ": "
      << SourceText(state.Solved.Reason.value_or(TextId::NoAirState)) << '\n';
  return true;
}

std::string Number(double value, int decimals, Precision digits) {
  if (digits == Precision::Full) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
  }
  // No "-0.000" for a load that rounds to nothing.
  std::string text = FormatFixed(value, decimals);
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

SolvedState StateOf(const Solution& solved, const Preferences& preferences) {
  return {solved.Texts, ValuesOf(solved.State, preferences)};
}

// The state's JSON object without its line end.
std::string StateJson(const Solution& solved, const Preferences& preferences, Precision digits) {
  std::string json =
      FormatState(StateOf(solved, preferences), preferences.Units, OutputFormat::Json, digits);
  while (!json.empty() && json.back() == '\n') json.pop_back();
  return json;
}

int RunMix(const Options& options, const Preferences& preferences, std::ostream& out,
           std::ostream& err) {
  if (options.States.size() < 2) throw UsageError("mix needs two streams, STATE,flow=F each");
  if (options.Flow) throw UsageError("mix takes each stream's flow=F, not --flow");
  std::vector<Stream> streams;
  for (const std::string& text : options.States) {
    const GivenState given = ReadState(text, preferences, true);
    if (Reported(given, err)) return ExitNoState;
    streams.push_back(
        {given.Solved.State, DryAirMassFlow({*given.Flow, options.FlowIn}, given.Solved.State)});
  }
  const Mixture mixture = Mix(streams, preferences);
  if (mixture.MassFlowKgPerS <= 0) throw UsageError("mix: the streams' flows add up to nothing");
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
  if (options.States.size() != 2) throw UsageError("process needs two states, from and to");
  if (!options.Flow) throw UsageError("process needs --flow F");
  const std::optional<double> flow = ParseNumberText(*options.Flow, ".");
  if (!flow || !std::isfinite(*flow) || *flow < 0) {
    throw UsageError("--flow: '" + *options.Flow + "' is not a flow of zero or more");
  }
  const GivenState from = ReadState(options.States[0], preferences, false);
  const GivenState to = ReadState(options.States[1], preferences, false);
  if (Reported(from, err) || Reported(to, err)) return ExitNoState;
  PsychroParams params = ParamsOf(preferences);
  const ProcessLoads loads = LoadsOf(&params, from.Solved.State, to.Solved.State,
                                     DryAirMassFlow({*flow, options.FlowIn}, from.Solved.State));

  const UnitSettings& units = preferences.Units;
  const bool ip = units.TemperatureUnit == UnitOfTemperature::Fahrenheit;
  const Precision digits = options.Digits;
  const PowerUnitEntry& power = EntryOf(options.PowerIn);
  const WaterUnitEntry& water = EntryOf(ip ? WaterUnit::LbPerHour : WaterUnit::KgPerHour);
  auto powerText = [&](double kW) {
    return Number(kW / power.KilowattsPerUnit, power.Decimals, digits);
  };
  const std::string mass =
      ip ? Number(loads.MassFlowKgPerS * KgPerSecondInLbPerHour, MassFlowDecimalsIP, digits)
         : Number(loads.MassFlowKgPerS, MassFlowDecimalsSI, digits);
  const std::string massUnit = ip ? "lb/h" : "kg/s";
  const std::string shr = loads.SensibleHeatRatio
                              ? Number(*loads.SensibleHeatRatio, RatioDecimals, digits)
                              : std::string();
  const std::string waterText =
      Number(loads.WaterKgPerH / water.KgPerHourPerUnit, WaterDecimals, digits);
  const std::string adp =
      loads.ApparatusDewPointC
          ? Number(TemperatureToDisplay(*loads.ApparatusDewPointC, units.TemperatureUnit),
                   TemperatureDecimals, digits)
          : std::string();
  const std::string bypass =
      loads.BypassFactor ? Number(*loads.BypassFactor, RatioDecimals, digits) : std::string();
  const std::string kind(EntryOf(loads.Kind).Name);

  switch (options.Format) {
    case OutputFormat::Json: {
      auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
      out << "{\"kind\":\"" << EntryOf(loads.Kind).JsonName << "\",\"mass_flow\":" << mass
          << ",\"total\":" << powerText(loads.TotalKW)
          << ",\"sensible\":" << powerText(loads.SensibleKW)
          << ",\"latent\":" << powerText(loads.LatentKW) << ",\"shr\":" << orNull(shr)
          << ",\"water\":" << waterText << ",\"adp\":" << orNull(adp)
          << ",\"bypass\":" << orNull(bypass)
          << ",\"from\":" << StateJson(from.Solved, preferences, digits)
          << ",\"to\":" << StateJson(to.Solved, preferences, digits)
          << ",\"units\":{\"mass_flow\":\"" << massUnit << "\",\"power\":\"" << power.Spelling
          << "\",\"water\":\"" << water.Name << "\"}}\n";
      break;
    }
    case OutputFormat::Csv: {
      std::string header = "kind,mass_flow,total,sensible,latent,shr,water,adp,bypass";
      std::string row = kind + ',' + mass + ',' + powerText(loads.TotalKW) + ',' +
                        powerText(loads.SensibleKW) + ',' + powerText(loads.LatentKW) + ',' + shr +
                        ',' + waterText + ',' + adp + ',' + bypass;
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
      out << "Process              " << kind << '\n'
          << "Dry-air mass flow    " << mass << "  " << massUnit << '\n'
          << "Total heat           " << powerText(loads.TotalKW) << "  " << power.Name << '\n'
          << "Sensible heat        " << powerText(loads.SensibleKW) << "  " << power.Name << '\n'
          << "Latent heat          " << powerText(loads.LatentKW) << "  " << power.Name << '\n'
          << "Sensible heat ratio  " << (shr.empty() ? "none (no heat)" : shr) << '\n'
          << "Water                " << waterText << "  " << water.Name << '\n';
      if (loads.ApparatusDewPointC) {
        out << "Apparatus dew point  " << adp << "  " << temperature << '\n'
            << "Bypass factor        " << bypass << '\n';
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
  if (options.Batch || options.ChartFile || options.ProjectFile) {
    throw UsageError(*options.Command + " takes no --batch, --chart or --project");
  }
  return *options.Command == "mix" ? RunMix(options, preferences, out, err)
                                   : RunProcess(options, preferences, out, err);
}

}  // namespace vaporin::cli
