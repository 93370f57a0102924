#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/psychro_chart.h"
#include "core/solving.h"

// The chart under the user's preferences (pressure, units, separator), and the state on show.
namespace vaporin {

// `title` is the chart's name in the current language; the axes take the rows' titles.
void SetUpChart(PsychroChart& chart, const Preferences& preferences, const BaseTitles& titles,
                const std::string& title);

// The caption line of a chart for a report: the pressure, the units of the axes and the
// families, and `date`, as "101.325 kPa · °C · g/kg(DA) · kJ/kg(DA) · m³/kg(DA) · 2026-12-12",
// then `more` where there is more to say (a project's totals).
std::string ChartCaption(const Preferences& preferences, std::string_view date,
                         std::string_view more = {});

// The drawing's text alternative for screen readers: the families drawn, named after
// `linesTitle`, the marked state's label when there is one, and each point by its name and
// label, as "Lines: Relative Humidity, Grid. 25.00 °C, 50.00 %. A: 20.00 °C, 40.00 %".
std::string ChartDescription(std::string_view linesTitle, const std::vector<std::string>& families,
                             const std::string& marked,
                             const std::vector<std::pair<std::string, std::string>>& points);

// The title of the quantity a family's lines hold, in the list of base titles; none for the
// grid.
std::optional<BaseTitle> FamilyTitle(Family family);

// A solved state, labelled with its dry bulb and relative humidity as its boxes show them.
ChartMark MarkOf(const AirState& state, const BoxTexts& shown, const Preferences& preferences);

// The dry bulb, relative humidity, humidity ratio, enthalpy and wet bulb of a point, a title
// and value a quantity, with the boxes' digits and units: the state a click there enters, as it
// is solved.
std::string PointReadout(const Preferences& preferences, const BaseTitles& titles,
                         const ChartState& state);

}  // namespace vaporin
