// The densities of windows and screens, and the system's metrics at a density (the layout's
// scaling to it is Scaled(), in window_plan.h).
#pragma once

#include "win32_api.h"
#include "window_plan.h"

namespace forms::win32 {

// The window's density (GetDpiForWindow where Windows has it, else the screen's).
int DpiOf(HWND window);
// The monitor's own density (GetDpiForMonitor where Windows has it, else the screen's).
int DpiOfMonitor(HMONITOR monitor);
// A system metric (SM_CXVSCROLL, ...) at the density: GetSystemMetricsForDpi where Windows has
// it, else the system's own.
int MetricFor(int index, int dpi);

} // namespace forms::win32
