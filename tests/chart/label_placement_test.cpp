#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chart/chart_setup.h"
#include "chart/psychro_chart.h"
#include "core/edit_boxes.h"
#include "i18n/title_text.h"
#include "i18n/translation_data.h"

namespace vaporin {
namespace {

BaseTitles TitlesIn(std::string_view code) {
  BaseTitles titles = EnglishBaseTitles();
  for (const BoxInfo& info : BoxTable) titles[info.Title] = std::string(TextIn(info.Text, code));
  return titles;
}

struct Size {
  double Width;
  double Height;
};

// No two texts of a chart overlap and none leaves the drawing: over sizes from 400 x 300 up,
// ranges widened by a hot or a cold state, two pressures, two unit systems and every
// language, whose axis titles run long in German and Russian.
TEST(LabelPlacement, NoTwoTextsOverlapAndNoneLeavesTheDrawing) {
  const Size sizes[] = {{400, 300}, {500, 400}, {800, 600}, {1200, 800}, {1600, 600}};
  UnitSettings inchPound;
  inchPound.TemperatureUnit = UnitOfTemperature::Fahrenheit;
  inchPound.SpecificHumidityUnit = UnitOfSpecHumidity::GrainsPerLb;
  inchPound.EnthalpyUnit = UnitOfEnthalpy::BtuPerLb;
  inchPound.SpecificVolumeUnit = UnitOfSpecVolume::CubicFeetPerLb;
  const std::optional<ChartMark> marks[] = {std::nullopt, ChartMark{45.0, 0.045, "45 °C, 70 %"},
                                            ChartMark{-25.0, 0.0003, "-25 °C, 60 %"}};
  size_t scenes = 0;
  for (const LanguageEntry& language : Languages) {
    for (const int32_t pressure : {101325, 60000}) {
      for (UnitSettings units : {UnitSettings{}, inchPound}) {
        units.PressurePa = pressure;
        Preferences preferences{units, "."};
        PsychroChart chart;
        SetUpChart(chart, preferences, TitlesIn(language.Code),
                   std::string(TextIn(TextId::PsychrometricChart, language.Code)));
        chart.SetPoints({{24.0, 0.0093, "Return"}, {25.0, 0.0095, "B"}, {32.0, 0.012, "OA"}});
        for (const auto& [mark, families] :
             {std::pair{marks[0], ChartFamilies()}, std::pair{marks[1], ChartFamilies::All()},
              std::pair{marks[2], ChartFamilies::All()}, std::pair{marks[1], ChartFamilies()}}) {
          chart.SetMark(mark);
          chart.SetFamilies(families);
          // A report's caption line with every family on; it is never what gives way.
          const std::string caption =
              families == ChartFamilies::All() ? ChartCaption(preferences, "2026-12-12") : "";
          chart.SetCaption(caption);
          for (const Size size : sizes) {
            const ChartScene scene = chart.Scene(size.Width, size.Height);
            ++scenes;
            SCOPED_TRACE(std::string(language.Code) + " " + std::to_string(pressure) + " Pa " +
                         std::to_string(size.Width) + "x" + std::to_string(size.Height));
            EXPECT_EQ(std::count_if(scene.Texts.begin(), scene.Texts.end(),
                                    [&](const SceneText& text) { return text.Text == caption; }),
                      caption.empty() ? 0 : 1);
            for (size_t a = 0; a < scene.Texts.size(); ++a) {
              const PixelRect box = TextBox(scene.Texts[a]);
              ASSERT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right() <= size.Width &&
                          box.Bottom() <= size.Height)
                  << scene.Texts[a].Text;
              for (size_t b = a + 1; b < scene.Texts.size(); ++b) {
                ASSERT_FALSE(Overlap(box, TextBox(scene.Texts[b])))
                    << scene.Texts[a].Text << " / " << scene.Texts[b].Text;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(scenes, Languages.size() * 2 * 2 * 4 * std::size(sizes));
}

// What gives way is what matters least: at the size a window opens at, the title, both axis
// titles, the marked state's label, every point's name and some labels of every family stay.
TEST(LabelPlacement, TheTitlesTheMarkAndThePointsStayAndEveryFamilyKeepsLabels) {
  for (const LanguageEntry& language : Languages) {
    Preferences preferences;
    PsychroChart chart;
    const BaseTitles titles = TitlesIn(language.Code);
    SetUpChart(chart, preferences, titles, "Chart");
    chart.SetMark(ChartMark{25.0, 0.0099, "25.00 °C, 50.00 %"});
    chart.SetPoints({{24.0, 0.0093, "Return"}, {24.5, 0.0094, "B"}, {32.0, 0.012, "OA"}});
    for (const Size size : {Size{800, 600}, Size{1200, 800}}) {
      const ChartScene scene = chart.Scene(size.Width, size.Height);
      auto has = [&](const std::string& text) {
        return std::any_of(scene.Texts.begin(), scene.Texts.end(),
                           [&](const SceneText& t) { return t.Text == text; });
      };
      SCOPED_TRACE(std::string(language.Code) + " " + std::to_string(size.Width));
      for (const std::string& text : {std::string("25.00 °C, 50.00 %"), std::string("Return"),
                                      std::string("B"), std::string("OA")}) {
        EXPECT_TRUE(has(text)) << text;
      }
      EXPECT_TRUE(has("Chart  101.325 kPa"));
      size_t lineLabels = 0;
      for (const SceneText& text : scene.Texts) lineLabels += text.Kind == Ink::LineLabel;
      EXPECT_GE(lineLabels, 15u);
    }
  }
}

// The legend names each family drawn with its unit in every language, at its full size on a
// large chart and set smaller, not left out, on a 500 x 400 one.
TEST(LabelPlacement, TheLegendStaysAtEverySizeAReportUses) {
  for (const LanguageEntry& language : Languages) {
    PsychroChart chart;
    const BaseTitles titles = TitlesIn(language.Code);
    SetUpChart(chart, Preferences{}, titles, "Chart");
    const std::pair<BaseTitle, std::string> entries[] = {
        {TitleRelativeHumidity, " [%]"},
        {TitleWetBulb, " [\u00b0C]"},
        {TitleEnthalpy, " [kJ/kg]"},
        {TitleSpecificVolume, " [m\u00b3/kg]"},
    };
    for (const auto& [size, smallest] :
         {std::pair{Size{1200, 800}, 11.0}, std::pair{Size{500, 400}, 8.0}}) {
      const ChartScene scene = chart.Scene(size.Width, size.Height);
      SCOPED_TRACE(std::string(language.Code) + " " + std::to_string(size.Width));
      for (const auto& [title, unit] : entries) {
        const std::string text = TrimmedTitle(titles[title]) + unit;
        const auto found = std::find_if(scene.Texts.begin(), scene.Texts.end(),
                                        [&](const SceneText& t) { return t.Text == text; });
        ASSERT_NE(found, scene.Texts.end()) << text;
        EXPECT_GE(found->SizePx, smallest);
        EXPECT_LE(found->SizePx, 11.0);
      }
    }
  }
}

// Every process keeps its label at every size a report uses, in every language, and no text is
// crossed by a process's line, its own label's included: the summer design's chain (a mixing,
// a coil and a reheat that run close together below the mix), and a short chain of two coils.
TEST(LabelPlacement, EveryProcessIsLabelledAndNoTextIsCrossedByAProcessLine) {
  const ChartMark outdoor{33.0, 0.01508, "OA"}, ret{24.0, 0.00930, "RA"},
      mixed{26.20, 0.01070, "M"}, coil{13.0, 0.00886, "C"}, supply{18.0, 0.00886, "S"},
      warm{26.0, 0.0105, "A"}, cool{24.0, 0.0097, "B"}, cold{22.0, 0.0090, "D"};
  using Segment = PsychroChart::Segment;
  const std::vector<std::pair<std::vector<ChartMark>, std::vector<Segment>>> chains = {
      {{outdoor, ret, mixed, coil, supply},
       {{outdoor, ret, true, {}},
        {mixed, coil, false, "-46.830 kW"},
        {coil, supply, false, "13.151 kW"}}},
      {{warm, cool, cold}, {{warm, cool, false, "-2.1 kW"}, {cool, cold, false, "-1.9 kW"}}},
  };
  const Size sizes[] = {{400, 300}, {500, 400}, {900, 600}, {1200, 800}};
  for (const char* code : {"en", "de", "ja"}) {
    Preferences preferences;
    PsychroChart chart;
    SetUpChart(chart, preferences, TitlesIn(code),
               std::string(TextIn(TextId::PsychrometricChart, code)));
    chart.SetMark(ChartMark{26.20, 0.01070, "26.20 °C, 50.35 %"});
    for (const auto& [points, segments] : chains) {
      chart.SetPoints(points);
      chart.SetSegments(segments);
      for (const Size size : sizes) {
        SCOPED_TRACE(std::string(code) + " " + std::to_string(size.Width) + "x" +
                     std::to_string(size.Height) + " " + points.front().Label);
        const ChartScene scene = chart.Scene(size.Width, size.Height);
        for (const Segment& segment : segments) {
          if (segment.Label.empty()) continue;
          EXPECT_EQ(std::count_if(scene.Texts.begin(), scene.Texts.end(),
                                  [&](const SceneText& t) { return t.Text == segment.Label; }),
                    1)
              << segment.Label;
        }
        for (const ScenePath& path : scene.Paths) {
          if (path.Kind != Ink::Point || path.Filled || path.Points.size() != 2) continue;
          for (const SceneText& text : scene.Texts) {
            EXPECT_FALSE(Crosses(path.Points[0], path.Points[1], TextBox(text))) << text.Text;
          }
        }
      }
    }
  }
}

// A line crosses a box where any part of it lies inside: through it, from inside, along an
// edge's inside; not where it only touches an edge or passes by.
TEST(LabelPlacement, TellsWhetherALineCrossesABox) {
  const PixelRect box{10, 10, 20, 10};  // x 10..30, y 10..20
  const struct {
    PixelPoint A, B;
    bool Crosses;
  } cases[] = {
      {{0, 15}, {40, 15}, true},  {{20, 15}, {50, 50}, true},  {{0, 0}, {40, 30}, true},
      {{0, 10}, {40, 10}, false}, {{20, 20}, {20, 40}, false}, {{0, 0}, {5, 40}, false},
      {{31, 0}, {31, 40}, false}, {{0, 25}, {40, 25}, false},  {{5, 12}, {9, 18}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crosses(c.A, c.B, box), c.Crosses)
        << c.A.X << "," << c.A.Y << " to " << c.B.X << "," << c.B.Y;
  }
}

}  // namespace
}  // namespace vaporin

namespace vaporin {
namespace {

TEST(ChartFamilies, AreNamedOnTheCommandLineAndKeptAsBits) {
  struct Case {
    const char* Names;
    std::optional<std::string> Parsed;  // as Names() gives them back
  };
  const Case cases[] = {
      {"rh,wb", "rh,wb"}, {"grid,enh,rh", "rh,enh,grid"}, {"all", "rh,wb,enh,sv,dp,grid"},
      {"none", ""},       {"rh,,wb", std::nullopt},       {"rh,", std::nullopt},
      {"", ""},           {"RH", std::nullopt},           {"rh,humidity", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<ChartFamilies> parsed = ChartFamilies::Parse(c.Names);
    ASSERT_EQ(parsed.has_value(), c.Parsed.has_value()) << c.Names;
    if (!parsed) continue;
    EXPECT_EQ(parsed->Names(), *c.Parsed) << c.Names;
    EXPECT_EQ(ChartFamilies::FromBits(parsed->Bits()), *parsed) << c.Names;
  }
  EXPECT_EQ(ChartFamilies().Names(), "rh,wb,enh,sv,grid");
  EXPECT_EQ(ChartFamilies::FromBits(-1), ChartFamilies());        // no choice made
  EXPECT_EQ(ChartFamilies::FromBits(1 << 20 | 1).Names(), "rh");  // a newer family's bit
}

// Only the chosen families are drawn; the saturation line and the scales always are.
TEST(ChartFamilies, DrawOnlyWhatIsChosen) {
  PsychroChart chart;
  SetUpChart(chart, Preferences{}, EnglishBaseTitles(), "Chart");
  auto count = [&](Ink ink) {
    const ChartScene scene = chart.Scene(1200, 800);
    size_t paths = 0;
    for (const ScenePath& path : scene.Paths) paths += path.Kind == ink;
    for (const SceneText& text : scene.Texts) paths += text.Kind == ink;
    return paths;
  };
  chart.SetFamilies(ChartFamilies::None());
  for (const Ink ink :
       {Ink::RelativeHumidity, Ink::WetBulb, Ink::Enthalpy, Ink::SpecificVolume, Ink::Grid}) {
    EXPECT_EQ(count(ink), 0u) << static_cast<int>(ink);
  }
  EXPECT_EQ(count(Ink::Saturation), 1u);  // the line alone, no read-off
  EXPECT_GT(count(Ink::Text), 10u);       // the titles and scales
  chart.SetFamilies(*ChartFamilies::Parse("enh"));
  EXPECT_GT(count(Ink::Enthalpy), 10u);
  EXPECT_EQ(count(Ink::WetBulb), 0u);
  chart.SetFamilies(*ChartFamilies::Parse("dp"));
  // The dew-point scale: a tick and a value at each round dry bulb along the curve, -10 to 30 °C
  // within a range that stops at 30 g/kg (saturated at 31.9 °C): nine ticks, and the line;
  // the value -10 would stand left of the drawing, beside the plot's left edge, so eight.
  EXPECT_EQ(count(Ink::Saturation), 1u + 9u + 8u);
}

}  // namespace
}  // namespace vaporin
