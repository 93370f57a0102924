// The engine's own loop over a million dry bulb + relative humidity pairs, on one thread and on
// two, and PsychroLib's CalcPsychrometricsFromRelHum over the same pairs: the yardsticks of the
// Python module's benchmark (bench/python_bench.py), which runs this program beside it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/array_solve.h"

extern "C" {
#include "psychrolib.h"
}

namespace vaporin {
namespace {

constexpr size_t PairCount = 1'000'000;
constexpr double PascalsAtSeaLevel = 101325.0;
// Relative humidity is drawn in percent, while PsychroLib takes a fraction: 50 % becomes 0.5.
constexpr double PercentPerUnit = 100.0;

// The same pairs as python_bench.py draws: -10 to 45 °C, 5 to 100 %.
struct Pairs {
  std::vector<double> DryBulbs, RelativeHumidities, Pressures;
  Pairs() {
    // A fixed seed, so every run solves the same pairs.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> dryBulb(-10.0, 45.0);
    std::uniform_real_distribution<double> humidity(5.0, 100.0);
    for (size_t i = 0; i < PairCount; ++i) {
      DryBulbs.push_back(dryBulb(random));
      RelativeHumidities.push_back(humidity(random));
    }
    // Every pair is at standard sea-level pressure, 101325 Pa.
    Pressures.assign(PairCount, PascalsAtSeaLevel);
  }
};

const Pairs& TheirPairs() {
  // Built once on first use, outside the timed loops, and shared by both benchmarks.
  static const Pairs pairs;
  return pairs;
}

void BM_EngineLoop(benchmark::State& state) {
  const Pairs& pairs = TheirPairs();
  // One output column per edit box, each a million long; out only points into these vectors.
  std::array<std::vector<double>, EditBoxCount> values;
  for (auto& column : values) column.resize(PairCount);
  std::vector<RowStatus> status(PairCount);
  StateArrays out{};
  for (size_t box = 0; box < EditBoxCount; ++box) out.Values[box] = values[box].data();
  out.Status = status.data();
  const PairArrays in{EditBox::DB,
                      EditBox::RH,
                      pairs.DryBulbs.data(),
                      pairs.RelativeHumidities.data(),
                      pairs.Pressures.data(),
                      PairCount};
  for (auto _ : state) {
    // The benchmark argument is the thread count: 1 and 2, from the Arg calls below.
    SolveArrays(in, UnitSettings{}, out, static_cast<unsigned>(state.range(0)));
    benchmark::DoNotOptimize(values[0].data());
  }
  // Counting each pair as an item reports pairs per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(PairCount));
}
// Wall-clock time, so the two-thread run is timed by elapsed time rather than by one thread's CPU
// time.
BENCHMARK(BM_EngineLoop)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PsychroLibFromRelHum(benchmark::State& state) {
  const Pairs& pairs = TheirPairs();
  SetUnitSystem(SI);
  // Seven outputs per pair, pair i's at 7i to 7i + 6.
  std::vector<double> out(7 * PairCount);
  for (auto _ : state) {
    for (size_t i = 0; i < PairCount; ++i) {
      double* o = &out[7 * i];
      CalcPsychrometricsFromRelHum(pairs.DryBulbs[i], pairs.RelativeHumidities[i] / PercentPerUnit,
                                   PascalsAtSeaLevel, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                   &o[6]);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(PairCount));
}
BENCHMARK(BM_PsychroLibFromRelHum)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vaporin

BENCHMARK_MAIN();
