// A project's processes recomputed on a change of pressure: every point solved again from its
// entered pair, then every process's loads (and a coil's apparatus dew point) from its two
// states. Target: 100 processes in under 10 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "processes/air_process.h"
#include "project/air_system.h"
#include "project/project.h"

namespace vaporin {
namespace {

constexpr int ProcessCount = 100;

void BM_Recompute100ProcessesOnAPressureChange(benchmark::State& state) {
  // Each process a coil from a warm, humid point to a cool, nearly saturated one.
  std::vector<StatePoint> points;
  for (int i = 0; i < ProcessCount; ++i) {
    points.push_back({"in" + std::to_string(i),
                      "",
                      {PointInput{EditBox::DB, 24.0 + 0.05 * i}, PointInput{EditBox::RH, 50.0}},
                      ""});
    points.push_back({"out" + std::to_string(i),
                      "",
                      {PointInput{EditBox::DB, 12.0 + 0.02 * i}, PointInput{EditBox::RH, 95.0}},
                      ""});
  }
  Preferences preferences;
  int32_t pascals = 101325;
  for (auto _ : state) {
    // A pressure the user applies: a new one each time, so nothing is kept from the last.
    pascals = pascals == 101325 ? 83524 : 101325;
    preferences.Units.PressurePa = pascals;
    PsychroParams params = ParamsOf(preferences);
    double total = 0.0;
    for (int i = 0; i < ProcessCount; ++i) {
      const Solution from = SolvePoint(points[2 * i], preferences);
      const Solution to = SolvePoint(points[2 * i + 1], preferences);
      const ProcessLoads loads =
          LoadsOf(&params, from.State, to.State,
                  DryAirMassFlow({3000.0, FlowUnit::CubicMetresPerHour}, from.State));
      total += loads.TotalKW + loads.ApparatusDewPointC.value_or(0.0);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_Recompute100ProcessesOnAPressureChange)->Unit(benchmark::kMillisecond);

// A large project read and solved, as --project and the window open it: 60,000 points alone,
// then with 20,000 processes between them. Names are looked up, not searched for: the processes
// may add at most half the time of the points alone.
std::string LargeProjectText(int processes) {
  constexpr int Points = 60000;
  Project project;
  for (int i = 0; i < Points; ++i) {
    project.Points.push_back(
        {"P" + std::to_string(i),
         "",
         {PointInput{EditBox::DB, 20.0 + i % 10}, PointInput{EditBox::RH, 50.0}},
         ""});
  }
  for (int i = 0; i < processes; ++i) {
    ProjectProcess process;
    process.From = {"P" + std::to_string(3 * i)};
    process.To = "P" + std::to_string(3 * i + 1);
    process.Flows = {{1000.0, FlowUnit::CubicMetresPerHour}};
    project.Processes.push_back(process);
  }
  return ProjectText(project);
}

void BM_ReadAndSolve60000PointsWithProcesses(benchmark::State& state) {
  const std::string text = LargeProjectText(static_cast<int>(state.range(0)));
  const Preferences preferences;
  for (auto _ : state) {
    const ProjectRead read = ParseProject(text);
    const SolvedProject solved = SolveProject(*read.Project, preferences);
    benchmark::DoNotOptimize(solved.Points.data());
  }
}
BENCHMARK(BM_ReadAndSolve60000PointsWithProcesses)
    ->Arg(0)
    ->Arg(20000)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vaporin

BENCHMARK_MAIN();
