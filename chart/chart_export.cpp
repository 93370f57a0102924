/*
 * Parses, prints and chooses the pixel size of an exported chart, and gives the date text a
 * caption carries. ParseChartSize and OfferedChartSize both pass through ChartSizeAccepted, so any
 * size they return lies between MinChartSize and MaxChartSize on each side. ChartSizeText writes
 * the form that ParseChartSize reads back.
 */
#include "chart/chart_export.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace vaporin {

namespace {
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so the end check turns down
  // "12a", and from_chars itself turns down a leading space or '+'.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

bool ChartSizeAccepted(const ChartSize& size) {
  return size.WidthPx >= MinChartSize.WidthPx && size.HeightPx >= MinChartSize.HeightPx &&
         size.WidthPx <= MaxChartSize.WidthPx && size.HeightPx <= MaxChartSize.HeightPx;
}

std::optional<ChartSize> ParseChartSize(std::string_view text) {
  constexpr std::string_view Times = "\u00d7";
  // An ASCII x or X is tried first, and the multiplication sign only without one. Example: in
  // "1200×800" the sign starts at byte 4 and takes two bytes in UTF-8, so the height is read from
  // byte 6.
  size_t split = text.find_first_of("xX");
  size_t after = split + 1;
  if (split == std::string_view::npos) {
    split = text.find(Times);
    after = split + Times.size();
  }
  if (split == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = WholeNumber(text.substr(0, split));
  const std::optional<int> height = WholeNumber(text.substr(after));
  if (!width || !height) return std::nullopt;
  const ChartSize size{*width, *height};
  if (!ChartSizeAccepted(size)) return std::nullopt;
  return size;
}

std::string ChartSizeText(const ChartSize& size) {
  return std::to_string(size.WidthPx) + 'x' + std::to_string(size.HeightPx);
}

ChartSize OfferedChartSize(std::optional<int> savedWidth, std::optional<int> savedHeight,
                           const ChartSize& onScreen) {
  if (savedWidth && savedHeight && ChartSizeAccepted({*savedWidth, *savedHeight})) {
    return {*savedWidth, *savedHeight};
  }
  // Each side is clamped on its own: an on-screen 300 by 9000 is offered as 400 by 6000.
  return {std::clamp(onScreen.WidthPx, MinChartSize.WidthPx, MaxChartSize.WidthPx),
          std::clamp(onScreen.HeightPx, MinChartSize.HeightPx, MaxChartSize.HeightPx)};
}

std::string TodayText(const std::optional<std::string>& sourceDateEpoch) {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  long long seconds = 0;
  // Only the leading digits of the given text need to parse; with none, or with no text, the local
  // date of the present moment is used.
  if (sourceDateEpoch && std::from_chars(sourceDateEpoch->data(),
                                         sourceDateEpoch->data() + sourceDateEpoch->size(), seconds)
                                 .ec == std::errc()) {
    now = static_cast<std::time_t>(seconds);
    gmtime_r(&now, &parts);
  } else {
    localtime_r(&now, &parts);
  }
  // Sixteen bytes hold "YYYY-MM-DD" and its terminating NUL for any four-digit year.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

}  // namespace vaporin
