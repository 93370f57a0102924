/*
 * Checks how the unit, chart-line, chart-export and chart-geometry keys of the setting section are
 * read from and written to an IniFile. Parameterised cases pass small file texts through
 * ReadUnitChoices and compare the resulting UnitSettings. The round-trip tests write into a file
 * built from text and compare the exact text ToText gives: the same three-byte prefix, CRLF line
 * ends, and new keys after those already there, with an unknown key such as mine kept in place.
 * They then parse that text again and read the values back.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace vaporin {
namespace {

// Name becomes the test-name suffix, and PrintTo prints only the name, so a failure shows the case
// name rather than the raw struct.
struct PressureReadCase {
  const char* name;
  const char* file;
  int32_t pascals;
  friend void PrintTo(const PressureReadCase& c, std::ostream* os) { *os << c.name; }
};

class PressureKey : public ::testing::TestWithParam<PressureReadCase> {};

// Section and key match in any case, and a 0x prefix is read as hexadecimal: 0x145C8 is 65536 +
// 16384 + 1280 + 192 + 8 = 83400. 40000 is the lowest value kept. 39999, 120001, a negative value,
// a decimal fraction and a missing key all give 101325 Pa.
TEST_P(PressureKey, ReadsTheAcceptedPressureElseTheStandardAtmosphere) {
  UnitSettings units;
  ReadUnitChoices(IniFile::FromText(GetParam().file), units);
  EXPECT_EQ(units.PressurePa, GetParam().pascals);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PressureKey,
    ::testing::Values(PressureReadCase{"OlderFileWithoutTheKey", "[setting]\nte=1\nlang=0\n",
                                       101325},
                      PressureReadCase{"Saved", "[setting]\npatm=83400\n", 83400},
                      PressureReadCase{"Hexadecimal", "[Setting]\nPATM=0x145C8\n", 83400},
                      PressureReadCase{"LowestAccepted", "[setting]\npatm=40000\n", 40000},
                      PressureReadCase{"BelowTheRange", "[setting]\npatm=39999\n", 101325},
                      PressureReadCase{"AboveTheRange", "[setting]\npatm=120001\n", 101325},
                      PressureReadCase{"Negative", "[setting]\npatm=-83400\n", 101325},
                      PressureReadCase{"NoNumber", "[setting]\npatm=83.4\n", 101325}),
    [](const auto& info) { return info.param.name; });

TEST(PressureKey, IsWrittenAfterTheOlderKeysAndReadBack) {
  IniFile file = IniFile::FromText("[setting]\r\nte=2\r\nmine=7\r\n");
  UnitSettings written;
  written.PressurePa = 83400;
  written.AirflowUnit = FlowUnit::LitresPerSecond;
  written.LoadUnit = PowerUnit::Ton;
  // With the third argument false, te is rewritten from 2 to 0, and each older key is written
  // after mine in a fixed order. flow=2 and power=3 are the positions of LitresPerSecond and Ton
  // in their tables, which the static_assert in the header ties to the enum values.
  WriteUnitChoices(file, written, false);
  EXPECT_EQ(file.ToText(),
            "\xEF\xBB\xBF[setting]\r\nte=0\r\nmine=7\r\nah=0\r\nsh=0\r\npr=0\r\nen=0\r\nsv=0\r\n"
            "lang=100\r\nstayontop=0\r\npatm=83400\r\nflow=2\r\npower=3\r\n");
  UnitSettings read;
  ReadUnitChoices(IniFile::FromText(file.ToText()), read);
  EXPECT_EQ(read.PressurePa, 83400);
  EXPECT_EQ(read.AirflowUnit, FlowUnit::LitresPerSecond);
  EXPECT_EQ(read.LoadUnit, PowerUnit::Ton);
}

struct FlowReadCase {
  const char* name;
  const char* file;
  FlowUnit flow;
  PowerUnit power;
  friend void PrintTo(const FlowReadCase& c, std::ostream* os) { *os << c.name; }
};

class FlowAndPowerKeys : public ::testing::TestWithParam<FlowReadCase> {};

// With no usable flow or power key, te=1 picks Cfm and BtuPerHour, while te=0, te=2 or no te at
// all picks m³/h and kW. A value outside a list, such as flow=7 or power=-1, falls back the same
// way, and so does a unit written as text. flow=6 is the last FlowUnit.
TEST_P(FlowAndPowerKeys, ReadTheChoiceElseFollowTheTemperaturesSystem) {
  UnitSettings units;
  ReadUnitChoices(IniFile::FromText(GetParam().file), units);
  EXPECT_EQ(units.AirflowUnit, GetParam().flow);
  EXPECT_EQ(units.LoadUnit, GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FlowAndPowerKeys,
    ::testing::Values(FlowReadCase{"OlderFileInCelsius", "[setting]\nte=0\n",
                                   FlowUnit::CubicMetresPerHour, PowerUnit::Kilowatt},
                      FlowReadCase{"OlderFileInKelvin", "[setting]\nte=2\n",
                                   FlowUnit::CubicMetresPerHour, PowerUnit::Kilowatt},
                      FlowReadCase{"OlderFileInFahrenheit", "[setting]\nte=1\n", FlowUnit::Cfm,
                                   PowerUnit::BtuPerHour},
                      FlowReadCase{"ChosenAgainstTheSystem", "[setting]\nte=1\nflow=4\npower=4\n",
                                   FlowUnit::KgPerSecond, PowerUnit::KcalPerHour},
                      FlowReadCase{"LastOfEachList", "[setting]\nflow=6\npower=4\n",
                                   FlowUnit::LbPerHour, PowerUnit::KcalPerHour},
                      FlowReadCase{"OffTheLists", "[setting]\nte=1\nflow=7\npower=-1\n",
                                   FlowUnit::Cfm, PowerUnit::BtuPerHour},
                      FlowReadCase{"NoNumbers", "[setting]\nflow=cfm\npower=kW\n",
                                   FlowUnit::CubicMetresPerHour, PowerUnit::Kilowatt}),
    [](const auto& info) { return info.param.name; });

TEST(ChartLinesKey, IsAddedWhenChosenAndReadBack) {
  IniFile file = IniFile::FromText("[setting]\r\nte=1\r\n");
  EXPECT_EQ(ReadChartLines(file), std::nullopt);  // an older file
  // The mask is stored as a decimal number: 0b100101 is 32 + 4 + 1 = 37.
  WriteChartLines(file, 0b100101);
  EXPECT_EQ(file.ToText(), "\xEF\xBB\xBF[setting]\r\nte=1\r\nchart_lines=37\r\n");
  EXPECT_EQ(ReadChartLines(IniFile::FromText(file.ToText())), 37);
}

TEST(ChartExportKeys, AreAddedWhenSavedAndReadBack) {
  IniFile file = IniFile::FromText("[setting]\r\nte=1\r\n");
  const ChartExportSettings older = ReadChartExport(file);
  EXPECT_EQ(older.Width, std::nullopt);
  EXPECT_EQ(older.Height, std::nullopt);
  EXPECT_EQ(older.Caption, std::nullopt);
  // The false caption is stored as 0, and all three keys go after the existing te key.
  WriteChartExport(file, 500, 400, false);
  EXPECT_EQ(file.ToText(),
            "\xEF\xBB\xBF[setting]\r\nte=1\r\nchart_export_width=500\r\n"
            "chart_export_height=400\r\nchart_caption=0\r\n");
  const ChartExportSettings saved = ReadChartExport(IniFile::FromText(file.ToText()));
  EXPECT_EQ(saved.Width, 500);
  EXPECT_EQ(saved.Height, 400);
  EXPECT_EQ(saved.Caption, false);
  // A hand-edited value other than 0 or 1 is no choice.
  EXPECT_EQ(ReadChartExport(IniFile::FromText("[setting]\nchart_caption=2\n")).Caption,
            std::nullopt);
}

// Reading gives nullopt unless all four chart keys are present and numeric. A negative left edge
// is accepted as written.
TEST(ChartGeometryKeys, AreAddedAfterTheUsersKeysAndReadBackOnlyWhenAllFourAreThere) {
  IniFile file = IniFile::FromText("[setting]\r\npos_left=3\r\nmine=7\r\n");
  EXPECT_EQ(ReadChartGeometry(file), std::nullopt);  // an older file
  WriteChartGeometry(file, {-20, 40, 900, 600});
  EXPECT_EQ(file.ToText(),
            "\xEF\xBB\xBF[setting]\r\npos_left=3\r\nmine=7\r\nchart_left=-20\r\nchart_top=40\r\n"
            "chart_width=900\r\nchart_height=600\r\n");
  const std::optional<WindowGeometry> read = ReadChartGeometry(IniFile::FromText(file.ToText()));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Left, -20);
  EXPECT_EQ(read->Top, 40);
  EXPECT_EQ(read->Width, 900);
  EXPECT_EQ(read->Height, 600);
  // One text lacks chart_height and the other has a non-numeric chart_height. Either one alone
  // makes the whole geometry absent.
  for (const char* partial : {"[setting]\nchart_left=1\nchart_top=2\nchart_width=300\n",
                              "[setting]\nchart_left=1\nchart_top=2\nchart_width=300\n"
                              "chart_height=many\n"}) {
    EXPECT_EQ(ReadChartGeometry(IniFile::FromText(partial)), std::nullopt) << partial;
  }
}

}  // namespace
}  // namespace vaporin
