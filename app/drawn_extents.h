#pragma once

namespace vaporin {

// Qt reports a widget's extents to screen readers at its laid-out size, which is wrong for the
// content a scaled view draws larger or smaller. Once installed, every widget made afterwards
// reports where it is drawn and at the size drawn, whatever kind of widget it is.
void ReportDrawnExtents();

}  // namespace vaporin
