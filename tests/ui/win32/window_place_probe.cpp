// Starts the calculator program as a user does and tells where its window opened, with the
// monitors Windows reports, one line each, in desktop pixels:
//   monitor LEFT TOP RIGHT BOTTOM primary|other
//   window LEFT TOP RIGHT BOTTOM
// then closes the window and waits for the program to end. The window is found by its class.
// Wine's desktop publishes the monitors as it starts, beside the first program: the program is
// started once Windows reports as many monitors as asked for (or the wait gives up, and the
// monitors are told as they are).
// usage: window_place_probe.exe MONITORS program.exe
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM lines) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        char line[128];
        std::snprintf(line, sizeof line, "monitor %ld %ld %ld %ld %s\n", r.left, r.top, r.right, r.bottom,
                      (info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? "primary" : "other");
        *reinterpret_cast<std::string*>(lines) += line;
    }
    return TRUE;
}

std::string MonitorsOnceThereAre(int count) {
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (GetSystemMetrics(SM_CMONITORS) != count && GetTickCount64() < deadline) {
        Sleep(10);
    }
    std::string lines;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&lines));
    return lines;
}

// The program's visible window, waited for with a generous limit (a loaded machine starts Wine
// slowly); the window is placed before it is shown, so its place is final once it is visible.
HWND VisibleWindowOf(const PROCESS_INFORMATION& process) {
    const ULONGLONG deadline = GetTickCount64() + 120000;
    while (GetTickCount64() < deadline) {
        HWND window = FindWindowW(L"PozmodForm", nullptr);
        DWORD owner = 0;
        if (window != nullptr && GetWindowThreadProcessId(window, &owner) != 0 &&
            owner == process.dwProcessId && IsWindowVisible(window)) {
            return window;
        }
        if (WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0) {
            return nullptr; // ended without a window
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_place_probe.exe MONITORS program.exe\n");
        return 2;
    }
    // Rectangles in the desktop's own pixels, as the program (aware of densities) sees them.
    SetProcessDPIAware();
    std::fputs(MonitorsOnceThereAre(std::atoi(argv[1])).c_str(), stdout);

    std::string command = std::string("\"") + argv[2] + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", argv[2], GetLastError());
        return 1;
    }
    HWND window = VisibleWindowOf(process);
    int status = 0;
    if (window == nullptr) {
        std::fprintf(stderr, "%s showed no window\n", argv[2]);
        status = 1;
    } else {
        RECT r;
        GetWindowRect(window, &r);
        std::printf("window %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%s did not end\n", argv[2]);
        TerminateProcess(process.hProcess, 1);
        status = 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::fflush(stdout);
    return status;
}
