/*
 * Tests the command-line front end by calling Run with the arguments, an in-memory standard input,
 * two string streams for standard output and error, a map that stands in for the environment and,
 * where a test needs one, a hook that receives the chart scene instead of writing a PNG or PDF.
 * Each test checks the exit status and the exact or partial text of both streams. Tests that read
 * settings or write charts or projects build a temporary HOME or folder named by the process id
 * and remove it afterwards. The cases run from one solved state through units, pressure, usage
 * errors and charts to projects, CSV batches from standard input, full precision, refused output,
 * and the mix and process commands.
 */
#include "cli/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/csv.h"
#include "core/results_display.h"
#include "engine/solvers.h"
#include "project/project.h"

namespace vaporin::cli {
namespace {

// Everything one call of Run reports, so a test can compare the status and both streams after the
// call has returned.
struct Outcome {
  int Status;
  std::string Out;
  std::string Err;
};

// Runs the program once. The environment is taken by value so the lookup lambda can refer to it
// for the whole call. A name missing from the map reads as absent, so a test that passes no map
// has no HOME and no SOURCE_DATE_EPOCH. An empty writePng means no PNG hook at all, which the "no
// plugin" case expects to end in ExitNotWritten.
Outcome RunWith(const std::vector<std::string>& arguments, const std::string& input = "",
                std::map<std::string, std::string> environment = {},
                const PngWriter& writePng = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  // Run gets the environment only through this callback, never from the real process environment,
  // so the tests stay independent of the machine they run on.
  const int status = Run(
      arguments, in, out, err,
      [&](const std::string& name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
      },
      writePng);
  // The streams are read only after Run has returned, so whatever it flushed late is included.
  return {status, out.str(), err.str()};
}

// One row of the parametrised command-line table: a unique name, the arguments, the expected
// status and the expected output and message.
struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string out;  // exactly, or where `err` is given, empty
  std::string err;  // a part of the message; empty: no message at all
  // Makes googletest print the case's name in failure reports instead of dumping the struct's
  // bytes.
  friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

// Has no state of its own; it exists only to carry the CommandCase parameter into TEST_P.
class CommandLines : public ::testing::TestWithParam<CommandCase> {};

// Covers both outcomes in one body: a successful row must print exactly its output and nothing on
// standard error, and a failing row must print nothing on standard output and one named line on
// standard error.
TEST_P(CommandLines, PrintWhatTheyAskForOrNameTheFault) {
  const CommandCase& c = GetParam();
  const Outcome outcome = RunWith(c.arguments);
  EXPECT_EQ(outcome.Status, c.status);
  EXPECT_EQ(outcome.Out, c.out);
  if (c.err.empty()) {
    EXPECT_EQ(outcome.Err, "");
  } else {
    // The message is checked only for a part, so wording around the quoted part may change without
    // breaking the row.
    EXPECT_NE(outcome.Err.find(c.err), std::string::npos) << outcome.Err;
    // One line, naming the program.
    EXPECT_EQ(outcome.Err.rfind("vaporin-calc: ", 0), 0u) << outcome.Err;
    // When the only newline is the last character, the message is exactly one line; two lines, or
    // none at the end, make find return a different position.
    EXPECT_EQ(outcome.Err.find('\n'), outcome.Err.size() - 1) << outcome.Err;
  }
}

// The expected CSV for db=25 and rh=50 in the default units. Two rows share it to show that
// neither the order of the two values nor the letter case of their names changes the output.
const std::string OverviewCsv =
    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582\n";

// The statuses in the table are 0 for a solved state, 1 where the two values fix no air state, and
// 2 for a fault in the command line. Three pressure rows, 83.4kPa, the bare 83.4 and 834hPa,
// expect the same row, which is how a bare number is shown to be read as kPa. The last lambda
// names each instantiation after its case, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    ::testing::Values(
        CommandCase{"TextTable",
                    {"db=25", "rh=50"},
                    0,
                    "Dry Bulb Temperature     25.00  °C\n"
                    "Relative Humidity        50.00  %\n"
                    "Absolute Humidity        11.52  g/m³\n"
                    "Specific Humidity      0.00988  kg/kg(DA)\n"
                    "Dew Point Temperature    13.87  °C\n"
                    "Specific Enthalpy        50.30  kJ/kg\n"
                    "Wet Bulb Temperature     17.89  °C\n"
                    "Specific Volume         0.8582  m³/kg\n",
                    ""},
        CommandCase{"Csv", {"--format", "csv", "rh=50", "db=25"}, 0, OverviewCsv, ""},
        CommandCase{"NamesInAnyCase", {"--format=csv", "DB=25", "Rh=50"}, 0, OverviewCsv, ""},
        CommandCase{"Json",
                    {"--format=json", "db=25", "rh=50"},
                    0,
                    "{\"db\":25.00,\"rh\":50.00,\"vh\":11.52,\"sh\":0.00988,\"dp\":13.87,"
                    "\"enh\":50.30,\"wb\":17.89,\"sv\":0.8582,\"units\":{\"temperature\":\"C\","
                    "\"relative_humidity\":\"%\",\"abs_humidity\":\"g/m3\",\"humidity_ratio\":"
                    "\"kg/kg\",\"enthalpy\":\"kJ/kg\",\"volume\":\"m3/kg\"},"
                    "\"pressure_kPa\":101.325}\n",
                    ""},
        CommandCase{"FullPrecision",
                    {"--format=csv", "--precision=full", "db=20", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n20,50,8.644968037872903,0.007263520796851438,"
                    "9.273653239999993,38.53538185516639,13.779961649999986,"
                    "0.8403281506958505\n",
                    ""},
        CommandCase{
            "ImperialUnits",
            {"--format=csv", "--temperature=F", "--abs-humidity=gr/ft3", "--humidity-ratio=gr/lb",
             "--enthalpy=Btu/lb", "--volume=ft3/lb", "db=68", "rh=50"},
            0,
            "db,rh,vh,sh,dp,enh,wb,sv\n68.00,50.00,3.78,50.84,48.69,16.57,56.80,13.4608\n",
            ""},
        CommandCase{"OtherUnits",
                    {"--format=csv", "--temperature", "K", "--humidity-ratio", "g/kg", "--enthalpy",
                     "kcal/kg", "db=293.15", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n293.15,50.00,8.64,7.26,282.42,9.20,286.93,0.8403\n",
                    ""},
        CommandCase{"PressureInKPa",
                    {"--format=csv", "--pressure=83.4kPa", "db=25", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,50.00,11.52,0.01205,13.87,55.82,17.42,"
                    "1.0462\n",
                    ""},
        CommandCase{"PressureWithoutUnitIsKPa",
                    {"--format=csv", "--pressure=83.4", "db=25", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,50.00,11.52,0.01205,13.87,55.82,17.42,"
                    "1.0462\n",
                    ""},
        CommandCase{"PressureInHPa",
                    {"--format=csv", "--pressure", "834hPa", "db=25", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,50.00,11.52,0.01205,13.87,55.82,17.42,"
                    "1.0462\n",
                    ""},
        CommandCase{"AltitudeInFeet",
                    {"--format=csv", "--altitude=5249ft", "db=25", "rh=50"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,50.00,11.52,0.01203,13.87,55.77,17.43,"
                    "1.0447\n",
                    ""},
        CommandCase{"DewPointCountsAsHumidityRatio",
                    {"--format=csv", "db=25", "dp=10"},
                    0,
                    "db,rh,vh,sh,dp,enh,wb,sv\n25.00,38.74,8.93,0.00763,10.00,44.56,15.99,"
                    "0.8552\n",
                    ""},
        CommandCase{"EnthalpyWithWetBulbHasNoState",
                    {"enh=38", "wb=14"},
                    1,
                    "",
                    "no state for enh=38 and wb=14: Enthalpy and wet bulb do not fix a state"},
        CommandCase{"RelativeHumidityAbove100HasNoState",
                    {"db=25", "rh=150"},
                    1,
                    "",
                    "no state for db=25 and rh=150: Relative humidity must be 0 to 100 %"},
        CommandCase{"DewPointAboveTheDryBulbIsNoAir",
                    {"db=20", "dp=20.1"},
                    1,
                    "",
                    "no state for db=20 and dp=20.1: No air state has these two values"},
        CommandCase{"NearBoilingIsOutsideTheCalculation",
                    {"db=95", "dp=92"},
                    1,
                    "",
                    "no state for db=95 and dp=92: Outside the range of the calculation"},
        CommandCase{"NotANumber", {"db=25", "rh=5O"}, 2, "", "rh: '5O' is not a number"},
        CommandCase{"DecimalComma", {"db=25,5", "rh=50"}, 2, "", "db: '25,5' is not a number"},
        CommandCase{"OneValue", {"db=25"}, 2, "", "give two values"},
        CommandCase{"ThreeValues", {"db=25", "rh=50", "wb=20"}, 2, "", "give two values"},
        CommandCase{"OneQuantityTwice", {"sh=0.01", "dp=10"}, 2, "", "name one quantity"},
        CommandCase{"UnknownQuantity", {"t=25", "rh=50"}, 2, "", "unknown quantity 't'"},
        CommandCase{
            "UnknownOption", {"--colour", "db=25", "rh=50"}, 2, "", "unknown option '--colour'"},
        CommandCase{"MissingOptionValue",
                    {"db=25", "rh=50", "--temperature"},
                    2,
                    "",
                    "--temperature needs a value"},
        CommandCase{"UnknownUnit",
                    {"--temperature=R", "db=25", "rh=50"},
                    2,
                    "",
                    "--temperature: 'R' is none of C|F|K"},
        CommandCase{"UnknownFormat",
                    {"--format=xml", "db=25", "rh=50"},
                    2,
                    "",
                    "--format: 'xml' is none of text|csv|json"},
        CommandCase{"UnknownPrecision",
                    {"--precision=3", "db=25", "rh=50"},
                    2,
                    "",
                    "--precision: '3' is none of display|full"},
        CommandCase{"PressureOutsideTheRange",
                    {"--pressure=30kPa", "db=25", "rh=50"},
                    2,
                    "",
                    "lies outside 40 to 120 kPa"},
        CommandCase{"PressureUnitUnknown",
                    {"--pressure=1bar", "db=25", "rh=50"},
                    2,
                    "",
                    "--pressure: unknown unit 'bar'"},
        CommandCase{"AltitudeNotANumber",
                    {"--altitude=high", "db=25", "rh=50"},
                    2,
                    "",
                    "--altitude: 'high' is not a number"},
        CommandCase{"PressureAndAltitude",
                    {"--pressure=90", "--altitude=100", "db=1", "rh=1"},
                    2,
                    "",
                    "not both"},
        CommandCase{"NeitherOptionNorValue",
                    {"db", "rh=50"},
                    2,
                    "",
                    "'db' is neither an option nor NAME=VALUE"},
        CommandCase{"BatchWithValues", {"--batch", "db=25", "rh=50"}, 2, "", "give no NAME=VALUE"},
        CommandCase{"BatchAsJson", {"--batch", "--format=json"}, 2, "", "not json"},
        CommandCase{"FlowTwice",
                    {"process", "db=25,rh=50", "db=30,rh=50", "--flow", "1000", "--flow", "2000"},
                    2,
                    "",
                    "--flow is given twice"},
        CommandCase{"FormatTwice",
                    {"--format=csv", "--format", "json", "db=25", "rh=50"},
                    2,
                    "",
                    "--format is given twice"},
        CommandCase{"StreamFlowTwice",
                    {"mix", "db=32,rh=40,flow=1,flow=2", "db=24,rh=50,flow=6000"},
                    2,
                    "",
                    "gives flow twice"},
        CommandCase{"Version", {"--version"}, 0, "vaporin-calc 0.1.0\n", ""}),
    [](const auto& info) { return info.param.name; });

// Looks for three fragments only, so the rest of the help text may be reworded freely.
TEST(Help, SaysHowToCallTheProgram) {
  const Outcome outcome = RunWith({"--help"});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_NE(outcome.Out.find("vaporin-calc [options] NAME=VALUE NAME=VALUE"), std::string::npos);
  EXPECT_NE(outcome.Out.find("--humidity-ratio kg/kg|g/kg|gr/lb|lb/lb"), std::string::npos);
  EXPECT_NE(outcome.Out.find("--batch"), std::string::npos);
}

// Builds a fake home whose XDG user-dirs file points the documents folder at "Dokumente". The
// program must follow that file to find the settings file, whose lines end in CR LF.
TEST(Settings, TakesTheUnitsAndThePressureFromTheWindowsFile) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("vaporin-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home / ".config");
  std::filesystem::create_directories(home / "Dokumente");
  // The $HOME inside the value is left for the program to expand; the test writes it literally.
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  std::ofstream(home / "Dokumente/vaporin.ini") << "[setting]\r\nte=1\r\npatm=83400\r\n";
  const Outcome fromFile =
      RunWith({"--settings", "--format=csv", "db=77", "rh=50"}, "", {{"HOME", home.string()}});
  // The humidity ratio, enthalpy and volume are the 83.4 kPa row's (0.01205, 55.82, 1.0462), which
  // shows that patm is read in pascals. The 77.00 in and out, with the other readings changed to
  // match, shows that the file's te=1 switched the temperature unit.
  EXPECT_EQ(fromFile.Out,
            "db,rh,vh,sh,dp,enh,wb,sv\n77.00,50.00,11.52,0.01205,56.96,55.82,63.36,1.0462\n");
  // An option given as well wins over the file.
  const Outcome overridden =
      RunWith({"--settings", "--temperature=C", "--format=csv", "db=25", "rh=50"}, "",
              {{"HOME", home.string()}});
  // The six characters after the header's newline are the first data cell. "25.00," shows that
  // --temperature=C beat the file's te, while 0.01205 on the next line shows that the file's
  // pressure still held.
  EXPECT_EQ(overridden.Out.substr(overridden.Out.find('\n') + 1, 6), "25.00,");
  EXPECT_NE(overridden.Out.find("0.01205"), std::string::npos);
  // A file it cannot read whole (here, over the reader's 1 MB) still gives a result, in the
  // default units, and says so.
  std::ofstream(home / "Dokumente/vaporin.ini", std::ios::trunc) << "[setting]\r\nte=1\r\n"
                                                                 << std::string(1 << 20, ';');
  const Outcome unreadable =
      RunWith({"--settings", "--format=csv", "db=25", "rh=50"}, "", {{"HOME", home.string()}});
  // An unreadable settings file is a warning, not a failure: the status stays ExitSolved and the
  // row is in degrees Celsius again.
  EXPECT_EQ(unreadable.Status, ExitSolved);
  EXPECT_EQ(unreadable.Out.substr(unreadable.Out.find('\n') + 1, 6), "25.00,");
  EXPECT_NE(unreadable.Err.find("cannot be read"), std::string::npos) << unreadable.Err;
  // Every check above is an EXPECT, so a failed one does not skip this cleanup.
  std::filesystem::remove_all(home);
}

// A private folder for the files a test writes, removed afterwards.
struct Folder {
  // Named by the process id alone, so every Folder in one test process gets the same path. Two of
  // them must therefore never live at the same time, or the first to be destroyed removes the
  // other's files.
  std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("vaporin-chart-" + std::to_string(::getpid()));
  // Creates the folder at construction, so a test can write into it at once.
  Folder() { std::filesystem::create_directories(Path); }
  // Removes the folder with everything in it, including files the program wrote under it.
  ~Folder() { std::filesystem::remove_all(Path); }
  std::string File(const char* name) const { return (Path / name).string(); }
};

// Reads a file whole in binary. A file that is missing or cannot be opened gives an empty string,
// so a later find simply fails rather than throwing.
std::string Contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A chart written alongside a CSV table must not take the table's place on standard output.
TEST(Chart, WritesTheSvgMarkingTheStateItPrints) {
  const Folder folder;
  const std::string file = folder.File("chart.svg");
  // The marked state is the same pair the table prints.
  const Outcome marked = RunWith({"--chart", file, "--format=csv", "db=25", "rh=50"});
  EXPECT_EQ(marked.Status, ExitSolved);
  EXPECT_EQ(marked.Out.substr(0, 6), "db,rh,");
  const std::string svg = Contents(file);
  // rfind from position 0 only succeeds when the text starts with the XML prolog.
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("Psychrometric chart"), std::string::npos);
  // The marked state's label is "dry bulb °C, relative humidity %" at two decimals.
  EXPECT_NE(svg.find(">25.00 °C, 50.00 %</text>"), std::string::npos);
  // A circle element is what draws the marked state, so its absence below means an unmarked chart.
  EXPECT_NE(svg.find("<circle"), std::string::npos);

  // Almost pure steam: marked at the chart's edge, its humidity ratio in the caption. By hand,
  // its vapour carries the whole 101.325 kPa, and water boils at 476.16 kPa at 150 °C: 21.28 %.
  const Outcome steam = RunWith({"--chart", file, "db=150", "sh=1e300"});
  // A humidity ratio this far past any chart's range still solves; the state is only marked at the
  // chart's edge.
  EXPECT_EQ(steam.Status, ExitSolved);
  EXPECT_NE(Contents(file).find(">150.00 °C, 21.28 %, 1.0e+300 kg/kg(DA)</text>"),
            std::string::npos);

  // Without a state: the chart alone. A pair without one: the chart, unmarked, and status 1.
  for (const std::vector<std::string>& values :
       {std::vector<std::string>{}, std::vector<std::string>{"db=400", "rh=50"}}) {
    // Uses the --chart=FILE spelling, while the tests above pass the file as a separate argument.
    std::vector<std::string> arguments{"--chart=" + file};
    arguments.insert(arguments.end(), values.begin(), values.end());
    const Outcome unmarked = RunWith(arguments);
    // With no values the chart alone is asked for, so status ExitSolved. db=400 fixes no state, so
    // the status is ExitNoState, yet the chart is still written.
    EXPECT_EQ(unmarked.Status, values.empty() ? ExitSolved : ExitNoState);
    EXPECT_EQ(unmarked.Out, "");
    // The file held a circle from the steam run above, so finding none here also shows that each
    // run replaces the file instead of appending to it.
    EXPECT_EQ(Contents(file).find("<circle"), std::string::npos);
  }
}

// --chart-lines chooses the families drawn; the legend names those drawn only.
TEST(Chart, DrawsTheFamiliesChosen) {
  // Compares legend entries by their exact text element, unit in brackets included.
  const Folder folder;
  const std::string file = folder.File("chart.svg");
  const std::string enthalpy = ">Specific Enthalpy [kJ/kg]</text>";
  const std::string humidity = ">Relative Humidity [%]</text>";
  // The default families include both relative humidity and enthalpy, so both legend entries
  // appear.
  EXPECT_EQ(RunWith({"--chart", file, "db=25", "rh=50"}).Status, ExitSolved);
  EXPECT_NE(Contents(file).find(enthalpy), std::string::npos);
  EXPECT_NE(Contents(file).find(humidity), std::string::npos);
  // "rh,grid" keeps the relative-humidity family and drops the enthalpy one, and with it its
  // legend entry.
  EXPECT_EQ(RunWith({"--chart-lines", "rh,grid", "--chart", file, "db=25", "rh=50"}).Status,
            ExitSolved);
  EXPECT_EQ(Contents(file).find(enthalpy), std::string::npos);
  EXPECT_NE(Contents(file).find(humidity), std::string::npos);
  // "enthalpy" is no family name, so the whole list is rejected as a usage error rather than the
  // known names being kept.
  const Outcome wrong = RunWith({"--chart-lines", "rh,enthalpy", "--chart", file});
  EXPECT_EQ(wrong.Status, ExitUsage);
  EXPECT_NE(wrong.Err.find("--chart-lines: 'rh,enthalpy' is not a list"), std::string::npos);
}

// The size and the caption line as the options give them, over the window's saved choices
// with --settings, over the defaults (1200 x 800, with a caption).
TEST(Chart, TakesItsSizeAndCaptionFromTheOptionsOrTheSettings) {
  const Folder folder;
  // No user-dirs file here, so the settings are read from Documents under HOME by default.
  std::filesystem::create_directories(folder.Path / "Documents");
  std::ofstream(folder.Path / "Documents/vaporin.ini")
      << "[setting]\r\nchart_export_width=500\r\nchart_export_height=400\r\nchart_caption=0\r\n";
  // A fixed SOURCE_DATE_EPOCH makes the caption's date part fixed, so the whole caption can be
  // compared exactly.
  const std::map<std::string, std::string> home{{"HOME", folder.Path.string()},
                                                {"SOURCE_DATE_EPOCH", "1797033600"}};
  struct Case {
    std::vector<std::string> Options;
    double Width;
    double Height;
    bool Caption;
  };
  // The defaults give 1200 x 800 with a caption. --size wins over them and accepts an upper-case
  // X. --settings takes 500 x 400 and no caption from the file, and options given as well win over
  // the file for both the size and the caption.
  const Case cases[] = {
      {{}, 1200, 800, true},
      {{"--size", "640x480"}, 640, 480, true},
      {{"--size=6000X300", "--no-caption"}, 6000, 300, false},
      {{"--settings"}, 500, 400, false},
      {{"--settings", "--caption", "--size", "401x301"}, 401, 301, true},
  };
  // 1797033600 s after 1970 is 2026-12-12 00:00 UTC.
  const std::string caption =
      "101.325 kPa \u00b7 \u00b0C \u00b7 kg/kg(DA) \u00b7 kJ/kg \u00b7 "
      "m\u00b3/kg \u00b7 2026-12-12";
  // Each case gets a fresh writer and a fresh empty optional. A chart.pdf file still reaches the
  // writer, so PDF output goes through the same hook, and the empty string it returns counts as
  // success.
  for (const Case& c : cases) {
    std::optional<ChartScene> drawn;
    const PngWriter writer = [&](const ChartScene& scene, const std::string&) {
      drawn = scene;
      return std::string();
    };
    std::vector<std::string> arguments = c.Options;
    arguments.insert(arguments.end(), {"--chart", folder.File("chart.pdf"), "db=25", "rh=50"});
    const Outcome outcome = RunWith(arguments, "", home, writer);
    ASSERT_EQ(outcome.Status, ExitSolved) << outcome.Err;
    ASSERT_TRUE(drawn);
    // Compared exactly: the scene's size is the integer pixel count from the option, held as a
    // double.
    EXPECT_EQ(drawn->Width, c.Width);
    EXPECT_EQ(drawn->Height, c.Height);
    // The caption is found by its full text, so a wrong unit, pressure or date part counts as no
    // caption.
    const bool captioned = std::any_of(drawn->Texts.begin(), drawn->Texts.end(),
                                       [&](const SceneText& text) { return text.Text == caption; });
    EXPECT_EQ(captioned, c.Caption) << arguments[0];
  }
  // Each rejected size breaks one rule: one pixel below 400 or 300, one above 6000, a missing or
  // extra part, a letter O for a zero, or a sign. Each must give ExitUsage and a message quoting
  // the value as given.
  for (const char* size : {"399x300", "400x299", "6001x800", "1200", "1200x", "x800", "12OOx800",
                           "1200x800x2", "-1200x800"}) {
    const Outcome outcome = RunWith({"--size", size, "--chart", folder.File("c.svg")}, "", home);
    EXPECT_EQ(outcome.Status, ExitUsage) << size;
    EXPECT_NE(outcome.Err.find("--size: '" + std::string(size) +
                               "' is not WIDTHxHEIGHT in pixels from 400x300 to 6000x6000"),
              std::string::npos)
        << outcome.Err;
  }
}

// The writer is handed a scene with a marker and the default width, and the file name exactly as
// given.
TEST(Chart, HandsAPngToTheWriterAndReportsWhatFails) {
  const Folder folder;
  std::vector<std::string> written;
  const PngWriter writer = [&](const ChartScene& scene, const std::string& file) {
    EXPECT_TRUE(scene.Marker);
    EXPECT_EQ(scene.Width, ChartSize{}.WidthPx);
    written.push_back(file);
    return std::string();
  };
  // The extension is written ".PNG", so picking the writer by extension must ignore letter case.
  const std::string png = folder.File("chart.PNG");
  EXPECT_EQ(RunWith({"--chart", png, "db=25", "rh=50"}, "", {}, writer).Status, ExitSolved);
  // Exactly one call, with the same path string, shows the writer was called once and the path
  // passed through unchanged.
  EXPECT_EQ(written, std::vector<std::string>{png});

  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    PngWriter Writer;
    int Status;
    std::string Message;
  };
  // A directory named taken.svg makes writing that file fail with the system's own "Is a
  // directory" text, which the program passes on.
  std::filesystem::create_directories(folder.File("taken.svg"));
  // The first four cases fail while writing, so ExitNotWritten. A missing hook is named as a
  // missing chart plugin, and the hook's returned text ("disk full") is passed on as the message.
  // An unknown extension and --batch with --chart are usage errors found before anything is drawn.
  const Case cases[] = {
      {"no plugin", {"--chart", png, "db=25", "rh=50"}, {}, ExitNotWritten, "chart plugin"},
      {"writer fails",
       {"--chart", png},
       [](const ChartScene&, const std::string&) { return std::string("disk full"); },
       ExitNotWritten,
       "disk full"},
      {"no such folder",
       {"--chart", folder.File("missing/chart.svg"), "db=25", "rh=50"},
       {},
       ExitNotWritten,
       "cannot write"},
      {"a folder in the way",
       {"--chart", folder.File("taken.svg"), "db=25", "rh=50"},
       {},
       ExitNotWritten,
       "Is a directory"},
      {"unknown picture", {"--chart", "chart.jpg"}, {}, ExitUsage, "none of .svg, .png and .pdf"},
      {"with batch", {"--batch", "--chart", "c.svg"}, {}, ExitUsage, "--batch"},
  };
  // Runs every case with an empty environment, so none of them depends on settings.
  for (const Case& c : cases) {
    const Outcome outcome = RunWith(c.Arguments, "", {}, c.Writer);
    EXPECT_EQ(outcome.Status, c.Status) << c.Name;
    EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << c.Name << ": " << outcome.Err;
  }
}

// The settings file's lang and te switch the chart to the German texts and to °F, which the three
// expected strings check in the title, an axis title and the mark's label.
TEST(Chart, SpeaksTheLanguageOfTheSettings) {
  const Folder folder;
  std::filesystem::create_directories(folder.Path / "Documents");
  std::ofstream(folder.Path / "Documents/vaporin.ini") << "[setting]\r\nlang=0\r\nte=1\r\n";
  const std::string file = folder.File("chart.svg");
  const Outcome outcome = RunWith({"--settings", "--chart", file, "db=77", "rh=50"}, "",
                                  {{"HOME", folder.Path.string()}});
  EXPECT_EQ(outcome.Status, ExitSolved) << outcome.Err;
  const std::string svg = Contents(file);
  EXPECT_NE(svg.find("Psychrometrisches Diagramm"), std::string::npos);
  EXPECT_NE(svg.find("Trockentemperatur [°F]"), std::string::npos);
  EXPECT_NE(svg.find(">77.00 °F, 50.00 %</text>"), std::string::npos);
}

// Control characters in names never reach the terminal raw: text output shows the symbols that
// stand for them, CSV quotes the cell, JSON escapes them, and a process between such points
// still finds them.
TEST(Project, ShowsControlCharactersInNamesAsSymbols) {
  // The project file is written through WriteProject, so names with control characters reach the
  // reader as the format stores them.
  const Folder folder;
  const std::string file = folder.File("odd.vaporin");
  Project project;
  // An escape sequence that would colour a terminal red, followed by a bell character.
  const std::string red = "A\x1b[31mred\x07";
  // Built with an explicit length of 2 so the NUL byte is kept; the C-string constructor would
  // stop at it and leave only "B".
  const std::string nul = std::string("B\0", 2);
  project.Points = {{red, "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""},
                    {nul, "", {{{EditBox::DB, 30.0}, {EditBox::RH, 50.0}}}, ""}};
  // A process from the first point to the second at 1,000 m³/h, so names are also looked up and
  // printed in the process section.
  project.Processes = {{{red}, nul, {{1000.0, FlowUnit::CubicMetresPerHour}}, "", std::nullopt}};
  WriteProject(project, file);
  // Counts as a control character every byte below 0x20 except the newline that ends lines, and
  // DEL.
  auto hasControls = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 0x20 && c != '\n') || byte == 0x7F;
    });
  };
  const Outcome text = RunWith({"--project", file});
  EXPECT_EQ(text.Status, ExitSolved) << text.Err;
  EXPECT_FALSE(hasControls(text.Out));
  // Each control byte is replaced by its Unicode control picture: ESC 0x1B becomes U+241B, BEL
  // 0x07 becomes U+2407 and NUL becomes U+2400, so the name is readable and inert.
  EXPECT_EQ(text.Out.rfind("A\u241b[31mred\u2407\nDry Bulb", 0), 0u) << text.Out;
  EXPECT_NE(text.Out.find("A\u241b[31mred\u2407 -> B\u2400: heating and humidifying"),
            std::string::npos)
      << text.Out;
  const Outcome csv = RunWith({"--project", file, "--format=csv"});
  // CSV keeps the raw bytes but quotes the cell; the preceding newline makes it the start of a
  // row.
  EXPECT_NE(csv.Out.find("\n\"" + red + "\",25.00,"), std::string::npos) << csv.Out;
  EXPECT_NE(csv.Out.find("\n\"" + nul + "\",30.00,"), std::string::npos) << csv.Out;
  const Outcome json = RunWith({"--project", file, "--format=json"});
  EXPECT_NE(json.Out.find("\"name\":\"A\\u001b[31mred\\u0007\""), std::string::npos) << json.Out;
  EXPECT_NE(json.Out.find("\"name\":\"B\\u0000\""), std::string::npos) << json.Out;
}

// A project's points, solved at its pressure or at the one the options give. By hand: 90 °C
// and 90 % hold 0.9 x 70.18 = 63.2 kPa of vapour, 63,160 / (461.5 x 363.15) = 376.9 g/m³; at
// 60 kPa, 25 °C and 50 % hold w = 0.622 x 1.585 / (60 - 1.585) = 0.01688 kg/kg(DA) (water's
// 3.169 kPa at 25 °C, half of it), and 63.2 kPa of vapour cannot be held at all.
TEST(Project, PrintsItsPointsSolvedAtItsPressure) {
  const Folder folder;
  const std::string file = folder.File("air.vaporin");
  Project project;
  // The comma in the first name forces CSV quoting in the output.
  project.Points = {{"Outdoor, north", "", {{{EditBox::DB, 25.0}, {EditBox::RH, 50.0}}}, ""},
                    {"Hot", "", {{{EditBox::DB, 90.0}, {EditBox::RH, 90.0}}}, ""}};
  WriteProject(project, file);
  const Outcome standard = RunWith({"--project", file, "--format=csv"});
  EXPECT_EQ(standard.Status, ExitSolved);
  // The status column closes each row. Hot still solves at standard pressure, with its large
  // humidity ratio and enthalpy.
  EXPECT_EQ(standard.Out,
            "name,db,rh,vh,sh,dp,enh,wb,sv,status\n"
            "\"Outdoor, north\",25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n"
            "Hot,90.00,90.00,376.87,1.02950,87.25,2836.91,87.28,2.7321,ok\n");
  // At 60 kPa Hot has no state: its nine value cells stay empty and its status reads no-state,
  // while the other row still solves.
  const Outcome thin = RunWith({"--project", file, "--pressure", "60kPa", "--format=csv"});
  EXPECT_NE(thin.Out.find(",0.01688,"), std::string::npos) << thin.Out;
  EXPECT_NE(thin.Out.find("\nHot,,,,,,,,,no-state\n"), std::string::npos) << thin.Out;
  const Outcome text = RunWith({"--project", file});
  // Text output starts each point with its name on a line of its own.
  EXPECT_EQ(text.Out.rfind("Outdoor, north\nDry Bulb Temperature", 0), 0u) << text.Out;
  EXPECT_EQ(text.Err, "");

  // A newer version's file is read for what this version knows, and said so.
  const std::string newer = folder.File("newer.vaporin");
  // Holds a format version far above any known one; the points in it are still in a form this
  // reader knows.
  std::ofstream(newer) << R"j({"format": "vaporin-project", "version": 99, "pressure_pa": 101325,
      "points": [{"name": "A", "inputs": [{"quantity": "db", "unit": "°C", "value": 25},
                                          {"quantity": "rh", "unit": "%", "value": 50}]}],
      "zones": []})j";
  const Outcome fromNewer = RunWith({"--project", newer, "--format=csv"});
  EXPECT_EQ(fromNewer.Status, ExitSolved);
  EXPECT_NE(fromNewer.Out.find("\nA,25.00,50.00,"), std::string::npos) << fromNewer.Out;
  // The warning is one exact line naming the file and the version, while the status stays
  // ExitSolved.
  EXPECT_EQ(fromNewer.Err, "vaporin-calc: --project: " + newer +
                               " was written by a newer Vaporin (format version 99); what this "
                               "version knows of it is read\n");

  const std::string broken = folder.File("broken.vaporin");
  {
    std::ofstream out(broken);
    // Counting columns from 1, the first comma is column 13 and the second, the fault, is column
    // 14, as the message must say.
    out << "{\"format\": 1,,}";
  }
  const Outcome refused = RunWith({"--project", broken});
  EXPECT_EQ(refused.Status, ExitUsage);
  EXPECT_NE(refused.Err.find("line 1, column 14: not JSON"), std::string::npos) << refused.Err;
  // --project with --batch is refused as a usage error.
  EXPECT_EQ(RunWith({"--project", file, "--batch"}).Status, ExitUsage);

  // With --chart, the chart names the points that have a state at the pressure in force.
  const std::string chart = folder.File("points.svg");
  // At 60 kPa the chart draws only the points that still have a state.
  EXPECT_EQ(RunWith({"--project", file, "--pressure", "60kPa", "--chart", chart}).Status,
            ExitSolved);
  std::ifstream in(chart);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find(">Outdoor, north</text>"), std::string::npos);
  // Hot has no state at 60 kPa, so no label carries its name.
  EXPECT_EQ(svg.find(">Hot</text>"), std::string::npos);
}

