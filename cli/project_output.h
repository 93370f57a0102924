#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "chart/psychro_chart.h"
#include "cli/options.h"
#include "core/solving.h"
#include "project/project.h"

namespace vaporin::cli {

// The project file `file`; throws UsageError for one that cannot be read as a project, naming
// why.
Project ReadProjectFile(const std::string& file);

// Prints the points of a project, each solved under `preferences`: a table in the chosen
// format, with each point's name and, for a point without a state at that pressure, why. The
// window's export writes the same CSV.
void PrintPoints(const Project& project, const Options& options, const Preferences& preferences,
                 std::ostream& out);

// The points that have a state under `preferences`, as the chart shows them: named dots.
std::vector<ChartMark> ChartPointsOf(const Project& project, const Preferences& preferences);

}  // namespace vaporin::cli
