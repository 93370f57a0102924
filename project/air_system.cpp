/*
 * Solves a whole project of points and processes as one dependency graph. SystemSolver gives each
 * point two nodes, its state and the dry air arriving at it, and each process one node, its
 * dry-air flow. It links the nodes and solves them in dependency order, and whatever stays
 * unsolved is marked with the cycle it lies on or after. It then computes each process's loads or
 * mixture, and groups processes joined at points into chains with totals. The free functions wrap
 * the solver and turn a stored problem or reason into text in a language.
 */
#include "project/air_system.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace vaporin {

namespace {
constexpr std::string_view FlowArrow = " -> ";
constexpr std::string_view Plus = " + ";

// Each name goes through ShownName, with the joint between names and none before the first. An
// empty list gives an empty text.
std::string Joined(const std::vector<std::string>& names, std::string_view joint) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += joint;
    text += ShownName(name);
  }
  return text;
}

// Keeps first-seen order and drops repeats by a linear search.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The quantities of a project as nodes of one graph, each solved after those it depends on: a
// point's state, the dry air arriving at a point, the dry air through a process.
class SystemSolver {
 public:
  SystemSolver(const Project& project, const Preferences& preferences)
      : project_(project),
        preferences_(preferences),
        points_(project.Points.size()),
        processes_(project.Processes.size()),
        dependents_(2 * points_ + processes_),
        dependencies_(2 * points_ + processes_) {
    // index_ holds views of the project's point names, so the project must outlive the solver.
    // When two points share a name, emplace keeps the first.
    for (size_t p = 0; p < points_; ++p) index_.emplace(project.Points[p].Name, p);
    endingAt_.resize(points_);
    startingAt_.resize(points_);
    maker_.resize(points_);
    for (size_t q = 0; q < processes_; ++q) {
      const ProjectProcess& process = project.Processes[q];
      for (const std::string& from : process.From) {
        if (const auto f = IndexOf(from)) startingAt_[*f].push_back(q);
      }
      const auto to = IndexOf(process.To);
      if (!to) continue;
      endingAt_[*to].push_back(q);
      const bool makes = process.Mixing() || process.By.has_value();
      // Only a derived point gets a maker, and only the first process ending at it that mixes or
      // has a request. Other processes ending there add arriving flow but do not make its state.
      if (project.Points[*to].Derived && makes && !maker_[*to]) maker_[*to] = q;
    }
    Connect();
  }

  SolvedProject Solve() {
    solved_.Points.resize(points_);
    solved_.Processes.resize(processes_);
    // Kahn's topological order: each node waits for as many dependencies as it has and runs when
    // the count reaches zero. ready is used as a stack, so ready nodes run last in, first out.
    std::vector<size_t> waiting(dependencies_.size());
    std::vector<size_t> ready;
    for (size_t node = 0; node < waiting.size(); ++node) {
      waiting[node] = dependencies_[node].size();
      if (waiting[node] == 0) ready.push_back(node);
    }
    std::vector<bool> done(waiting.size(), false);
    while (!ready.empty()) {
      const size_t node = ready.back();
      ready.pop_back();
      done[node] = true;
      SolveNode(node);
      for (const size_t next : dependents_[node]) {
        if (--waiting[next] == 0) ready.push_back(next);
      }
    }
    // Nodes never released lie on a cycle or after one.
    MarkCycles(done);
    // Loads and mixtures come last: a process's flow node does not wait on its leaving point's
    // state, which may be solved after it.
    for (size_t q = 0; q < processes_; ++q) SolveResult(q);
    FormChains();
    return std::move(solved_);
  }

 private:
  // Node layout is states, then arrivals, then process flows. With 3 points and 2 processes,
  // states are 0-2, arrivals 3-5 and flows 6-7.
  size_t StateNode(size_t point) const { return point; }
  size_t ArrivalNode(size_t point) const { return points_ + point; }
  size_t FlowNode(size_t process) const { return 2 * points_ + process; }

