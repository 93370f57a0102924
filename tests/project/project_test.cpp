#include "project/project.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vaporin {
namespace {

namespace fs = std::filesystem;

StatePoint Point(std::string name, PointInput first, PointInput second) {
  return {std::move(name), "", {first, second}, ""};
}

Project ThreePoints() {
  Project project;
  project.PressurePa = 83400;
  project.Points = {
      Point("Outdoor", {EditBox::DB, 32.5}, {EditBox::RH, 40.0}),
      Point("Rücklauf ☼", {EditBox::DB, 24.0}, {EditBox::DP, 12.25}),
      Point("C", {EditBox::ENH, 12.0}, {EditBox::SV, 0.86}),
  };
  project.Points[1].Note = "return air, \"north\" wing";
  return project;
}

// Every field comes back as it was written, the values to the last bit.
TEST(ProjectFile, ReadsBackEveryFieldItWrote) {
  Project project = ThreePoints();
  project.Points[2].Inputs[0].Value = 0.1 + 0.2;  // not a short decimal
  const ProjectRead read = ParseProject(ProjectText(project));
  ASSERT_TRUE(read.Project) << read.Problem;
  EXPECT_EQ(*read.Project, project);
  EXPECT_EQ(ProjectText(*read.Project), ProjectText(project));
}

// A file from a newer version: what this version knows is read, and what it does not know
// (a project's zones, a point's colour, a process's kind) is written back, under the version
// that what this version knows of it needs.
TEST(ProjectFile, KeepsWhatANewerVersionWrote) {
  const std::string newer = R"j({
  "format": "vaporin-project",
  "version": 3,
  "pressure_pa": 101325,
  "points": [
    {"name": "A", "note": "", "colour": "#c00",
     "inputs": [{"quantity": "db", "unit": "°C", "value": 25},
                {"quantity": "rh", "unit": "%", "value": 50}]}
  ],
  "processes": [{"from": ["A"], "to": "A", "flows": [{"value": 1, "unit": "kg/s"}],
                 "kind": "heating"}],
  "zones": [{"name": "north"}]
})j";
  const ProjectRead read = ParseProject(newer);
  ASSERT_TRUE(read.Project) << read.Problem;
  EXPECT_EQ(read.Project->FormatVersion, 3);
  EXPECT_TRUE(WrittenByNewerVersion(*read.Project));
  EXPECT_EQ(read.Project->Points[0].Inputs[1], (PointInput{EditBox::RH, 50.0}));
  const std::string written = ProjectText(*read.Project);
  EXPECT_NE(written.find("\"version\": 1"), std::string::npos);
  EXPECT_NE(written.find("\"colour\": \"#c00\""), std::string::npos);
  EXPECT_NE(written.find("\"kind\": \"heating\""), std::string::npos);
  EXPECT_NE(written.find("\"zones\""), std::string::npos);
  EXPECT_EQ(read.Project->Processes.size(), 1u);
  Project again = *ParseProject(written).Project;
  again.FormatVersion = read.Project->FormatVersion;
  EXPECT_EQ(again, *read.Project);
}

// Processes name their points: a mixing of two into a third with an airflow each, a coil from
// one to another; read back as written, and refused where a name or an airflow is wrong.
TEST(ProjectFile, KeepsProcessesBetweenNamedPoints) {
  Project project = ThreePoints();
  project.Processes = {
      {{"Outdoor", "Rücklauf ☼"},
       "C",
       {{2000.0, FlowUnit::CubicMetresPerHour}, {6000.0, FlowUnit::CubicMetresPerHour}},
       ""},
      {{"C"}, "Outdoor", {{1.5, FlowUnit::KgPerSecond}}, ""}};
  const std::string text = ProjectText(project);
  const ProjectRead read = ParseProject(text);
  ASSERT_TRUE(read.Project) << read.Problem;
  EXPECT_EQ(*read.Project, project);
  EXPECT_NE(text.find("\"unit\": \"m3/h\""), std::string::npos);
  // A project without processes is written as before, without the list.
  EXPECT_EQ(ProjectText(ThreePoints()).find("processes"), std::string::npos);

  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return ParseProject(changed).Problem;
  };
  EXPECT_EQ(replaced("\"to\": \"C\"", "\"to\": \"D\""), "processes[0].to: no point is named \"D\"");
  EXPECT_EQ(replaced("\"unit\": \"m3/h\"", "\"unit\": \"gpm\""),
            "processes[0].flows[0]: no airflow unit is named \"gpm\"");
  EXPECT_EQ(replaced("\"value\": 1.5", "\"value\": -1.5"),
            "processes[1].flows[0]: an airflow of zero or more is needed");
}

