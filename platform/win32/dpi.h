// The layout is described at 96 pixels per inch; on a screen of another density each length is
// scaled, fonts included, so the window keeps its proportions and stays sharp.
#pragma once

#include "win32_api.h"

namespace forms::win32 {

constexpr int kDesignDpi = 96;

// The window's density (GetDpiForWindow where Windows has it, else the screen's).
int DpiOf(HWND window);
// The monitor's own density (GetDpiForMonitor where Windows has it, else the screen's).
int DpiOfMonitor(HMONITOR monitor);
// A system metric (SM_CXVSCROLL, ...) at the density: GetSystemMetricsForDpi where Windows has
// it, else the system's own.
int MetricFor(int index, int dpi);
inline int Scaled(int length, int dpi) {
    return MulDiv(length, dpi, kDesignDpi);
}

} // namespace forms::win32
