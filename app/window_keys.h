#pragma once

#include <Qt>

namespace vaporin {

// Quits from any of the program's windows, asking first about unsaved changes.
inline constexpr QKeyCombination QuitKey = Qt::CTRL | Qt::Key_Q;

}  // namespace vaporin