// Columns other than the two quantities pass through in their order before the results, and the
// quantity columns are named in lower case. Bad rows give empty cells, a bad-input status and one
// line on standard error, yet the status stays 0.
TEST(Batch, SolvesGoodRowsAndReportsBadOnesWithoutStopping) {
  const std::string input =
      "time,DB,site,RH\r\n"
      "08:00,25,\"roof, north\",50\r\n"
      "09:00,25,\"say \"\"hi\"\"\",abc\r\n"
      "10:00,25,court\r\n"
      "\r\n"
      "11:00,25,court,150\r\n"
      "12:00,20,\"two\nlines\",50\r\n"
      "13:00,,x,50\n";
  const Outcome outcome = RunWith({"--batch"}, input);
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out,
            "time,site,db,rh,vh,sh,dp,enh,wb,sv,status\n"
            "08:00,\"roof, north\",25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n"
            "09:00,\"say \"\"hi\"\"\",,,,,,,,,bad-input\n"
            "10:00,court,,,,,,,,,bad-input\n"
            "11:00,court,,,,,,,,,bad-input\n"
            "12:00,\"two\nlines\",20.00,50.00,8.64,0.00726,9.27,38.54,13.78,0.8403,ok\n"
            "13:00,x,,,,,,,,,bad-input\n");
  EXPECT_EQ(outcome.Err,
            "line 3: rh: 'abc' is not a number\n"
            "line 4: 3 cells where the header has 4\n"
            "line 6: Relative humidity must be 0 to 100 %\n"
            "line 9: db: '' is not a number\n");
}

