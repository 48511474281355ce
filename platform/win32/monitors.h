// The desktop's monitors as Windows tells them: each one's rectangle in desktop pixels, where
// the primary monitor's top-left corner is (0, 0) and the others may lie left of or above it,
// and each one's own density.
#pragma once

#include "win32_api.h"

#include <vector>

namespace forms::win32 {

struct Monitor {
    RECT rect;
    int dpi;
    bool primary;
};

// Every monitor of the desktop, by EnumDisplayMonitors.
std::vector<Monitor> DesktopMonitors();

} // namespace forms::win32
