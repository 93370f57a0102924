#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "i18n/system_texts.h"
#include "project/project.h"

// A project solved as an air system: every point's state (a derived one from its upstream points),
// the dry-air mass flow through every process (typed, or carried from the flow arriving at its
// point), each process's mixture or loads, and the totals of each chain of processes joined end
// to end. Everything is solved again from the project's recipes, in dependency order, so nothing
// derived goes stale when the pressure, a point or an airflow changes.
namespace vaporin {

// Why a derived point or a process has no result, from the chain rather than the engine: a text
// with the name (or the cycle's path) it is about.
struct ChainProblem {
  SystemTextId Text;
  std::string Subject;  // what %1 names
  bool operator==(const ChainProblem&) const = default;
};

struct SolvedPoint {
  Solution Result;                      // the state and its texts, or the engine's reason
  std::optional<ChainProblem> Problem;  // why a derived point has no state
  // What fixes the point at the pressure in force: its two values, or the ones derived for it.
  std::optional<EnteredPair> Pair;
  // The dry air (kg/s) the processes ending at the point bring to it; none where none do.
  std::optional<double> ArrivingKgPerS;
};

struct SolvedProcess {
  bool Mixing = false;
  std::optional<Mixture> Mixed;
  std::optional<ProcessLoads> Loads;
  std::optional<TextId> Reason;         // from the engine: a point without a state there
  std::optional<ChainProblem> Problem;  // from the chain
  // The dry air through the process (kg/s), and whether it was carried from its point.
  std::optional<double> MassFlowKgPerS;
  bool Carried = false;
  AirState Entering{};  // a process's entering state, where it has loads
  bool Solved() const { return !Reason && !Problem; }
};

// A chain's totals, each component of each process's loads added by its sign: the air heated
// (sensible heat added), cooled (sensible and latent heat removed), the water added and the
// condensate removed. Mixings add nothing.
struct ChainTotals {
  std::vector<size_t> Processes;    // in the project's order
  std::vector<std::string> Starts;  // points it starts from, ends at, in the project's order
  std::vector<std::string> Ends;
  double HeatingKW = 0;
  double CoolingSensibleKW = 0;
  double CoolingLatentKW = 0;
  double HumidifyingKgPerH = 0;
  double CondensateKgPerH = 0;
  size_t LeftOut = 0;  // processes without a result, whose loads are not in the totals
};

struct SolvedProject {
  std::vector<SolvedPoint> Points;
  std::vector<SolvedProcess> Processes;
  std::vector<ChainTotals> Chains;  // chains of one process or more, by their first process
};

SolvedProject SolveProject(const Project& project, const Preferences& preferences);

// The process that makes a derived point: the first mixing or building process ending at it.
std::optional<size_t> MakerOf(const Project& project, std::string_view point);

// Why a point or a process has no result, in the language of `code`.
std::string WhyNot(const std::optional<ChainProblem>& problem, std::optional<TextId> reason,
                   std::string_view code);
std::string WhyNot(const SolvedPoint& point, std::string_view code);
std::string WhyNot(const SolvedProcess& process, std::string_view code);

// A chain's name for its totals: its starting points, then its end points ("OA + RA -> S").
std::string ChainName(const ChainTotals& chain, std::string_view arrow);

}  // namespace vaporin