// A row longer than the line limit is not kept in memory: it is a row error with its line
// number, and the rows after it are read as ever.
TEST(Batch, ReportsARowPastTheLineLimitAndReadsOn) {
  const std::string input = "db,rh\n25,50\n" + std::string(MaxLineBytes + 1, '1') + ",50\n25,50\n";
  const std::string solved = "25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n";
  const Outcome outcome = RunWith({"--batch"}, input);
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out,
            "db,rh,vh,sh,dp,enh,wb,sv,status\n" + solved + ",,,,,,,,bad-input\n" + solved);
  EXPECT_EQ(outcome.Err, "line 3: longer than 1 MiB, so it is not read\n");

  // A header past the limit stops the whole batch with status 2, since no row can be read without
  // it.
  const Outcome header = RunWith({"--batch"}, std::string(MaxLineBytes + 1, 'x') + "\n25,50\n");
  EXPECT_EQ(header.Status, 2);
  EXPECT_NE(header.Err.find("the header line is longer than 1 MiB"), std::string::npos)
      << header.Err;
}

// What spreadsheets write: a byte-order mark ("CSV UTF-8"), a space after the comma, and any of
// LF, CR LF or lone CR as line ends.
TEST(Batch, ReadsTheCsvThatSpreadsheetsWrite) {
  // Every variant must give the same header and row as a plain file.
  const std::string solved = "25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n";
  const struct {
    const char* name;
    std::string input;
  } cases[] = {
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "db,rh\n25,50\n"},
      {"spaces around names", "db, rh \n25,50\n"},
      {"lone CR", "db,rh\r25,50\r"},
      {"CR LF, no end on the last line", "db,rh\r\n25,50"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunWith({"--batch"}, c.input);
    EXPECT_EQ(outcome.Status, 0) << c.name << ": " << outcome.Err;
    EXPECT_EQ(outcome.Out, "db,rh,vh,sh,dp,enh,wb,sv,status\n" + solved) << c.name;
  }
}

