// A project's processes recomputed on a change of pressure: every point solved again from its
// entered pair, then every process's loads (and a coil's apparatus dew point) from its two
// states. Target: 100 processes in under 10 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "processes/air_process.h"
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

}  // namespace
}  // namespace vaporin

BENCHMARK_MAIN();
