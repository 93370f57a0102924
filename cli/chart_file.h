#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chart/chart_export.h"
#include "chart/chart_scene.h"
#include "chart/psychro_chart.h"
#include "core/solving.h"

namespace vaporin::cli {

// Writes a scene as PNG or PDF, told by the file's name: an empty text on success, else the
// fault. The program supplies it and loads Qt for it only when such a picture is asked for.
using PngWriter = std::function<std::string(const ChartScene& scene, const std::string& file)>;

// How the chart is drawn: its families of lines, its size and whether a caption line names
// the pressure, the units and the date under it.
struct ChartLook {
  ChartFamilies Families;
  ChartSize Size;
  bool Caption = true;
  std::string Date;        // in the caption
  std::string CaptionEnd;  // after the date: a project's totals
};

// A chart file that could not be written; the message names the file and the fault.
class ChartNotWritten : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The chart under `preferences`, marking `solved` when it is a state (none: no state marked) and
// showing `points` and the processes between them (`segments`), in the language of the
// preferences, written to `file`. Throws ChartNotWritten when it cannot be written.
void WriteChartFile(const Preferences& preferences, const ChartLook& look, const Solution* solved,
                    const std::string& file, const PngWriter& writePng,
                    std::vector<ChartMark> points = {},
                    std::vector<PsychroChart::Segment> segments = {});

}  // namespace vaporin::cli
