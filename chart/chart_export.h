#pragma once

#include <optional>
#include <string>
#include <string_view>

// A chart as a file or a page for a report: its size and whether a caption line names the
// pressure, the units and the date under it.
namespace vaporin {

// The drawing's size in pixels of 1/96 inch, as on screen; a PDF page is this size in points
// times 0.75.
struct ChartSize {
  int WidthPx = 1200;
  int HeightPx = 800;
  bool operator==(const ChartSize&) const = default;
};

// From the smallest size whose labels are placed without overlap to one whose picture (4 bytes a
// pixel) still fits a desktop's memory easily.
inline constexpr ChartSize MinChartSize{400, 300};
inline constexpr ChartSize MaxChartSize{6000, 6000};

bool ChartSizeAccepted(const ChartSize& size);
// "1200x800" (or with an X or ×); none for anything else or a size outside the limits.
std::optional<ChartSize> ParseChartSize(std::string_view text);
std::string ChartSizeText(const ChartSize& size);  // "1200x800"

// The size a save dialog offers: the one saved last when both its sides are there and within
// the limits, else the drawing's on screen brought within them.
ChartSize OfferedChartSize(std::optional<int> savedWidth, std::optional<int> savedHeight,
                           const ChartSize& onScreen);

// Today's date as YYYY-MM-DD in local time, or the UTC date of `sourceDateEpoch` (seconds since
// 1970, the SOURCE_DATE_EPOCH of reproducible builds) when one is given, so that a build or a
// test can make the same picture twice.
std::string TodayText(const std::optional<std::string>& sourceDateEpoch);

}  // namespace vaporin