// Version 2 keeps how derived points are made: the example of docs/examples reads with M and S
// derived, the coil carrying its flow and the reheat built to 18 °C; it is written back as
// version 2 field for field. A project with nothing derived stays version 1, which older
// readers take.
TEST(ProjectFile, KeepsHowDerivedPointsAreMade) {
  const ProjectRead read = ReadProject(std::string(VAPORIN_EXAMPLES) + "/summer-design.vaporin");
  ASSERT_TRUE(read.Project) << read.Problem;
  const Project& project = *read.Project;
  EXPECT_EQ(project.FormatVersion, 2);
  std::vector<bool> derived;
  for (const StatePoint& point : project.Points) derived.push_back(point.Derived);
  EXPECT_EQ(derived, (std::vector<bool>{false, false, true, false, true}));
  ASSERT_EQ(project.Processes.size(), 3u);
  EXPECT_TRUE(project.Processes[0].Mixing());
  EXPECT_TRUE(project.Processes[1].CarriesFlow());
  EXPECT_FALSE(project.Processes[1].By);
  EXPECT_EQ(project.Processes[2].By, (NextPointRequest{NextBy::DryBulbAtRatio, 18.0}));

  const std::string text = ProjectText(project);
  EXPECT_NE(text.find("\"version\": 2"), std::string::npos);
  EXPECT_EQ(*ParseProject(text).Project, project);
  EXPECT_EQ(text.find("\"flows\": []"), std::string::npos);
  Project coil = project;
  coil.Processes[2].By = NextPointRequest{NextBy::Coil, 11.5, 0.1};
  const std::string coilText = ProjectText(coil);
  EXPECT_NE(coilText.find("\"by\": \"coil\""), std::string::npos);
  EXPECT_NE(coilText.find("\"adp\": 11.5"), std::string::npos);
  EXPECT_EQ(*ParseProject(coilText).Project, coil);
  EXPECT_NE(ProjectText(ThreePoints()).find("\"version\": 1"), std::string::npos);
}

