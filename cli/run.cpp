/*
 * The command-line front end: Run hands the arguments to RunOptions, which answers help or
 * version, or goes to one of the process commands, a project's points, one solved state with an
 * optional chart, or the CSV batch. Every refusal is an exception (UsageError, ChartNotWritten,
 * OutputNotWritten) that RunOptions turns into its exit status and message. The units are the
 * defaults, then the settings file's with --settings, then the options'; the chart's look is
 * layered the same way. Run flushes standard output last, so a stream that failed anywhere still
 * ends the run with its own status.
 */
#include "cli/run.h"

#include <cerrno>
#include <cstring>

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/process_commands.h"
#include "cli/project_output.h"
#include "cli/state_output.h"
#include "cli/unit_options.h"
#include "cli/version.h"
#include "core/solving.h"
#include "settings/settings_store.h"
#include "units/number_text.h"

namespace vaporin::cli {

namespace {

// The unit choices are built from the same tables the options are checked against, so the help
// lists only what parsing accepts.
std::string Usage() {
  return std::string(ProgramName) +
         " - the state of moist air from two of its properties\n"
         "\n"
         "usage: vaporin-calc [options] NAME=VALUE NAME=VALUE      one state\n"
         "       vaporin-calc [options] --batch < in.csv > out.csv  many states\n"
         "       vaporin-calc [options] --chart FILE [NAME=VALUE NAME=VALUE]  a chart\n"
         "       vaporin-calc [options] --project FILE.vaporin      a project's points\n"
         "       vaporin-calc [options] mix STATE,flow=F STATE,flow=F  two airstreams mixed\n"
         "       vaporin-calc [options] process STATE STATE --flow F   a process and its loads\n"
         "\n"
         "NAME: db dry bulb, rh relative humidity, vh absolute humidity, sh humidity ratio,\n"
         "      dp dew point (counts as the humidity ratio), enh enthalpy, wb wet bulb,\n"
         "      sv specific volume. Numbers use '.' as the decimal point.\n"
         "\n"
         "options:\n"
         "  --temperature " +
         Choices(TemperatureUnits) +
         "\n"
         "  --abs-humidity " +
         Choices(AbsHumidityUnits) +
         "\n"
         "  --humidity-ratio " +
         Choices(SpecHumidityUnits) +
         "\n"
         "  --enthalpy " +
         Choices(EnthalpyUnits) +
         "\n"
         "  --volume " +
         Choices(SpecVolumeUnits) +
         "\n"
         "  --settings            units and pressure from the window's vaporin.ini\n"
         "  --pressure VALUE[kPa|hPa|Pa|mmHg|inHg|psi]   40 to 120 kPa (default 101.325 kPa)\n"
         "  --altitude VALUE[m|ft]                       the standard atmosphere's pressure\n"
         "  --format text|csv|json\n"
         "  --precision display|full   the window's digits, or every digit of the double\n"
         "  --batch               CSV in, CSV out: the header names two quantities; the other\n"
         "                        columns come first, then db..sv and a status per row\n"
         "                        (ok, no-state, out-of-range, bad-input)\n"
         "  --chart FILE.svg|FILE.png|FILE.pdf   the psychrometric chart, marking the state\n"
         "                        when one is given, in the settings' language with --settings\n"
         "  --chart-lines LIST    the chart's families of lines: rh,wb,enh,sv,dp,grid, all or\n"
         "                        none (default rh,wb,enh,sv,grid; the window's with --settings)\n"
         "  --size WxH            the chart's size in pixels, 400x300 to 6000x6000 (default\n"
         "                        1200x800; a PDF page is this size at 96 pixels an inch)\n"
         "  --no-caption, --caption   without or with the line under the chart naming the\n"
         "                        pressure, the units and the date (default with)\n"
         "  --project FILE.vaporin   the points of a project, solved at its pressure (or at\n"
         "                        --pressure's), in the chosen format; with --chart, the\n"
         "                        chart shows them as named dots\n"
         "  --flow F              the process's airflow (mix: flow=F in each STATE)\n"
         "  --flow-unit m3/h|m3/s|L/s|cfm|kg/s|kg/h|lb/h   default m3/h; a volume flow is at\n"
         "                        the entering state, a mass flow is of dry air\n"
         "  --power-unit kW|W|Btu/h|ton|kcal/h   default kW; water in kg/h (lb/h in °F)\n"
         "  --help, --version\n"
         "\n"
         "STATE: NAME=VALUE,NAME=VALUE, for example\n"
         "  vaporin-calc mix db=32,rh=40,flow=2000 db=24,rh=50,flow=6000\n"
         "  vaporin-calc process db=27,rh=50 db=13,rh=95 --flow 3000 --format json\n"
         "\n"
         "exit status: 0 solved (in batch mode: read to the end), 1 no state, 2 usage error,\n"
         "             3 the chart could not be written, 4 standard output could not be written\n";
}

// The settings file is read only with --settings. A file that cannot be read is reported but is
// not an error: the run goes on with the default choices.
UnitSettings ChosenUnits(const Options& options, const Environment& environment,
                         std::ostream& err) {
  UnitSettings units;
  if (options.FromSettings) {
    const SettingsStore store = SettingsStore::InDocuments(environment);
    std::string problem;
    units = store.ReadChoices(&problem);
    // The result is still printed, in the default units: say so, or they would pass for the
    // user's.
    if (!problem.empty()) {
      err << ProgramName << ": the settings file " << store.Path().string() << " cannot be read ("
          << problem << "); the default units and pressure are used\n";
    }
  }
  // The options are applied last, so a unit or pressure given on the command line wins over the
  // settings file's.
  return ApplyUnitOptions(options, units);
}

// How the chart is drawn: each choice as the options give it, else as the window's settings
// keep it when they are asked for, else the default.
ChartLook ChosenLook(const Options& options, const Environment& environment) {
  ChartLook look;
  if (options.FromSettings) {
    const SettingsStore store = SettingsStore::InDocuments(environment);
    if (const std::optional<int32_t> bits = store.ReadChartLines()) {
      look.Families = ChartFamilies::FromBits(*bits);
    }
    const ChartExportSettings saved = store.ReadChartExport();
    // The saved width and height are handed over with the current size as the fallback, so the
    // default stands if the settings give no size.
    look.Size = OfferedChartSize(saved.Width, saved.Height, look.Size);
    look.Caption = saved.Caption.value_or(look.Caption);
  }
  // Applied after the settings, so each option given overrides the saved choice.
  if (options.ChartLines) look.Families = *options.ChartLines;
  if (options.ChartSizePx) look.Size = *options.ChartSizePx;
  look.Caption = options.ChartCaption.value_or(look.Caption);
  // The caption's date comes from TodayText, which is passed the SOURCE_DATE_EPOCH environment
  // value.
  look.Date = TodayText(environment("SOURCE_DATE_EPOCH"));
  return look;
}

int SolveOne(const Options& options, const Preferences& preferences, const ChartLook& look,
             std::ostream& out, std::ostream& err, const PngWriter& writePng) {
  // --chart without values draws the bare chart, marking no state, and exits solved.
  if (options.ChartFile && options.Values.empty()) {
    WriteChartFile(preferences, look, nullptr, *options.ChartFile, writePng);
    return ExitSolved;
  }
  if (options.Values.size() != 2) {
    throw UsageError("give two values, NAME=VALUE NAME=VALUE (got " +
                     std::to_string(options.Values.size()) + ")");
  }
  const auto& [firstBox, firstText] = options.Values[0];
  const auto& [secondBox, secondText] = options.Values[1];
  // The pair is checked before any number is read, so two values of one quantity are a usage error
  // and not an unsolvable state.
  CheckPairOfQuantities(firstBox, secondBox,
                        QuantityName(firstBox) + " and " + QuantityName(secondBox));
  BoxTexts texts;
  for (const auto& [box, text] : options.Values) {
    // Command-line numbers always take '.' as the decimal point, whatever the user's separator.
    if (!IsNumberText(text, ".")) {
      throw UsageError(QuantityName(box) + ": '" + text + "' is not a number");
    }
    TextOf(texts, box) = text;
  }
  const Solution solved = SolveTyped(texts, preferences);
  // The chart is written before the solved flag is checked, so it is drawn even when the pair
  // gives no state.
  if (options.ChartFile) {
    WriteChartFile(preferences, look, &solved, *options.ChartFile, writePng);
  }
  if (!solved.Solved) {
    err << ProgramName << ": no state for " << QuantityName(firstBox) << '=' << firstText << " and "
        << QuantityName(secondBox) << '=' << secondText << ": "
        << SourceText(solved.Reason.value_or(TextId::NoAirState)) << '\n';
    return ExitNoState;
  }
  out << FormatState({solved.Texts, ValuesOf(solved.State, preferences)}, preferences.Units,
                     options.Format, options.Digits);
  return ExitSolved;
}
}  // namespace

namespace {
// The order of the checks matters: help and version return before the settings file is read, and a
// process command is handled before any project or batch rule applies.
int RunOptions(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err, const Environment& environment, const PngWriter& writePng) {
  try {
    const Options options = ParseCommandLine(arguments);
    if (options.Help) {
      out << Usage();
      return ExitSolved;
    }
    if (options.Version) {
      out << ProgramName << ' ' << VersionText << '\n';
      return ExitSolved;
    }
    const Preferences preferences =
        WithUnits(Preferences{}, ChosenUnits(options, environment, err));
    // Process and mix commands take the units chosen here and handle their own arguments.
    if (options.Command) return RunProcessCommand(options, preferences, out, err);
    if (options.ProjectFile) {
      // A project prints its own points, so neither batch rows nor a pair may come with it.
      if (options.Batch || !options.Values.empty()) {
        throw UsageError(
            "--project prints a project's points; give no --batch or NAME=VALUE with it");
      }
      const Project project = ReadProjectFile(*options.ProjectFile, err);
      // At the project's pressure unless the options give one.
      Preferences atProject = preferences;
      // A pressure given as an option wins; otherwise the project's own pressure is used for
      // solving, for the chart and for printing.
      if (!options.PressurePa) atProject.Units.PressurePa = project.PressurePa;
      const SolvedProject solved = SolveProject(project, atProject);
      if (options.ChartFile) {
        ChartLook look = ChosenLook(options, environment);
        // The line under the chart ends with the totals ChainTotalsCaption composes for the solved
        // project.
        look.CaptionEnd = ChainTotalsCaption(solved, atProject);
        // No single state is marked; the project's points and the segments between them are drawn
        // instead.
        WriteChartFile(atProject, look, nullptr, *options.ChartFile, writePng,
                       ChartPointsOf(project, solved), ChartSegmentsOf(project, solved, atProject));
      }
      PrintPoints(project, solved, options, atProject, out);
      return ExitSolved;
    }
    if (!options.Batch) {
      return SolveOne(options, preferences, ChosenLook(options, environment), out, err, writePng);
    }
    // Batch rows may not be combined with a chart, with values on the command line, or with JSON
    // output.
    if (options.ChartFile) throw UsageError("--chart draws one state; it cannot go with --batch");
    if (!options.Values.empty()) {
      throw UsageError("--batch reads its values from standard input; give no NAME=VALUE");
    }
    if (options.Format == OutputFormat::Json) throw UsageError("--batch writes CSV, not json");
    // A batch always exits solved once its input is read, whatever the status of its rows.
    RunBatch(in, out, err, preferences, options.Digits);
    return ExitSolved;
  } catch (const UsageError& error) {
    err << ProgramName << ": " << error.what() << '\n';
    return ExitUsage;
  } catch (const ChartNotWritten& error) {
    err << ProgramName << ": " << error.what() << '\n';
    return ExitNotWritten;
  } catch (const OutputNotWritten&) {
    return ExitOutputNotWritten;
  }
}
}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err, const Environment& environment, const PngWriter& writePng) {
  // errno is cleared first, so a nonzero value after a failed flush comes from this run and can be
  // reported with its text.
  errno = 0;
  const int status = RunOptions(arguments, in, out, err, environment, writePng);
  // Whatever was printed, it counts only once it is out: a full disk or a closed stream fails
  // here at the latest.
  out.flush();
  // A failed output stream overrides any status RunOptions returned, usage errors included.
  if (out) return status;
  const int cause = errno;
  err << ProgramName << ": standard output could not be written"
      << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << '\n';
  return ExitOutputNotWritten;
}

}  // namespace vaporin::cli
