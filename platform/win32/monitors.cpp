/*
 * Collects the monitors through a Windows callback that appends to the vector passed as data.
 */
#include "monitors.h"

#include "dpi.h"

namespace forms::win32 {

std::vector<Monitor> DesktopMonitors() {
    std::vector<Monitor> monitors;
    const auto each = [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
            reinterpret_cast<std::vector<Monitor>*>(data)->push_back(
                {info.rcMonitor, DpiOfMonitor(monitor), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
        }
        // TRUE goes on to the next monitor, so one whose query fails is merely left out.
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, each, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

} // namespace forms::win32