// A version-2 file that says one thing twice or builds what cannot be built is refused, naming
// the field.
TEST(ProjectFile, RefusesARecipeThatCannotHold) {
  const std::string points = R"j("points": [
    {"name": "A", "inputs": [{"quantity": "db", "unit": "°C", "value": 25},
                             {"quantity": "rh", "unit": "%", "value": 50}]},
    {"name": "B", "inputs": [{"quantity": "db", "unit": "°C", "value": 30},
                             {"quantity": "rh", "unit": "%", "value": 40}]},
    {"name": "M"}])j";
  auto with = [&](const std::string& processes, const std::string& version = "2") {
    return R"j({"format": "vaporin-project", "version": )j" + version +
           R"j(, "pressure_pa": 101325, )j" + points + R"j(, "processes": [)j" + processes + "]}";
  };
  const std::string heatAToM = R"j({"from": ["A"], "to": "M", "by": "dry_bulb",
                                    "target": {"db": 30}})j";
  const struct {
    const char* name;
    std::string text;
    const char* problem;
  } cases[] = {
      {"a mixing that builds", with(R"j({"from": ["A", "B"], "to": "M", "by": "dry_bulb",
          "target": {"db": 30}, "flows": [{"value": 1, "unit": "kg/s"},
                                          {"value": 1, "unit": "kg/s"}]})j"),
       "processes[0].by: a mixing builds its point by mixing"},
      {"a mixing without flows", with(R"j({"from": ["A", "B"], "to": "M"})j"),
       "processes[0]: no \"flows\""},
      {"building an entered point",
       with(R"j({"from": ["A"], "to": "B", "by": "dry_bulb", "target": {"db": 30}})j"),
       "processes[0].by: \"B\" has inputs of its own"},
      {"an unknown way", with(R"j({"from": ["A"], "to": "M", "by": "magic", "target": {}})j"),
       "processes[0].by: no way to build a point is named \"magic\""},
      {"a coil without its bypass factor",
       with(R"j({"from": ["A"], "to": "M", "by": "coil", "target": {"adp": 10}})j"),
       "processes[0].target: no \"bypass\""},
      {"a bypass factor past 1",
       with(R"j({"from": ["A"], "to": "M", "by": "coil", "target": {"adp": 10, "bypass": 1.5}})j"),
       "processes[0].target.bypass: a factor from 0 to 1 is needed"},
      {"a sensible heat ratio of 0",
       with(R"j({"from": ["A"], "to": "M", "by": "shr", "target": {"db": 20, "shr": 0}})j"),
       "processes[0].target.shr: a ratio above 0 and up to 1 is needed"},
      {"a target that is text",
       with(R"j({"from": ["A"], "to": "M", "by": "steam_rh", "target": {"rh": "60"}})j"),
       "processes[0].target.rh: a number is needed"},
      {"a point made twice", with(heatAToM + ", " + heatAToM),
       "processes[1].to: \"M\" is made by processes[0] already"},
      {"no version", with(heatAToM, "0"), "version: 0 is no version of the format"},
      {"a negative version", with(heatAToM, "-1"), "version: -1 is no version of the format"},
  };
  for (const auto& c : cases) {
    const ProjectRead read = ParseProject(c.text);
    EXPECT_FALSE(read.Project) << c.name;
    EXPECT_EQ(read.Problem.rfind(c.problem, 0), 0u) << c.name << ": " << read.Problem;
  }
  // The same points and one way of building M read as they should.
  EXPECT_TRUE(ParseProject(with(heatAToM)).Project);
}

// What cannot be read is said, with where: a line and column for broken JSON (counted by hand:
// the second comma of `  "version": 1,,` is column 16 of line 3), the field for the rest.
TEST(ProjectFile, SaysWhyAFileIsNotAProject) {
  const std::string valid =
      "\"format\": \"vaporin-project\", \"version\": 1, \"pressure_pa\": 101325, ";
  auto withPoint = [&](const std::string& inputs) {
    return "{" + valid + "\"points\": [{\"name\": \"A\", \"inputs\": [" + inputs + "]}]}";
  };
  const std::string db = R"j({"quantity": "db", "unit": "°C", "value": 25})j";
  const struct {
    const char* name;
    std::string text;
    const char* problem;
  } cases[] = {
      {"broken JSON", "{\n  \"format\": \"vaporin-project\",\n  \"version\": 1,,\n}",
       "line 3, column 16: not JSON"},
      {"not a project", R"j({"points": []})j", "not a Vaporin project"},
      {"a number past a double (found by fuzzing)", R"j({"points": [2e22222]})j",
       "not JSON that can be read"},
      {"a pressure that is no whole number (found by fuzzing)",
       R"j({"format": "vaporin-project", "version": 1, "pressure_pa": 101320E5, "points": []})j",
       "pressure_pa: a whole number is needed"},
      {"no pressure", R"j({"format": "vaporin-project", "version": 1, "points": []})j",
       "the project: no \"pressure_pa\""},
      {"pressure out of range",
       "{" + valid.substr(0, valid.find("101325")) + "30000, \"points\": []}",
       "pressure_pa: 30000 Pa is outside 40 to 120 kPa"},
      {"unknown quantity", withPoint(db + R"j(, {"quantity": "xx", "unit": "%", "value": 1})j"),
       "points[0].inputs[1]: no quantity is named \"xx\""},
      {"another unit", withPoint(db + R"j(, {"quantity": "rh", "unit": "‰", "value": 1})j"),
       "points[0].inputs[1]: rh is kept in %"},
      {"one value", withPoint(db), "points[0].inputs: two values are needed"},
      {"one quantity twice",
       withPoint(R"j({"quantity": "sh", "unit": "kg/kg(DA)", "value": 0.01}, )j"
                 R"j({"quantity": "dp", "unit": "°C", "value": 10})j"),
       "points[0].inputs: two different quantities are needed"},
      {"a name twice",
       "{" + valid + R"j("points": [{"name": "A", "inputs": [)j" + db + ", " +
           R"j({"quantity": "rh", "unit": "%", "value": 50}]}, {"name": "A", "inputs": [)j" + db +
           ", " + R"j({"quantity": "rh", "unit": "%", "value": 60}]}]})j",
       "points[1].name: \"A\" is the name of points[0] too"},
      {"a key twice (the last was taken)",
       "{" + valid + "\"points\": [],\n \"pressure_pa\": 60000}",
       "line 2, column 2: the key \"pressure_pa\" is given twice"},
      {"a name that is a number",
       withPoint(db + ", " + db).replace(withPoint(db + ", " + db).find("\"A\""), 3, "7"),
       "a value of the wrong kind"},
  };
  for (const auto& c : cases) {
    const ProjectRead read = ParseProject(c.text);
    EXPECT_FALSE(read.Project) << c.name;
    EXPECT_EQ(read.Problem.rfind(c.problem, 0), 0u) << c.name << ": " << read.Problem;
  }
}

