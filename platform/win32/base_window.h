// What the backend's own windows share: their window class, registered once, and the window
// procedure that hands each message to the object the window belongs to, which owns it.
#pragma once

#include "win32_api.h"
#include "window_icon.h"

#include <utility>

namespace forms::win32 {

// The owner of a window: destroyed once, when its owner goes, and told nothing more on the way,
// since the object it would tell is going.
class WindowHandle {
public:
    WindowHandle() = default;
    ~WindowHandle() { Destroy(); }
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    operator HWND() const { return window_; }
    void Destroy() {
        if (window_ != nullptr) {
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            ::DestroyWindow(std::exchange(window_, nullptr));
        }
    }

private:
    template <class T> friend class BaseWindow;
    HWND window_ = nullptr;
};

// A window of class T, which names its class (kClassName), adds to its description
// (DescribeClass) and handles its messages (HandleMessage) from WM_NCCREATE up to WM_NCDESTROY.
template <class T> class BaseWindow {
public:
    HWND Handle() const { return window_; }

protected:
    BaseWindow() = default;
    ~BaseWindow() = default;
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // The window is known (window_) from its first message on; nullptr if Windows made none.
    HWND Create(DWORD exStyle, const wchar_t* title, DWORD style, int x, int y, int width, int height,
                HWND owner) {
        RegisterClassOnce();
        CreateWindowExW(exStyle, T::kClassName, title, style, x, y, width, height, owner, nullptr,
                        GetModuleHandleW(nullptr), static_cast<T*>(this));
        return window_;
    }

    WindowHandle window_;

private:
    static void RegisterClassOnce() {
        static const ATOM atom = [] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = &BaseWindow::WindowProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hIcon = ApplicationIcon();
            windowClass.lpszClassName = T::kClassName;
            T::DescribeClass(windowClass);
            return RegisterClassExW(&windowClass);
        }();
        (void)atom;
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->window_.window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        if (self == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) {
            self->window_.window_ = nullptr;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->HandleMessage(message, wParam, lParam);
    }
};

} // namespace forms::win32
