#include "dpi.h"

#include "gdi_handles.h"

namespace forms::win32 {

namespace {

// It came with Windows 10 (1607); looked up at run time so the program starts on older ones.
template <class Function> Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

int DpiOf(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const int dpi = GetDeviceCaps(WindowDc::Client(nullptr), LOGPIXELSY);
    return dpi > 0 ? dpi : kDesignDpi;
}

int DpiOfMonitor(HMONITOR monitor) {
    // Windows 8.1 and later, in a DLL of their own: loaded from the system's folder only.
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = [] {
        HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shcore == nullptr ? nullptr
                                 : reinterpret_cast<GetDpiForMonitorFunction>(
                                       reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }();
    constexpr int kEffectiveDpi = 0; // MDT_EFFECTIVE_DPI: the density the user chose for it
    UINT x = 0;
    UINT y = 0;
    if (getDpiForMonitor != nullptr && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) &&
        y != 0) {
        return static_cast<int>(y);
    }
    return DpiOf(nullptr);
}

int MetricFor(int index, int dpi) {
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto getSystemMetricsForDpi =
        User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi != nullptr) {
        return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    }
    return GetSystemMetrics(index);
}

} // namespace forms::win32