// Lists and objects nested past the limit are refused where they pass it, before anything is
// read: a hundred thousand brackets took the copy of unknown fields past the stack's end. The
// limit itself is read and written back, and brackets inside a string count for nothing.
TEST(ProjectFile, RefusesAFileNestedTooDeep) {
  const std::string head =
      R"j({"format": "vaporin-project", "version": 1, "pressure_pa": 101325, "points": [],)j";
  auto nested = [](size_t depth, char open, char close, const std::string& inner) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"a\":") : "[";
    text += inner;
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
  };
  // The file's object is the first level: the 256th bracket of "x" opens the 257th.
  const size_t first = head.size() + std::string(R"j( "x": )j").size() + 1;  // column, from 1
  const struct {
    const char* name;
    std::string text;
    size_t column;
  } cases[] = {
      {"a hundred thousand lists", head + R"j( "x": )j" + nested(100000, '[', ']', "") + "}",
       first + 255},
      {"objects", head + R"j( "x": )j" + nested(300, '{', '}', "1") + "}", first + 255 * 5},
  };
  for (const auto& c : cases) {
    const ProjectRead read = ParseProject(c.text);
    EXPECT_FALSE(read.Project) << c.name;
    EXPECT_EQ(read.Problem, "line 1, column " + std::to_string(c.column) +
                                ": lists and objects nested deeper than 256 levels")
        << c.name;
  }
  const ProjectRead deepest = ParseProject(head + R"j( "x": )j" + nested(255, '[', ']', "") + "}");
  ASSERT_TRUE(deepest.Project) << deepest.Problem;
  EXPECT_EQ(*ParseProject(ProjectText(*deepest.Project)).Project, *deepest.Project);
  EXPECT_TRUE(ParseProject(head + R"j( "x": ")j" + std::string(1000, '[') + "\"}").Project);
}

class ProjectOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vaporin-project-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ProjectOnDisk, WritesAndReadsAFileAndRefusesAHugeOneUntouched) {
  const fs::path path = folder_ / "air.vaporin";
  WriteProject(ThreePoints(), path);
  const ProjectRead read = ReadProject(path);
  ASSERT_TRUE(read.Project) << read.Problem;
  EXPECT_EQ(*read.Project, ThreePoints());

  const fs::path huge = folder_ / "huge.vaporin";
  {
    std::ofstream out(huge, std::ios::binary);
    out << std::string(MaxProjectFileBytes + 1, ' ');
  }
  const ProjectRead refused = ReadProject(huge);
  EXPECT_FALSE(refused.Project);
  EXPECT_NE(refused.Problem.find("larger than"), std::string::npos) << refused.Problem;
  EXPECT_EQ(fs::file_size(huge), MaxProjectFileBytes + 1);
  EXPECT_EQ(ReadProject(folder_ / "none.vaporin").Problem, "no such file");
}