// A quote opens a quoted field only at a field's start: inches in a note are a character, and
// the rows after it stay rows of their own.
TEST(Batch, TakesAQuoteInsideAFieldAsACharacter) {
  // The note 12" pipe starts unquoted, so its quote is kept as a character. The third row's field
  // starts with a quote and is read as quoted, so its doubled quotes stand for one each, and it is
  // written back quoted the same way.
  const Outcome outcome =
      RunWith({"--batch"}, "note,db,rh\n12\" pipe,25,50\nx,25,50\n\"a \"\"b\"\"\",25,50\n");
  const std::string solved = ",25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n";
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Out, "note,db,rh,vh,sh,dp,enh,wb,sv,status\n12\" pipe" + solved + "x" + solved +
                             "\"a \"\"b\"\"\"" + solved);
  EXPECT_EQ(outcome.Err, "");
}

// A quote left open is reported at the line that opened it, and the lines after it are rows of
// their own: whether the quote runs to the end of the input or past the limit of a quoted field,
// each line's quotes are counted once, so reading stays linear (a generous limit, not a timing).
TEST(Batch, ReportsAnOpenQuoteAndReadsTheRowsAfterIt) {
  // The header has a pass-through note column first, so each result row starts with the note.
  const std::string header = "note,db,rh\n";
  const std::string row = "x,25,50\n";
  const std::string solved = "x,25.00,50.00,11.52,0.00988,13.87,50.30,17.89,0.8582,ok\n";
  const std::string bad = ",,,,,,,,,bad-input\n";
  auto repeated = [](const std::string& text, size_t times) {
    std::string all;
    for (size_t i = 0; i < times; ++i) all += text;
    return all;
  };
  // A line whose quote stays open whether or not one was open at its start.
  const std::string everOpen = "\"a\",\",\n";
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"open to the end of the input", header + "\"n,25,50\n" + repeated(row, 100000),
       bad + repeated(solved, 100000), "line 2: "},
      {"closed after the limit", header + "\"n,25,50\n" + repeated(row, 1500) + "\",25,50\n",
       bad + repeated(solved, 1500) + bad, "line 2: "},
      {"closed within the limit", header + "\"n,25,50\n" + repeated(row, 998) + "\",25,50\n",
       "\"n,25,50\n" + repeated(row, 998) + "\"" + solved.substr(1), ""},
      {"every line open", header + repeated(everOpen, 100000), repeated(bad, 100000),
       "line 100001: "},
  };
  // A hundred thousand rows in the first and last cases make a quadratic rescan of the open quote
  // noticeably slow, without any timing being asserted.
  for (const auto& c : cases) {
    const Outcome outcome = RunWith({"--batch"}, c.input);
    EXPECT_EQ(outcome.Status, 0) << c.name;
    EXPECT_EQ(outcome.Out, "note,db,rh,vh,sh,dp,enh,wb,sv,status\n" + c.out) << c.name;
    if (c.err.empty()) {
      EXPECT_EQ(outcome.Err, "") << c.name;
    } else {
      // Only the first 200 characters of standard error are printed on failure, since it can run
      // to a hundred thousand lines.
      EXPECT_NE(outcome.Err.find(c.err + "the quote opened here is not closed"), std::string::npos)
          << c.name << ": " << outcome.Err.substr(0, 200);
    }
  }
}