  std::optional<size_t> IndexOf(const std::string& name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) return std::nullopt;
    return found->second;
  }

  // Each edge is stored both ways: dependents_ releases nodes, and dependencies_ counts them and
  // lets cycles be walked upstream.
  void Depend(size_t node, size_t on) {
    dependents_[on].push_back(node);
    dependencies_[node].push_back(on);
  }

  // There are three kinds of edge. A derived point's state waits on the states its maker reads. A
  // process's flow waits on the arrival at its entering points if it carries flow, otherwise on
  // their states, which volume flows need. The arrival at a process's leaving point waits on that
  // process's flow.
  void Connect() {
    for (size_t p = 0; p < points_; ++p) {
      if (!maker_[p]) continue;
      for (const std::string& from : project_.Processes[*maker_[p]].From) {
        if (const auto f = IndexOf(from)) Depend(StateNode(p), StateNode(*f));
      }
    }
    for (size_t q = 0; q < processes_; ++q) {
      const ProjectProcess& process = project_.Processes[q];
      for (const std::string& from : process.From) {
        const auto f = IndexOf(from);
        if (!f) continue;
        Depend(FlowNode(q), process.CarriesFlow() ? ArrivalNode(*f) : StateNode(*f));
      }
      if (const auto to = IndexOf(process.To)) Depend(ArrivalNode(*to), FlowNode(q));
    }
  }

  // The state of the named point, or why the process or point after it has none.
  const AirState* StateOf(const std::string& name, std::optional<TextId>* reason,
                          std::optional<ChainProblem>* problem) const {
    // A name not among the points gives the NoStateAt problem, as does a point with neither a
    // state nor an engine reason.
    const auto p = IndexOf(name);
    if (p && solved_.Points[*p].Result.Solved) return &solved_.Points[*p].Result.State;
    if (p && solved_.Points[*p].Result.Reason) {
      *reason = solved_.Points[*p].Result.Reason;
    } else {
      *problem = ChainProblem{SystemTextId::NoStateAt, name};
    }
    return nullptr;
  }

  void SolveNode(size_t node) {
    if (node < points_) {
      SolveState(node);
    } else if (node < 2 * points_) {
      SolveArrival(node - points_);
    } else {
      SolveFlow(node - 2 * points_);
    }
  }

  // An entered point is solved from its own pair, and a derived point from its maker's entering
  // states.
  void SolveState(size_t p) {
    SolvedPoint& point = solved_.Points[p];
    if (!project_.Points[p].Derived) {
      point.Pair = EnteredOf(project_.Points[p]);
      point.Result = SolvePointPair(*point.Pair, preferences_);
      return;
    }
    if (!maker_[p]) {
      point.Problem = ChainProblem{SystemTextId::MadeByNoProcess, {}};
      return;
    }
    const ProjectProcess& maker = project_.Processes[*maker_[p]];
    std::vector<Stream> streams;
    for (size_t i = 0; i < maker.From.size(); ++i) {
      std::optional<TextId> reason;
      std::optional<ChainProblem> problem;
      const AirState* state = StateOf(maker.From[i], &reason, &problem);
      if (state == nullptr) {
        // The entering point's own reason or problem is dropped, and the derived point instead
        // names the entering point that has no state.
        point.Problem = ChainProblem{SystemTextId::NoStateAt, maker.From[i]};
        return;
      }
      // A stream with no airflow given counts as zero flow. A volume flow becomes mass at that
      // stream's own state.
      const double flow = i < maker.Flows.size() ? DryAirMassFlow(maker.Flows[i], *state) : 0.0;
      streams.push_back({*state, flow});
    }
    if (maker.Mixing()) {
      const Mixture mixture = Mix(streams, preferences_);
      if (!(mixture.MassFlowKgPerS > 0.0)) {
        point.Problem = ChainProblem{SystemTextId::FlowsAddUpToNothing, {}};
        return;
      }
      if (!mixture.State) {
        // A mixture past saturation becomes the fog problem, and any other engine reason is kept
        // as the point's reason.
        if (mixture.Reason == TextId::NoAirState) {
          point.Problem = ChainProblem{SystemTextId::MixtureIsFog, {}};
        } else {
          point.Result.Reason = mixture.Reason;
        }
        return;
      }
      point.Pair = PairOf(mixture);
    } else {
      // Any other making process builds the leaving point from the first entering state. A request
      // no process can meet reports NoAirState.
      const std::optional<NextPoint> next =
          NextPointOf(streams.front().State, *maker.By, preferences_);
      if (!next || !next->State) {
        point.Result.Reason = next ? next->Reason.value_or(TextId::NoAirState) : TextId::NoAirState;
        return;
      }
      point.Pair = next->Pair;
    }
    // The pair is solved through the same call an entered point uses, so derived and entered
    // points get results the same way.
    point.Result = SolvePointPair(*point.Pair, preferences_);
  }

  void SolveArrival(size_t p) {
    double arriving = 0.0;
    for (const size_t q : endingAt_[p]) {
      const std::optional<double>& flow = solved_.Processes[q].MassFlowKgPerS;
      // If any process ending here has no flow yet, the arrival stays unset, and a carrying
      // process after this point then reports that no airflow arrives.
      if (!flow) return;
      arriving += *flow;
    }
    // A point that no process ends at keeps no arrival at all.
    if (!endingAt_[p].empty()) solved_.Points[p].ArrivingKgPerS = arriving;
  }

  void SolveFlow(size_t q) {
    const ProjectProcess& process = project_.Processes[q];
    SolvedProcess& solved = solved_.Processes[q];
    solved.Mixing = process.Mixing();
    // A carrying process takes all the dry air arriving at its first entering point, which Connect
    // made it wait on.
    if (process.CarriesFlow()) {
      const auto from = IndexOf(process.From.front());
      if (!from || !solved_.Points[*from].ArrivingKgPerS) {
        solved.Problem = ChainProblem{SystemTextId::NoAirflowArrives, process.From.front()};
        return;
      }
      solved.MassFlowKgPerS = solved_.Points[*from].ArrivingKgPerS;
      solved.Carried = true;
      return;
    }
    double flow = 0.0;
    // Otherwise the flow is the sum over entering points that have an airflow given, each turned
    // into mass at that point's state. Entering points past the end of Flows add nothing.
    for (size_t i = 0; i < process.From.size() && i < process.Flows.size(); ++i) {
      const AirState* state = StateOf(process.From[i], &solved.Reason, &solved.Problem);
      if (state == nullptr) return;
      flow += DryAirMassFlow(process.Flows[i], *state);
    }
    solved.MassFlowKgPerS = flow;
  }

  void SolveResult(size_t q) {
    const ProjectProcess& process = project_.Processes[q];
    SolvedProcess& solved = solved_.Processes[q];
    solved.Mixing = process.Mixing();
    // This runs after all nodes, so every point state that could be solved is present. A process
    // that is not Solved() or has no flow keeps what SolveFlow or MarkCycles left.
    if (!solved.Solved() || !solved.MassFlowKgPerS) return;
    std::vector<Stream> streams;
    for (size_t i = 0; i < process.From.size(); ++i) {
      const AirState* state = StateOf(process.From[i], &solved.Reason, &solved.Problem);
      if (state == nullptr) return;
      // A mixing process weighs each stream by its own airflow. Any other process gives each
      // entering point the whole flow, and only the first feeds the loads.
      const double flow =
          solved.Mixing ? DryAirMassFlow(process.Flows[i], *state) : *solved.MassFlowKgPerS;
      streams.push_back({*state, flow});
    }
    if (solved.Mixing) {
      solved.Mixed = Mix(streams, preferences_);
      if (!(solved.Mixed->MassFlowKgPerS > 0.0)) {
        solved.Problem = ChainProblem{SystemTextId::FlowsAddUpToNothing, {}};
      } else if (!solved.Mixed->State && solved.Mixed->Reason == TextId::NoAirState) {
        solved.Problem = ChainProblem{SystemTextId::MixtureIsFog, {}};
      } else if (!solved.Mixed->State) {
        solved.Reason = solved.Mixed->Reason;
      }
      return;
    }
    const AirState* to = StateOf(process.To, &solved.Reason, &solved.Problem);
    if (to == nullptr) return;
    PsychroParams params = ParamsOf(preferences_);
    solved.Entering = streams.front().State;
    // The loads run from the first entering state to the leaving point's state.
    solved.Loads = LoadsOf(&params, streams.front().State, *to, *solved.MassFlowKgPerS);
    // A flow whose loads no number holds has none: never an infinite total or a NaN.
    if (!LoadsAreFinite(*solved.Loads)) {
      solved.Loads.reset();
      solved.Reason = TextId::OutsideCalculationRange;
    }
  }

  // Every node left unsolved lies on a cycle or after one: each says the cycle's path, in the
  // direction the air goes. A walk stops at a node whose cycle is known, so each is walked once.
  void MarkCycles(const std::vector<bool>& done) {
    std::vector<std::optional<size_t>> cycleOf(done.size());
    std::vector<std::string> paths;
    for (size_t start = 0; start < done.size(); ++start) {
      if (done[start] || cycleOf[start]) continue;
      std::unordered_map<size_t, size_t> seen;
      std::vector<size_t> walk;
      size_t node = start;
      while (!cycleOf[node] && !seen.contains(node)) {
        seen.emplace(node, walk.size());
        walk.push_back(node);
        const auto& on = dependencies_[node];
        // An unsolved node always has an unsolved dependency, or its count would have reached
        // zero, so the walk can always go on upstream.
        node = *std::find_if(on.begin(), on.end(), [&](size_t n) { return !done[n]; });
      }
      size_t cycle = 0;
      if (cycleOf[node]) {
        cycle = *cycleOf[node];
      } else {
        // The points of the cycle against the walk (which went upstream), from the first in
        // the project's order.
        std::vector<size_t> rows;
        // i counts down from the walk's end to where the repeated node was first seen, which puts
        // the cycle in the air's direction.
        for (size_t i = walk.size(); i-- > seen.at(node);) {
          if (walk[i] >= 2 * points_) continue;
          // State node p and arrival node points_ + p both give row p. Flow nodes are skipped, and
          // consecutive repeats of a row collapse into one.
          const size_t row = walk[i] % points_;
          if (rows.empty() || rows.back() != row) rows.push_back(row);
        }
        // The segment can begin and end at the same point through its two nodes, so the last copy
        // is dropped before the loop is closed again below.
        if (rows.size() > 1 && rows.front() == rows.back()) rows.pop_back();
        // Example: rows 2, 0, 1 rotate to 0, 1, 2, and with the first name appended again the path
        // reads "A -> B -> C -> A".
        std::rotate(rows.begin(), std::min_element(rows.begin(), rows.end()), rows.end());
        std::vector<std::string> names;
        for (const size_t row : rows) names.push_back(project_.Points[row].Name);
        if (!names.empty()) names.push_back(names.front());
        cycle = paths.size();
        paths.push_back(Joined(names, FlowArrow));
      }
      // Nodes that only led into a cycle take its index too, so they report that cycle's path.
      for (const size_t n : walk) cycleOf[n] = cycle;
    }
    // Arrival nodes get no problem; only point states and process flows hold one.
    for (size_t node = 0; node < done.size(); ++node) {
      if (done[node]) continue;
      const ChainProblem problem{SystemTextId::CycleOf, paths[*cycleOf[node]]};
      if (node < points_) solved_.Points[node].Problem = problem;
      if (node >= 2 * points_) solved_.Processes[node - 2 * points_].Problem = problem;
    }
  }

  // Processes joined end to end at a point (one ends where the other starts) form a chain.
  void FormChains() {
    std::vector<size_t> root(processes_);
    std::iota(root.begin(), root.end(), size_t{0});
    // find points each node it passes at its grandparent, halving the path for later finds.
    auto find = [&root](size_t q) {
      while (root[q] != q) q = root[q] = root[root[q]];
      return q;
    };
    // At a point where processes both end and start, all of them merge into the set of the first
    // process ending there.
    for (size_t p = 0; p < points_; ++p) {
      if (endingAt_[p].empty() || startingAt_[p].empty()) continue;
      const size_t first = find(endingAt_[p].front());
      for (const auto* list : {&endingAt_[p], &startingAt_[p]}) {
        for (const size_t q : *list) root[find(q)] = first;
      }
    }
    std::unordered_map<size_t, size_t> chainOf;
    for (size_t q = 0; q < processes_; ++q) {
      // Chains are numbered in the order their first process appears, and processes join them in
      // project order.
      const auto [at, added] = chainOf.emplace(find(q), solved_.Chains.size());
      if (added) solved_.Chains.emplace_back();
      AddToChain(solved_.Chains[at->second], q);
    }
    for (ChainTotals& chain : solved_.Chains) NameEnds(chain);
  }

  void AddToChain(ChainTotals& chain, size_t q) {
    chain.Processes.push_back(q);
    const SolvedProcess& solved = solved_.Processes[q];
    // An unsolved process counts as left out. A solved one without loads, which includes every
    // mixing process, adds nothing.
    if (!solved.Solved()) {
      ++chain.LeftOut;
      return;
    }
    if (!solved.Loads) return;
    const ProcessLoads& loads = *solved.Loads;
    // Each load goes to one side by its sign. Example: sensible −5 kW and water −2 kg/h add 5 kW
    // of sensible cooling and 2 kg/h of condensate.
    chain.HeatingKW += std::max(loads.SensibleKW, 0.0);
    chain.CoolingSensibleKW += std::max(-loads.SensibleKW, 0.0);
    chain.CoolingLatentKW += std::max(-loads.LatentKW, 0.0);
    chain.HumidifyingKgPerH += std::max(loads.WaterKgPerH, 0.0);
    chain.CondensateKgPerH += std::max(-loads.WaterKgPerH, 0.0);
  }

  void NameEnds(ChainTotals& chain) const {
    std::vector<std::string> froms;
    std::vector<std::string> tos;
    for (const size_t q : chain.Processes) {
      for (const std::string& from : project_.Processes[q].From) AddOnce(froms, from);
      AddOnce(tos, project_.Processes[q].To);
    }
    // Starts are entering points that no process in the chain leads to, and ends are leaving
    // points that none leaves from, each in first-met order. A chain that closes on itself can
    // have neither.
    for (const std::string& from : froms) {
      if (std::find(tos.begin(), tos.end(), from) == tos.end()) chain.Starts.push_back(from);
    }
    for (const std::string& to : tos) {
      if (std::find(froms.begin(), froms.end(), to) == froms.end()) chain.Ends.push_back(to);
    }
  }

  const Project& project_;
  const Preferences& preferences_;
  size_t points_;
  size_t processes_;
  std::unordered_map<std::string_view, size_t> index_;
  std::vector<std::vector<size_t>> endingAt_;
  std::vector<std::vector<size_t>> startingAt_;
  std::vector<std::optional<size_t>> maker_;
  std::vector<std::vector<size_t>> dependents_;
  std::vector<std::vector<size_t>> dependencies_;
  SolvedProject solved_;
};
}  // namespace

