// The chart's cost: drawing it at 1200 x 800 from lines computed beforehand, which must stay
// under one frame (16 ms), and computing the lines, which happens only when the units, the
// pressure or the range change.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "chart/chart_setup.h"
#include "chart/psychro_chart.h"
#include "chart_paint/chart_painter.h"

namespace vaporin {
namespace {

constexpr int WidthPx = 1200;
constexpr int HeightPx = 800;

PsychroChart MarkedChart() {
  PsychroChart chart;
  chart.SetUp(InitPsychroParams(), UnitSettings(), ".",
              {"Psychrometric chart  101.325 kPa", "Dry Bulb Temperature [°C]",
               "Specific Humidity [kg/kg(DA)]"});
  chart.SetMark(ChartMark{25.0, 0.00988, "25.00 °C, 50.00 %"});
  return chart;
}

// What a paint of the chart's view does: the scene for the size, drawn antialiased.
void RedrawRepeatedly(benchmark::State& state, const PsychroChart& chart) {
  QImage image(WidthPx, HeightPx, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChartScene(painter, chart.Scene(WidthPx, HeightPx));
  }
}

void BM_RedrawAt1200x800(benchmark::State& state) {
  const PsychroChart chart = MarkedChart();
  RedrawRepeatedly(state, chart);
}
BENCHMARK(BM_RedrawAt1200x800)->Unit(benchmark::kMillisecond);

void BM_SceneAt1200x800(benchmark::State& state) {
  const PsychroChart chart = MarkedChart();
  for (auto _ : state) benchmark::DoNotOptimize(chart.Scene(WidthPx, HeightPx));
}
BENCHMARK(BM_SceneAt1200x800)->Unit(benchmark::kMillisecond);

// The same with a hundred state points on it, each a named dot.
void BM_RedrawWith100PointsAt1200x800(benchmark::State& state) {
  PsychroChart chart = MarkedChart();
  std::vector<ChartMark> points;
  for (int i = 0; i < 100; ++i) {
    points.push_back({0.4 * i, 0.002 + 0.0001 * i, "P" + std::to_string(i)});
  }
  chart.SetPoints(std::move(points));
  RedrawRepeatedly(state, chart);
}
BENCHMARK(BM_RedrawWith100PointsAt1200x800)->Unit(benchmark::kMillisecond);

// Every family of lines with its labels, the legend, the caption line and a marked state: the
// fullest chart a user can choose, as the window draws it.
void BM_RedrawEveryFamilyAt1200x800(benchmark::State& state) {
  PsychroChart chart;
  SetUpChart(chart, Preferences{}, EnglishBaseTitles(), "Psychrometric chart");
  chart.SetFamilies(ChartFamilies::All());
  chart.SetCaption(ChartCaption(Preferences{}, "2026-12-12"));
  chart.SetMark(ChartMark{25.0, 0.00988, "25.00 °C, 50.00 %"});
  RedrawRepeatedly(state, chart);
}
BENCHMARK(BM_RedrawEveryFamilyAt1200x800)->Unit(benchmark::kMillisecond);

// Once per change of units, pressure or range.
void BM_ComputeLines(benchmark::State& state) {
  const ChartRange range = DefaultChartRange(UnitSettings());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeChartLines(InitPsychroParams(), UnitSettings(), range, "."));
  }
}
BENCHMARK(BM_ComputeLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vaporin

int main(int argc, char** argv) {
  // Text needs a GUI application; no display is needed.
  int qtArgc = 3;
  char name[] = "chart_bench";
  char option[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {name, option, platform, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