// One header that cannot start a batch, the message fragment it must produce, and a name for
// googletest's output.
struct HeaderCase {
  const char* name;
  const char* input;
  const char* message;
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class BatchHeaders : public ::testing::TestWithParam<HeaderCase> {};

// Each header stops the batch with status 2.
TEST_P(BatchHeaders, MustNameTwoQuantities) {
  const Outcome outcome = RunWith({"--batch"}, GetParam().input);
  EXPECT_EQ(outcome.Status, 2);
  EXPECT_NE(outcome.Err.find(GetParam().message), std::string::npos) << outcome.Err;
}

// " Status" with a leading space still clashes with the output's own status column, so names are
// trimmed before they are compared.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchHeaders,
    ::testing::Values(HeaderCase{"Empty", "", "no header"},
                      HeaderCase{"OneQuantity", "time,db\n1,25\n", "exactly two"},
                      HeaderCase{"ThreeQuantities", "db,rh,wb\n", "(found 3)"},
                      HeaderCase{"OneQuantityTwice", "sh,dp\n", "name one quantity"},
                      HeaderCase{"AStatusColumn", "db,rh, Status\n25,50,x\n",
                                 "column 3 is named status"}),

    [](const auto& info) { return info.param.name; });

// Full precision is the core's own double: read back, every cell is the same bits.
TEST(FullPrecision, GivesTheCoresResultsBitForBit) {
  // A fixed seed makes the 300 random states the same on every run.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> dryBulb(-30.0, 60.0);
  std::uniform_real_distribution<double> humidity(1.0, 100.0);
  std::string input = "db,rh\n";
  std::vector<BoxValues> expected;
  PsychroParams params = InitPsychroParams();
  // std::to_chars with no format writes the shortest text that reads back as the same double, so
  // the batch input holds exactly the values the core is given here.
  auto shortest = [](double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  };
  for (int i = 0; i < 300; ++i) {
    AirState state{};
    state.DB = dryBulb(random);
    state.RH = humidity(random);
    input += shortest(state.DB) + ',' + shortest(state.RH) + '\n';
    // Each state is solved by the core directly, so the expected values do not pass through the
    // front end at all.
    ASSERT_EQ(SolvePair(&params, &state, 1), StatusOk);
    // DisplayValues in the default units gives the values the eight result columns should show, in
    // that order.
    expected.push_back(DisplayValues(state, UnitSettings(), params.KcalToKJ));
  }
  const Outcome outcome = RunWith({"--batch", "--precision=full"}, input);
  std::istringstream lines(outcome.Out);
  std::string line;
  // Skips the header line before the rows.
  std::getline(lines, line);
  for (const BoxValues& values : expected) {
    ASSERT_TRUE(std::getline(lines, line));
    std::istringstream cells(line);
    std::string cell;
    for (const double value : values) {
      std::getline(cells, cell, ',');
      double read = 0.0;
      // Reads the cell back as a double; the exact comparison below then demands the same bits,
      // which only an exact printed form can give.
      std::from_chars(cell.data(), cell.data() + cell.size(), read);
      EXPECT_EQ(read, value) << line;
    }
    std::getline(cells, cell, ',');
    // After the eight values the next cell must be the row's status.
    EXPECT_EQ(cell, "ok");
  }
}

}  // namespace
}  // namespace vaporin::cli

