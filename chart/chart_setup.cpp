/*
 * Builds the texts that go with a psychrometric chart under the user's preferences: the heading
 * and the axis and legend titles with their units, a report caption, a text alternative for screen
 * readers, a marked state's label and the readout under the pointer. SetUpChart gathers the
 * heading, axis titles and legend into ChartTexts and hands them to PsychroChart::SetUp with the
 * engine parameters, units and decimal separator. PointReadout solves the pointer's state through
 * SolveTyped, the same path a typed entry takes, so its digits match the boxes'. The functions
 * share no state and need no order of calls.
 */
#include "chart/chart_setup.h"

#include "core/results_display.h"
#include "i18n/title_text.h"
#include "units/pressure.h"
#include "units/unit_conversions.h"

namespace vaporin {

namespace {
constexpr std::string_view ReadoutGap = "   ";
// What the line under the pointer reads: where the pointer is, and the enthalpy and wet bulb
// an engineer reads off a printed chart there.
constexpr EditBox ReadoutBoxes[] = {EditBox::DB, EditBox::RH, EditBox::SH, EditBox::ENH,
                                    EditBox::WB};

// Gives "title [unit]", with the unit this box shows under the current unit settings.
std::string TitleWithUnit(const BaseTitles& titles, BaseTitle title, EditBox box,
                          const UnitSettings& units) {
  return TrimmedTitle(titles[title]) + " [" + std::string(UnitNameOf(box, units)) + "]";
}

// "101.325 kPa" in the unit in force; empty for a unit the table lacks.
std::string PressureWithUnit(const Preferences& preferences) {
  const UnitSettings& units = preferences.Units;
  const PressureUnitEntry* pressure = FindPressureUnit(units.PressureUnit);
  // A pressure unit missing from the table gives an empty text, so SetUpChart leaves the heading
  // bare and ChartCaption opens with the first axis unit instead.
  if (pressure == nullptr) return {};
  return PressureText(units.PressurePa, units.PressureUnit, preferences.Separator) + ' ' +
         std::string(pressure->Name);
}

struct LegendEntry {
  LineKind Kind;
  BaseTitle Title;
  EditBox Box;
};
// The legend lists its families in this order; each pairs a kind of line with the title it is
// named by and the box whose unit labels it.
constexpr LegendEntry LegendEntries[] = {
    {LineKind::RelativeHumidity, TitleRelativeHumidity, EditBox::RH},
    {LineKind::WetBulb, TitleWetBulb, EditBox::WB},
    {LineKind::Enthalpy, TitleEnthalpy, EditBox::ENH},
    {LineKind::SpecificVolume, TitleSpecificVolume, EditBox::SV},
};
}  // namespace

void SetUpChart(PsychroChart& chart, const Preferences& preferences, const BaseTitles& titles,
                const std::string& title) {
  const UnitSettings& units = preferences.Units;
  std::string heading = title;
  // Two spaces and the pressure are added only when the pressure has a known unit.
  if (const std::string pressure = PressureWithUnit(preferences); !pressure.empty()) {
    heading += "  " + pressure;
  }
  // Given in ChartTexts' member order: the heading, the dry bulb and humidity ratio titles, then
  // an empty legend that the loop below fills.
  ChartTexts texts{heading,
                   TitleWithUnit(titles, TitleDryBulb, EditBox::DB, units),
                   TitleWithUnit(titles, TitleSpecificHumidity, EditBox::SH, units),
                   {}};
  // Each family of lines by the title of the quantity it holds constant, with its unit.
  for (const auto& [kind, title, box] : LegendEntries) {
    texts.Legend.emplace_back(kind, TitleWithUnit(titles, title, box, units));
  }
  // SetUp puts the chart's current caption back over whatever caption these texts hold, so none is
  // set here.
  chart.SetUp(ParamsOf(preferences), units, preferences.Separator, std::move(texts));
}

std::string ChartCaption(const Preferences& preferences, std::string_view date,
                         std::string_view more) {
  // A middle dot between spaces divides the caption's parts.
  constexpr std::string_view Gap = " \u00b7 ";
  const UnitSettings& units = preferences.Units;
  std::string caption = PressureWithUnit(preferences);
  for (const EditBox box : {EditBox::DB, EditBox::SH, EditBox::ENH, EditBox::SV}) {
    // A gap goes before a unit only when something precedes it, so with no pressure the caption
    // opens with "°C" and no leading dot.
    if (!caption.empty()) caption += Gap;
    caption += UnitNameOf(box, units);
  }
  caption += Gap;
  caption += date;
  // `more` and its gap are added only when there is something to add; the date always follows the
  // last unit.
  if (!more.empty()) {
    caption += Gap;
    caption += more;
  }
  return caption;
}

// Makes up to three sentences, each only when its input is not empty, joined by ". "; all empty
// gives an empty text. For example, families {"Relative Humidity", "Grid"} and points {("A",
// "20.00 °C, 40.00 %")} give "Lines: Relative Humidity, Grid. A: 20.00 °C, 40.00 %".
std::string ChartDescription(std::string_view linesTitle, const std::vector<std::string>& families,
                             const std::string& marked,
                             const std::vector<std::pair<std::string, std::string>>& points) {
  std::vector<std::string> sentences;
  if (!families.empty()) {
    std::string lines(linesTitle);
    for (size_t i = 0; i < families.size(); ++i) lines += (i == 0 ? ": " : ", ") + families[i];
    sentences.push_back(lines);
  }
  if (!marked.empty()) sentences.push_back(marked);
  if (!points.empty()) {
    std::string named;
    for (size_t i = 0; i < points.size(); ++i) {
      named += (i == 0 ? "" : "; ") + points[i].first + ": " + points[i].second;
    }
    sentences.push_back(named);
  }
  std::string text;
  for (size_t i = 0; i < sentences.size(); ++i) text += (i == 0 ? "" : ". ") + sentences[i];
  return text;
}

std::optional<BaseTitle> FamilyTitle(Family family) {
  switch (family) {
    case Family::RelativeHumidity:
      return TitleRelativeHumidity;
    case Family::WetBulb:
      return TitleWetBulb;
    case Family::Enthalpy:
      return TitleEnthalpy;
    case Family::SpecificVolume:
      return TitleSpecificVolume;
    case Family::DewPoint:
      return TitleDewPoint;
    case Family::Grid:
      break;
  }
  // The grid holds no quantity constant, so it has no title.
  return std::nullopt;
}

ChartMark MarkOf(const AirState& state, const BoxTexts& shown, const Preferences& preferences) {
  const UnitSettings& units = preferences.Units;
  auto value = [&](EditBox box) {
    // Takes the text the box shows, so the label and the box agree digit for digit.
    return TextOf(shown, box) + ' ' + std::string(UnitNameOf(box, units));
  };
  std::string label = value(EditBox::DB) + ", " + value(EditBox::RH);
  // Marked at the edge, a state beyond the chart's limits gives its humidity ratio in words too.
  const ChartPoint point{TemperatureToDisplay(state.DB, units.TemperatureUnit),
                         SpecHumidityToDisplay(state.SH, units.SpecificHumidityUnit)};
  // Clamping is compared in display units; when either coordinate moves, the mark sits at the edge
  // and its dry bulb and relative humidity alone would not place it.
  const ChartPoint within = ClampedTo(ChartLimits(units), point);
  if (within.X != point.X || within.Y != point.Y) label += ", " + value(EditBox::SH);
  // The mark keeps the engine's values, not the clamped ones, so the chart can point past its edge
  // toward the true state.
  return ChartMark{state.DB, state.SH, label};
}

std::string PointReadout(const Preferences& preferences, const BaseTitles& titles,
                         const ChartState& state) {
  // The state a click here would enter, solved as the click solves it, so that the line and the
  // boxes agree to the last digit.
  const BoxTexts entered = DryBulbAndRatioTexts(state.DryBulbC, state.HumidityRatio, preferences);
  const Solution solved = SolveTyped(entered, preferences);
  // When the solve fails, the entered dry bulb and humidity ratio texts stand, and only the
  // relative humidity is filled in below.
  BoxTexts texts = solved.Solved ? solved.Texts : entered;
  if (!solved.Solved) {
    // Value-initialised, so only RH is set, and only its text is copied out of the converted
    // state.
    AirState at{};
    at.RH = state.RelativeHumidity;
    TextOf(texts, EditBox::RH) = TextOf(TextsOf(at, preferences), EditBox::RH);
  }
  const UnitSettings& units = preferences.Units;
  std::string readout;
  for (const EditBox box : ReadoutBoxes) {
    // ReadoutGap goes before every entry but the first, in the order dry bulb, relative humidity,
    // humidity ratio, enthalpy, wet bulb.
    if (!readout.empty()) readout += ReadoutGap;
    readout += TrimmedTitle(titles[InfoOf(box).Title]) + ' ' + TextOf(texts, box) + ' ' +
               std::string(UnitNameOf(box, units));
  }
  return readout;
}

}  // namespace vaporin