// Whatever is written reads back: 70,000 points take about 20 MiB indented, past the read limit,
// so they are written without indentation (about 9 MiB); a note no file could hold is refused
// before anything is written, and the file before it stays.
TEST_F(ProjectOnDisk, WritesOnlyWhatItCanReadBack) {
  Project many;
  for (int i = 0; i < 70000; ++i) {
    many.Points.push_back(
        Point("P" + std::to_string(i), {EditBox::DB, 20.0 + i % 10}, {EditBox::RH, 50.0}));
  }
  const fs::path path = folder_ / "many.vaporin";
  WriteProject(many, path);
  EXPECT_LE(fs::file_size(path), MaxProjectFileBytes);
  const ProjectRead read = ReadProject(path);
  ASSERT_TRUE(read.Project) << read.Problem;
  EXPECT_EQ(read.Project->Points.size(), many.Points.size());

  Project noted = ThreePoints();
  noted.Points[0].Note = std::string(MaxProjectFileBytes, 'n');
  try {
    WriteProject(noted, path);
    ADD_FAILURE() << "a project past the limit was written";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), EFBIG);
    EXPECT_NE(std::string(error.what()).find("more than the 16777216 a project file may have"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(ReadProject(path).Project->Points.size(), many.Points.size());
}

// A name as shown: each control character as the symbol that stands for it, the rest as it is.
TEST(PointNames, ShowControlCharactersAsSymbols) {
  const std::pair<std::string, std::string> cases[] = {
      {"AHU-1 Zuluft", "AHU-1 Zuluft"},
      {"Außenluft 室外", "Außenluft 室外"},
      {"A\x1b[31mred\x07", "A\u241b[31mred\u2407"},
      {std::string("B\0\x1f\x7f", 4), "B\u2400\u241f\u2421"},
      {"tab\there", "tab\u2409here"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(ShownName(name), shown) << name;
}

// A point is solved from its two values at the pressure in force, as the window solves them:
// 25 °C with a dew point is the humidity ratio that dew point gives. Air of 90 °C and 90 %
// has a vapour pressure of 0.9 x 70.18 = 63.2 kPa (water's at 90 °C), which 60 kPa of
// atmosphere cannot hold: the point says so there, and is a state again at 101.325 kPa.
TEST(StatePoints, AreSolvedAtThePressureInForce) {
  Preferences preferences;
  const Solution typed = SolveTyped(BoxTexts{"25", "50"}, preferences);
  const Solution point =
      SolvePoint(Point("A", {EditBox::DB, 25.0}, {EditBox::RH, 50.0}), preferences);
  ASSERT_TRUE(point.Solved);
  EXPECT_EQ(point.Texts, typed.Texts);

  const Solution dewPoint =
      SolvePoint(Point("B", {EditBox::DP, 13.87}, {EditBox::DB, 25.0}), preferences);
  ASSERT_TRUE(dewPoint.Solved);
  BoxTexts typedDewPoint;
  TextOf(typedDewPoint, EditBox::DB) = "25";
  TextOf(typedDewPoint, EditBox::DP) = "13.87";
  EXPECT_EQ(dewPoint.Texts, SolveTyped(typedDewPoint, Preferences()).Texts);
  EXPECT_EQ(TextOf(dewPoint.Texts, EditBox::RH), "50.02");  // 13.87 is 13.866 rounded up

  const StatePoint hot = Point("C", {EditBox::DB, 90.0}, {EditBox::RH, 90.0});
  EXPECT_TRUE(SolvePoint(hot, preferences).Solved);
  preferences.Units.PressurePa = 60000;
  const Solution thin = SolvePoint(hot, preferences);
  EXPECT_FALSE(thin.Solved);
  EXPECT_TRUE(thin.Reason);
}

TEST(StatePoints, AreNamedByTheFirstFreeLetters) {
  std::vector<StatePoint> points;
  EXPECT_EQ(NextPointName(points), "A");
  for (char c = 'A'; c <= 'Z'; ++c) {
    points.push_back(Point(std::string(1, c), {EditBox::DB, 20}, {EditBox::RH, 50}));
  }
  EXPECT_EQ(NextPointName(points), "AA");
  points.erase(points.begin() + 1);  // B
  EXPECT_EQ(NextPointName(points), "B");
}

}  // namespace
}  // namespace vaporin