namespace vaporin::cli {
namespace {

// A standard output that refuses every write, as a full disk or a closed stream does.
class RefusingOutput : public std::streambuf {
 protected:
  // Returns eof for a single character, so that write fails and the stream sets its bad bit.
  int_type overflow(int_type) override { return traits_type::eof(); }
  // Accepts no characters of a block write, so larger writes fail too.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Output, ThatCannotBeWrittenIsAFailureNamedOnStandardError) {
  // Five thousand rows make output long enough to need more than one write, so a failure of a
  // later write is checked too.
  const std::string manyRows = [] {
    std::string rows = "db,rh\n";
    for (int i = 0; i < 5000; ++i) rows += "25,50\n";
    return rows;
  }();
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
  } cases[] = {
      {"one state", {"db=25", "rh=50"}, ""},
      {"a batch", {"--batch"}, "db,rh\n25,50\n"},
      {"a batch longer than one write", {"--batch"}, manyRows},
      {"the help", {"--help"}, ""},
  };
  for (const auto& c : cases) {
    RefusingOutput refusing;
    std::ostream out(&refusing);
    std::istringstream in(c.input);
    std::ostringstream err;
    // No PNG hook is passed here; none of the cases draws a chart.
    const int status =
        cli::Run(c.arguments, in, out, err, [](const std::string&) { return std::nullopt; });
    // Even the help, which has no state to solve, must report refused output as a failure.
    EXPECT_EQ(status, ExitOutputNotWritten) << c.name;
    EXPECT_NE(err.str().find("standard output could not be written"), std::string::npos)
        << c.name << ": " << err.str();
  }
}

}  // namespace
}  // namespace vaporin::cli

