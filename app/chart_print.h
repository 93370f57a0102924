#pragma once

#include <QString>

#include "chart/psychro_chart.h"

class QPrinter;

namespace vaporin {

// Prints `chart` on one page of `printer`, laid out for the page's printable area as a drawing
// in pixels of 1/96 inch, so that its texts have the size they have on screen. Returns an empty
// text on success, else what went wrong.
QString PrintChart(QPrinter& printer, const PsychroChart& chart);

}  // namespace vaporin
