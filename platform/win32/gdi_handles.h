// The owners of what the backend takes from GDI: a font it creates, deleted exactly once, and a
// device context it makes or borrows, given back on every way out.
#pragma once

#include "win32_api.h"

#include <memory>
#include <type_traits>

namespace forms::win32 {

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// A device context of its own, in memory (CreateCompatibleDC), deleted when it goes.
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

// A window's device context, lent by Windows (GetDC for the client area, GetWindowDC for the
// whole window; nullptr: the screen) and released when it goes.
class WindowDc {
public:
    static WindowDc Client(HWND window) { return WindowDc(window, GetDC(window)); }
    static WindowDc Whole(HWND window) { return WindowDc(window, GetWindowDC(window)); }
    ~WindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    operator HDC() const { return dc_; }

private:
    WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}
    HWND window_;
    HDC dc_;
};

} // namespace forms::win32