namespace vaporin::cli {
namespace {

// The mix of 2,000 m³/h of 32 °C / 40 % and 6,000 m³/h of 24 °C / 50 % at 101.325 kPa: by hand
// (see the processes' tests) w = 0.0099361 and 25.96 °C, printed as one state is.
TEST(MixCommand, PrintsTheMixedStateAsOneStateIsPrinted) {
  // Each stream gives its flow as a third value after its state.
  const Outcome csv =
      RunWith({"mix", "db=32,rh=40,flow=2000", "db=24,rh=50,flow=6000", "--format", "csv"});
  EXPECT_EQ(csv.Status, ExitSolved) << csv.Err;
  EXPECT_EQ(csv.Out.substr(0, csv.Out.find('\n')), "db,rh,vh,sh,dp,enh,wb,sv");
  // The first twelve characters of the data row are the dry bulb and relative humidity cells.
  EXPECT_EQ(csv.Out.substr(csv.Out.find('\n') + 1, 12), "25.96,47.48,");
  EXPECT_NE(csv.Out.find(",0.00994,"), std::string::npos) << csv.Out;
  // The same air in m³/s and in the same proportions mixes to the same state.
  EXPECT_EQ(RunWith({"mix", "db=32,rh=40,flow=1", "db=24,rh=50,flow=3", "--flow-unit", "m3/s",
                     "--format", "csv"})
                .Out,
            csv.Out);
  // 35 °C / 95 % and -5 °C / 90 % in equal parts: fog.
  const Outcome fog = RunWith({"mix", "db=35,rh=95,flow=1", "db=-5,rh=90,flow=1"});
  // The equal mix of the two states is fog, which is no single air state, so the status is
  // ExitNoState and the message says fog.
  EXPECT_EQ(fog.Status, ExitNoState);
  EXPECT_NE(fog.Err.find("fog"), std::string::npos) << fog.Err;
}

// The coil from 27 °C / 50 % to 13 °C / 95 % at 3,000 m³/h: by hand -19.377 kW total,
// -13.819 sensible, SHR 0.713, ADP 11.92 °C, bypass factor 0.072 (see the processes' tests);
// in Btu/h the total is 19,377 / 0.29307 = -66,117.
TEST(ProcessCommand, PrintsTheLoadsAsJsonWithEveryKey) {
  // The keys are matched as text fragments, so a number is checked only to the digits given:
  // "-19.3" fits the -19.377 kW worked out above.
  const Outcome json =
      RunWith({"process", "db=27,rh=50", "db=13,rh=95", "--flow", "3000", "--format", "json"});
  EXPECT_EQ(json.Status, ExitSolved) << json.Err;
  for (const char* key :
       {"\"kind\":\"cooling_and_dehumidifying\"", "\"mass_flow\":0.9626", "\"total\":-19.3",
        "\"sensible\":-13.8", "\"latent\":-5.5", "\"shr\":0.713", "\"water\":-7.9", "\"adp\":11.92",
        "\"bypass\":0.072", "\"from\":{\"db\":27.00,", "\"to\":{\"db\":13.00,"}) {
    EXPECT_NE(json.Out.find(key), std::string::npos) << key << " in " << json.Out;
  }
  const Outcome btu = RunWith({"process", "db=27,rh=50", "db=13,rh=95", "--flow", "3000",
                               "--power-unit", "Btu/h", "--format", "csv"});
  // Matches the start of the Btu/h total, -66,117 by hand, in the CSV row.
  EXPECT_NE(btu.Out.find(",-661"), std::string::npos) << btu.Out;
  // Heating at one humidity ratio has no coil's values: null, not a number.
  const Outcome heating = RunWith({"process", "db=20,sh=0.008", "db=35,sh=0.008", "--flow", "1",
                                   "--flow-unit", "kg/s", "--format", "json"});
  EXPECT_NE(heating.Out.find("\"kind\":\"sensible_heating\""), std::string::npos);
  EXPECT_NE(heating.Out.find("\"adp\":null,\"bypass\":null"), std::string::npos) << heating.Out;
  // No flow: no loads and no ratio of them.
  const Outcome still =
      RunWith({"process", "db=27,rh=50", "db=13,rh=95", "--flow", "0", "--format", "json"});
  EXPECT_NE(still.Out.find("\"total\":0.000,"), std::string::npos) << still.Out;
  EXPECT_NE(still.Out.find("\"shr\":null"), std::string::npos) << still.Out;
}

// A project's processes follow its points: the mixing of 2,000 and 6,000 m³/h (2.5808 kg/s of
// dry air in all, by hand in the processes' tests) and a coil, in a second CSV table, a JSON
// object of two lists, and a section of text.
TEST(ProjectCommand, PrintsTheProcessesAfterThePoints) {
  const Folder folder;
  const std::string file = folder.File("ahu.vaporin");
  Project project;
  project.Points = {{"Outdoor", "", {{{EditBox::DB, 32.0}, {EditBox::RH, 40.0}}}, ""},
                    {"Return", "", {{{EditBox::DB, 24.0}, {EditBox::RH, 50.0}}}, ""},
                    {"Mixed", "", {{{EditBox::DB, 26.0}, {EditBox::RH, 47.5}}}, ""},
                    {"Coil", "", {{{EditBox::DB, 13.0}, {EditBox::RH, 95.0}}}, ""}};
  // The first process mixes two points with one flow each; the second runs the mix through a coil
  // at their summed 8,000 m³/h.
  project.Processes = {
      {{"Outdoor", "Return"},
       "Mixed",
       {{2000.0, FlowUnit::CubicMetresPerHour}, {6000.0, FlowUnit::CubicMetresPerHour}},
       ""},
      {{"Mixed"}, "Coil", {{8000.0, FlowUnit::CubicMetresPerHour}}, ""}};
  WriteProject(project, file);
  const Outcome csv = RunWith({"--project", file, "--format", "csv"});
  // A blank line separates the process table from the points table. A mixing process has no loads,
  // so its seven load cells stay empty.
  EXPECT_NE(csv.Out.find("\n\nfrom,to,kind,mass_flow,total,sensible,latent,shr,water,adp,bypass,"
                         "status\nOutdoor+Return,Mixed,mixing,2.5808,,,,,,,,ok\nMixed,Coil,"
                         "cooling and dehumidifying,"),
            std::string::npos)
      << csv.Out;
  const Outcome json = RunWith({"--project", file, "--format", "json"});
  EXPECT_EQ(json.Out.rfind("{\"points\":[", 0), 0u) << json.Out;
  EXPECT_NE(json.Out.find("\"processes\":[\n{\"from\":[\"Outdoor\",\"Return\"],\"to\":\"Mixed\","
                          "\"kind\":\"mixing\""),
            std::string::npos)
      << json.Out;
  const Outcome text = RunWith({"--project", file});
  EXPECT_NE(text.Out.find("\nProcesses\nOutdoor + Return -> Mixed: mixing, 2.5808 kg/s\n"),
            std::string::npos)
      << text.Out;
}

// The summer design of docs/examples through vaporin-calc: M and S derived, the coil and the
// reheat carrying the mix's dry air; at sea level and at 1,600 m, against the hand calculation of
// tests/project/air_system_test.cpp (loads within 0.2 %: the enthalpy's constants differ in the
// fourth digit from the handbook's). At 1,600 m --altitude solves the chain again from its
// recipes: the mix is W = 0.01323, not the 0.01070 it has at sea level.
TEST(ProjectCommand, SolvesAChainFromItsRecipesAtThePressureAsked) {
  // VAPORIN_EXAMPLES names the examples folder at build time, so the test reads the same file the
  // documentation ships.
  const std::string file = std::string(VAPORIN_EXAMPLES) + "/summer-design.vaporin";
  const struct {
    std::vector<std::string> Pressure;
    // The expected values per pressure, from the hand calculation named above.
    double MixRatio, MassFlow, CoilTotal, Shr, Adp, Bypass, Reheat, Condensate;
  } cases[] = {
      {{}, 0.010700, 2.57615, -46.874, 0.744, 11.975, 0.072, 13.170, 17.083},
      {{"--altitude", "1600"}, 0.013230, 2.11508, -41.869, 0.687, 11.945, 0.074, 10.851, 18.660},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--project", file, "--format", "json"};
    arguments.insert(arguments.end(), c.Pressure.begin(), c.Pressure.end());
    const Outcome outcome = RunWith(arguments);
    ASSERT_EQ(outcome.Status, ExitSolved) << outcome.Err;
    // nlohmann::json::parse throws on text that is not JSON, so the output being valid JSON is
    // checked as well.
    const nlohmann::json json = nlohmann::json::parse(outcome.Out);
    SCOPED_TRACE(outcome.Out);
    // The third point in the file is the mix, named M.
    const nlohmann::json& mix = json["points"][2];
    EXPECT_EQ(mix["name"], "M");
    EXPECT_NEAR(mix["sh"].get<double>(), c.MixRatio, 1e-5);
    const nlohmann::json& coil = json["processes"][1];
    const nlohmann::json& reheat = json["processes"][2];
    // The tolerance is relative to the expected value: for the sea-level coil, 46.874 x 0.002 =
    // 0.094 kW either way.
    auto near = [](const nlohmann::json& value, double expected, double relative) {
      EXPECT_NEAR(value.get<double>(), expected, std::abs(expected) * relative) << value;
    };
    near(coil["mass_flow"], c.MassFlow, 0.002);
    // The coil's flow is carried from the mix, not given in the file.
    EXPECT_EQ(coil["carried"], true);
    near(coil["total"], c.CoilTotal, 0.002);
    EXPECT_NEAR(coil["shr"].get<double>(), c.Shr, 0.002);
    EXPECT_NEAR(coil["adp"].get<double>(), c.Adp, 0.02);
    EXPECT_NEAR(coil["bypass"].get<double>(), c.Bypass, 0.002);
    near(reheat["total"], c.Reheat, 0.002);
    EXPECT_EQ(reheat["kind"], "sensible_heating");
    // The first chain runs from the two streams OA and RA to S through processes 0, 1 and 2, and
    // leaves none out.
    const nlohmann::json& chain = json["chains"][0];
    EXPECT_EQ(chain["from"], nlohmann::json::array({"OA", "RA"}));
    EXPECT_EQ(chain["to"], nlohmann::json::array({"S"}));
    EXPECT_EQ(chain["processes"], nlohmann::json::array({0, 1, 2}));
    near(chain["heating"], c.Reheat, 0.002);
    near(chain["condensate"], c.Condensate, 0.003);
    EXPECT_EQ(chain["left_out"], 0);
  }
  const Outcome text = RunWith({"--project", file});
  // The text output's totals section for that chain, with the loads summed over its processes.
  EXPECT_NE(text.Out.find("\nTotals\nOA + RA -> S: heating 13.151 kW, cooling 34.840 kW sensible "
                          "and 11.990 kW latent, humidifying water 0.000 kg/h, condensate 17.090 "
                          "kg/h\n"),
            std::string::npos)
      << text.Out;
  const Outcome csv = RunWith({"--project", file, "--format", "csv"});
  // The chain's processes are listed in one cell, separated by spaces.
  EXPECT_NE(csv.Out.find("\n\nchain,processes,heating,cooling_sensible,cooling_latent,"
                         "humidifying_water,condensate,left_out\nOA + RA -> S,0 1 2,13.151,"),
            std::string::npos)
      << csv.Out;
}

// vaporin-calc's chart draws a project's processes as the window's does: the mixing's dashed
// line, and each process's line with its total heat as its label.
TEST(ProjectCommand, DrawsTheProcessesOnTheChart) {
  const Folder folder;
  const std::string chart = folder.File("design.svg");
  const std::string file = std::string(VAPORIN_EXAMPLES) + "/summer-design.vaporin";
  // Both the largest default and the smallest allowed size must keep every process label.
  for (const char* size : {"1200x800", "400x300"}) {
    ASSERT_EQ(RunWith({"--project", file, "--chart", chart, "--size", size}).Status, ExitSolved);
    const std::string svg = Contents(chart);
    EXPECT_NE(svg.find(">-46.830 kW</text>"), std::string::npos) << size;
    EXPECT_NE(svg.find(">13.151 kW</text>"), std::string::npos) << size;
    // A dashed line is how the mixing process is drawn.
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos) << size;
    // The chain's totals close the caption line: the reheat's 13.17 kW by hand.
    const std::string heating = "OA + RA \u2192 S: Heating ";
    const size_t at = svg.find(heating);
    ASSERT_NE(at, std::string::npos) << size;
    // strtod reads the number right after "Heating "; 0.2 % of 13.170 allows 0.026 kW either way.
    EXPECT_NEAR(std::strtod(svg.c_str() + at + heating.size(), nullptr), 13.170, 13.170 * 0.002);
  }
}

// A file of a hundred thousand nested lists (the project fuzzer's seed) is refused with where,
// in every format and with a chart, and is left as it is.
TEST(ProjectCommand, RefusesAFileNestedTooDeep) {
  const Folder folder;
  // VAPORIN_FUZZ_SEEDS names the fuzzer's seed folder, so the test reads the seed file in place.
  const std::string deep = std::string(VAPORIN_FUZZ_SEEDS) + "/project_fuzz/deep_nesting.vaporin";
  // The file is kept in memory so its bytes can be compared after the three runs.
  const std::string before = Contents(deep);
  for (const char* format : {"text", "csv", "json"}) {
    const Outcome outcome =
        RunWith({"--project", deep, "--format", format, "--chart", folder.File("deep.svg")});
    // The nesting is refused as a usage error in every format, before a chart could be drawn.
    EXPECT_EQ(outcome.Status, ExitUsage) << format;
    EXPECT_NE(outcome.Err.find("line 1, column 333: lists and objects nested deeper than 256"),
              std::string::npos)
        << outcome.Err;
  }
  // Running with --chart never writes over the project file itself.
  EXPECT_EQ(Contents(deep), before);
}

// Flows whose loads or sum no number holds are no result, said so with exit status 1: never a
// "nan" or "inf" in the output (which is no JSON), never fog for two unsaturated streams.
TEST(ProcessCommand, FlowsPastWhatANumberHoldsAreNoResult) {
  // 1e308 m³/s makes the heat loads overflow. In the mix, two flows of 1e308 kg/s add up to 2e308,
  // past the largest double of about 1.8e308, so the sum itself is infinite.
  const std::vector<std::string> cases[] = {
      {"process", "db=25,rh=50", "db=30,rh=50", "--flow", "1e308", "--flow-unit", "m3/s",
       "--power-unit", "W", "--format", "json"},
      {"mix", "db=32,rh=40,flow=1e308", "db=24,rh=50,flow=1e308", "--flow-unit", "kg/s"},
  };
  for (const auto& arguments : cases) {
    const Outcome outcome = RunWith(arguments);
    // Status ExitNoState, as for a state that cannot exist, with nothing printed on standard
    // output.
    EXPECT_EQ(outcome.Status, ExitNoState) << arguments[0];
    EXPECT_EQ(outcome.Out, "") << outcome.Out;
    EXPECT_NE(outcome.Err.find("more than a number holds"), std::string::npos) << outcome.Err;
    // Both streams are unsaturated, so an overflow must not be reported as fog.
    EXPECT_EQ(outcome.Err.find("fog"), std::string::npos) << outcome.Err;
  }
}

// Each usage error must name what is wrong: a missing --flow, a flow given both in a state and as
// an option, a state with only one value, a negative flow, a mix of one stream, a stream without
// its flow, flows that add up to nothing, or an unknown flow unit.
TEST(ProcessCommand, UsageErrorsSayWhatIsWrong) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"process", "db=27,rh=50", "db=13,rh=95"}, "needs --flow"},
      {{"process", "db=27,rh=50,flow=3", "db=13,rh=95", "--flow", "3"}, "--flow F"},
      {{"process", "db=27", "db=13,rh=95", "--flow", "3"}, "a state needs two"},
      {{"process", "db=27,rh=50", "db=13,dp=12", "--flow", "-1"}, "zero or more"},
      {{"mix", "db=27,rh=50,flow=1"}, "two streams"},
      {{"mix", "db=27,rh=50", "db=13,rh=95,flow=1"}, "needs flow=F"},
      {{"mix", "db=27,rh=50,flow=0", "db=13,rh=95,flow=0"}, "add up to nothing"},
      {{"process", "db=27,rh=50", "db=13,rh=95", "--flow", "3", "--flow-unit", "gpm"}, "gpm"},
  };
  // Every case must end in ExitUsage with its message fragment on standard error.
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = RunWith(arguments);
    EXPECT_EQ(outcome.Status, ExitUsage) << message;
    EXPECT_NE(outcome.Err.find(message), std::string::npos) << outcome.Err;
  }
}

}  // namespace
}  // namespace vaporin::cli
