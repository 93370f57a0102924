/*
 * Checks the point table, the calculator's entered pair and the project edit history. A StatePoint
 * of a name and two PointInputs is turned by RowOf, under given Preferences, into a PointRow of
 * formatted texts, and RowsAsTabText lays rows under QuantityHeaders for copying. A point also
 * goes through the Calculator both ways: typed boxes give an entered pair, that pair becomes a
 * point, and the point is shown again. ProjectEdits is Reset first, then edited, and tested for
 * undo, redo and whether it differs from the saved file.
 */
#include "project/point_table.h"

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "project/project_edits.h"

namespace vaporin {
namespace {

// Every point here has exactly two entered values and empty note fields.
StatePoint Point(std::string name, PointInput first, PointInput second) {
  return {std::move(name), "", {first, second}, ""};
}

// Only the pressure is set, so every other preference keeps its default.
Preferences At(int32_t pascals) {
  Preferences preferences;
  preferences.Units.PressurePa = pascals;
  return preferences;
}

// By hand: w = 0.010 kg/kg at 101.325 kPa gives pv = 101.325 × 0.016078 / 1.016078 = 1.6033 kPa
// (12.03 mmHg at 0.133322 kPa/mmHg). At 25 °C, v = 0.2871 × 298.15 × 1.016078 / 101.325 =
// 0.85838 m³/kg, so ρ = 1.010 / 0.85838 = 1.1766 kg/m³ = 0.07346 lb/ft³.
TEST(PointTable, VapourPressureAndDensityAgreeWithAHandCalculation) {
  EXPECT_NEAR(VapourPressureKPa(0.010, 101.325), 1.60332, 1e-5);
  EXPECT_NEAR(MoistAirDensity(0.010, 0.858378), 1.17664, 1e-5);
  // Each case pairs a unit choice and a decimal separator with the expected texts. The second case
  // also checks the comma and the conversion of 1.1766 kg/m³ to 0.0735 lb/ft³.
  struct Case {
    UnitOfPressure Pressure;
    UnitOfSpecVolume Volume;
    std::string Separator;
    std::string VapourPressure;
    std::string Density;
  };
  for (const Case& c : std::vector<Case>{
           {UnitOfPressure::KPa, UnitOfSpecVolume::CubicMetresPerKg, ".", "1.603", "1.177"},
           {UnitOfPressure::MmHg, UnitOfSpecVolume::CubicFeetPerLb, ",", "12,03", "0,0735"},
       }) {
    Preferences preferences = At(101325);
    preferences.Units.PressureUnit = c.Pressure;
    preferences.Units.SpecificVolumeUnit = c.Volume;
    preferences.Separator = c.Separator;
    // 25 °C with 0.010 kg/kg is the state worked by hand above, so the row must match those
    // numbers.
    const PointRow row = RowOf(Point("A", {EditBox::DB, 25.0}, {EditBox::SH, 0.010}), preferences);
    ASSERT_TRUE(row.Solved);
    EXPECT_EQ(row.VapourPressure, c.VapourPressure);
    EXPECT_EQ(row.Density, c.Density);
  }
}

// A point keeps its entered values: at 60 kPa 90 °C and 90 % is no state (water boils at about
// 86 °C there, and 0.9 × 70.18 kPa of vapour is more than the atmosphere), and back at the
// standard atmosphere it is one again.
TEST(PointTable, APointIsSolvedAgainAtEachPressure) {
  const StatePoint hot = Point("Hot", {EditBox::DB, 90.0}, {EditBox::RH, 90.0});
  const PointRow low = RowOf(hot, At(60000));
  EXPECT_FALSE(low.Solved);
  EXPECT_EQ(low.Reason, TextId::OutsideCalculationRange);
  EXPECT_TRUE(RowOf(hot, At(101325)).Solved);

  Project project;
  project.Points = {hot};
  // Every title is the same here, since only the data row is compared.
  const std::vector<std::string> titles(EditBoxCount, "T");
  const std::string text =
      RowsAsTabText(project, {0}, QuantityHeaders(titles, At(60000), "en"), At(60000), "en");
  // An unsolved row keeps its name and an empty note, then carries the reason in place of the
  // values.
  EXPECT_EQ(text.substr(text.find('\n') + 1), "Hot\t\tOutside the range of the calculation\n");
}

TEST(PointTable, CopiedRowsAreOneLineOfCellsEach) {
  Project project;
  project.Points = {Point("Out\tdoor", {EditBox::DB, 25.0}, {EditBox::RH, 50.0}),
                    Point("B", {EditBox::DB, 20.0}, {EditBox::RH, 50.0})};
  // With a tab in the name and a line break in the note, the copied text could break its cells and
  // rows.
  project.Points[0].Note = "two\nlines";
  std::vector<std::string> titles(EditBoxCount, " Title ");
  const Preferences preferences = At(101325);
  const std::vector<std::string> headers = QuantityHeaders(titles, preferences, "de");
  // Besides the quantity boxes there are two more headers, and the last is density. The titles
  // lose their spaces and gain their unit.
  ASSERT_EQ(headers.size(), EditBoxCount + 2);
  EXPECT_EQ(headers.front(), "Title [°C]");
  EXPECT_EQ(headers.back(), "Dichte [kg/m³]");
  const std::string text = RowsAsTabText(project, {0}, headers, preferences, "de");
  const std::string first = "Name\tNotiz\tTitle [°C]";
  EXPECT_EQ(text.substr(0, first.size()), first);
  const std::string row = text.substr(text.find('\n') + 1);
  // The tab and the line break become spaces, so the row stays one line.
  EXPECT_EQ(row.substr(0, row.find("\t25.00")), "Out door\ttwo lines");
  // One tab follows the name and ten follow the note, so none comes from the cleaned text.
  EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 1 + 10);
  EXPECT_EQ(std::count(row.begin(), row.end(), '\n'), 1);
}

// The state on show becomes a point with the two values it was entered with, a dew point as a
// dew point; showing the point again gives the same boxes.
TEST(StatePoints, TheStateOnShowIsKeptAsItWasEntered) {
  Calculator calculator;
  BoxTexts typed;
  TextOf(typed, EditBox::DB) = "24";
  TextOf(typed, EditBox::DP) = "12.25";
  const BoxesUpdate shown = calculator.CommitInputs(typed);
  ASSERT_TRUE(shown.ResultShown);
  // The entered pair is read back from the shown texts, and empty texts give none.
  const std::optional<EnteredPair> entered = calculator.EnteredOnShow(*shown.Texts);
  ASSERT_TRUE(entered);
  const std::array<PointInput, 2> inputs = InputsOf(*entered);
  EXPECT_EQ(inputs[0], (PointInput{EditBox::DB, 24.0}));
  EXPECT_EQ(inputs[1], (PointInput{EditBox::DP, 12.25}));
  EXPECT_FALSE(calculator.EnteredOnShow(BoxTexts{}));

  const StatePoint point{"A", "", inputs, ""};
  Calculator other;
  // A fresh calculator shown the saved point must give the same boxes, which is the round trip.
  const BoxesUpdate again = other.ShowEntered(EnteredOf(point));
  ASSERT_TRUE(again.ResultShown);
  EXPECT_EQ(*again.Texts, *shown.Texts);
  EXPECT_EQ(again.SHEnabled, true);
}

TEST(StatePoints, ShowingAPointWithoutAStateClearsTheBoxesAndSaysWhy) {
  Calculator calculator;
  UnitSettings units;
  units.PressurePa = 60000;
  // At 60 kPa the hot point has no state, as in the table test above.
  calculator.TakeOverChoices(units);
  const BoxesUpdate update =
      calculator.ShowEntered(EnteredOf(Point("Hot", {EditBox::DB, 90.0}, {EditBox::RH, 90.0})));
  EXPECT_FALSE(update.ResultShown);
  EXPECT_EQ(update.Texts, BoxTexts{});
  EXPECT_EQ(update.Reason, TextId::OutsideCalculationRange);
}

TEST(ProjectEdits, EditsUndoAndRedoInOrder) {
  ProjectEdits edits;
  edits.Reset({}, std::nullopt);
  for (const char* name : {"A", "B", "C"}) {
    edits.Add(Point(name, {EditBox::DB, 20.0}, {EditBox::RH, 50.0}));
  }
  auto names = [&] {
    std::string all;
    for (const StatePoint& point : edits.Project().Points) all += point.Name;
    return all;
  };
  edits.Rename(1, "Return");
  // Moving C far past the start lands it at index 0, and the call returns that index.
  EXPECT_EQ(edits.Move(2, -5), 0u);
  EXPECT_EQ(names(), "CAReturn");
  // The repeated index 1 removes A once, and index 7, past the end, removes nothing.
  edits.Remove({1, 1, 7});
  EXPECT_EQ(names(), "CReturn");
  edits.Undo();
  EXPECT_EQ(names(), "CAReturn");
  edits.Undo();
  // These two undos reverse the move and then the rename.
  edits.Undo();
  EXPECT_EQ(names(), "ABC");
  edits.Redo();
  EXPECT_EQ(names(), "AReturnC");
  // A new edit after an undo leaves nothing to redo.
  edits.SetNote(0, "outdoor");
  EXPECT_FALSE(edits.CanRedo());
  EXPECT_EQ(edits.Project().Points[0].Note, "outdoor");
}

// A name stays one point's, the processes follow a rename, and a removed point takes its
// processes with it until the removal is undone.
TEST(ProjectEdits, ProcessesFollowTheirPoints) {
  ProjectEdits edits;
  Project project;
  project.Points = {Point("A", {EditBox::DB, 32.0}, {EditBox::RH, 40.0}),
                    Point("B", {EditBox::DB, 24.0}, {EditBox::RH, 50.0}),
                    Point("C", {EditBox::DB, 26.0}, {EditBox::RH, 47.0})};
  project.Processes = {
      {{"A", "B"}, "C", {{1.0, FlowUnit::KgPerSecond}, {3.0, FlowUnit::KgPerSecond}}, ""},
      {{"C"}, "B", {{4.0, FlowUnit::KgPerSecond}}, ""}};
  edits.Reset(project, std::nullopt);
  // A name already held by another point is refused, so A keeps its name.
  edits.Rename(0, "B");
  EXPECT_EQ(edits.Project().Points[0].Name, "A");
  edits.Rename(2, "Mixed");
  EXPECT_EQ(edits.Project().Processes[0].To, "Mixed");
  EXPECT_EQ(edits.Project().Processes[1].From[0], "Mixed");
  // Removing A drops the mixing that drew from it and keeps the process into B.
  edits.Remove({0});
  ASSERT_EQ(edits.Project().Processes.size(), 1u);
  EXPECT_EQ(edits.Project().Processes[0].To, "B");
  edits.Undo();
  EXPECT_EQ(edits.Project().Processes.size(), 2u);
}

TEST(ProjectEdits, ModifiedMeansDifferentFromTheFile) {
  ProjectEdits edits;
  edits.Reset({}, std::nullopt);
  EXPECT_FALSE(edits.Modified());
  edits.Add(Point("A", {EditBox::DB, 20.0}, {EditBox::RH, 50.0}));
  EXPECT_TRUE(edits.Modified());
  // Modified compares against the state at Saved, so undoing back to it clears the flag.
  edits.Saved("/tmp/a.vaporin");
  EXPECT_FALSE(edits.Modified());
  edits.Rename(0, "B");
  EXPECT_TRUE(edits.Modified());
  edits.Undo();
  EXPECT_FALSE(edits.Modified());
  // Nothing changed, nothing recorded: the undone rename can still be redone.
  edits.Rename(0, "A");
  edits.Move(0, 1);
  edits.Remove({3});
  EXPECT_TRUE(edits.CanRedo());
  edits.Undo();
  EXPECT_FALSE(edits.CanUndo());
}

}  // namespace
}  // namespace vaporin