// Each call builds a fresh solver and moves its result out.
SolvedProject SolveProject(const Project& project, const Preferences& preferences) {
  return SystemSolver(project, preferences).Solve();
}

// This is the solver's choice of maker, the first process ending at the point that mixes or has a
// request, but for any point, derived or not.
std::optional<size_t> MakerOf(const Project& project, std::string_view point) {
  for (size_t q = 0; q < project.Processes.size(); ++q) {
    const ProjectProcess& process = project.Processes[q];
    if (process.To == point && (process.Mixing() || process.By)) return q;
  }
  return std::nullopt;
}

std::string WhyNot(const std::optional<ChainProblem>& problem, std::optional<TextId> reason,
                   std::string_view code) {
  // A chain problem takes precedence over an engine reason; with neither, NoAirState's text is
  // used.
  if (!problem) return std::string(TextIn(reason.value_or(TextId::NoAirState), code));
  std::string text(SystemTextIn(problem->Text, code));
  // Only the first "%1" in the text takes the subject's shown name.
  if (const size_t at = text.find("%1"); at != std::string::npos) {
    text.replace(at, 2, ShownName(problem->Subject));
  }
  return text;
}

std::string WhyNot(const SolvedPoint& point, std::string_view code) {
  return WhyNot(point.Problem, point.Result.Reason, code);
}

std::string WhyNot(const SolvedProcess& process, std::string_view code) {
  return WhyNot(process.Problem, process.Reason, code);
}

// Example: starts A and B with end C give "A + B", then the arrow, then "C", each name through
// ShownName.
std::string ChainName(const ChainTotals& chain, std::string_view arrow) {
  return Joined(chain.Starts, Plus) + std::string(arrow) + Joined(chain.Ends, Plus);
}

}  // namespace vaporin
