#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "chart/psychro_chart.h"
#include "cli/options.h"
#include "core/solving.h"
#include "project/air_system.h"
#include "project/project.h"

namespace vaporin::cli {

// The project file `file`; throws UsageError for one that cannot be read as a project, naming
// why. One written by a newer version is read for what this version knows, said so on `err`.
Project ReadProjectFile(const std::string& file, std::ostream& err);

// Prints the points of a project solved as `solved` under `preferences`: a table in the chosen
// format, with each point's name and, for a point without a state at that pressure, why; then
// its processes and each chain's totals. The window's export writes the same CSV.
void PrintPoints(const Project& project, const SolvedProject& solved, const Options& options,
                 const Preferences& preferences, std::ostream& out);
// The same, solving the project first.
void PrintPoints(const Project& project, const Options& options, const Preferences& preferences,
                 std::ostream& out);

// Each chain's totals for a chart's caption line, after its units and date: the chain's name,
// then each total that is not zero, in the language and units of the preferences; empty
// without chains.
std::string ChainTotalsCaption(const SolvedProject& solved, const Preferences& preferences);

// The points that have a state, as the chart shows them: named dots.
std::vector<ChartMark> ChartPointsOf(const Project& project, const SolvedProject& solved);
// The processes that have a result, as the chart draws them: a mixing's line between its
// streams, a process's line from its point to the next, labelled with its total heat.
std::vector<PsychroChart::Segment> ChartSegmentsOf(const Project& project,
                                                   const SolvedProject& solved,
                                                   const Preferences& preferences);

}  // namespace vaporin::cli
