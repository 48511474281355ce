/*
 * Keeps one window of zero size and turns what Windows sends it into actions on the forms.
 * WindowProc finds the object through the window's user data and hands the message to OnMessage,
 * which passes activation and closing on to the main form. Until SetMainForm gives a form, those
 * steps are skipped.
 */
#include "application_window.h"

#include "utf16.h"
#include "window_icon.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kClassName[] = L"PozmodApplication";

} // namespace

ApplicationWindow::ApplicationWindow() {
    // The class is registered once per process, by the first object made.
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &ApplicationWindow::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = ApplicationIcon();
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass);
    }();
    (void)atom;
    // No size: only its task bar button and its place in the window switcher are seen.
    CreateWindowExW(0, kClassName, L"", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                    GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                    nullptr, GetModuleHandleW(nullptr), this);
}

ApplicationWindow::~ApplicationWindow() {
    if (window_ != nullptr) {
        // Cleared first, so messages sent during destruction go to DefWindowProcW and not to an
        // object being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
}

void ApplicationWindow::SetTitle(const std::string& title) {
    SetWindowTextW(window_, Widen(title).c_str());
}

void ApplicationWindow::Show(int showCommand) {
    ::ShowWindow(window_, showCommand);
}

LRESULT CALLBACK ApplicationWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The constructor's this arrives here, before CreateWindowExW returns; messages earlier than
    // this one find no object and get the default handling.
    if (message == WM_NCCREATE) {
        self = static_cast<ApplicationWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    return self != nullptr ? self->OnMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

// Nothing here throws: it only forwards to Windows.
LRESULT ApplicationWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            ShowOwnedPopups(window_, FALSE);
        } else if (wParam == SIZE_RESTORED) {
            // This shows only the windows that the call with FALSE hid, so a form hidden before
            // minimising stays hidden.
            ShowOwnedPopups(window_, TRUE);
            if (GetActiveWindow() == window_ && mainForm_ != nullptr) {
                SetActiveWindow(mainForm_);
            }
        }
        break;
    // A nonzero high word means this window is minimised, and then the form is left alone.
    case WM_ACTIVATE:
        // The task bar button or the window switcher activated the program: the form takes it.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && mainForm_ != nullptr &&
            IsWindowVisible(mainForm_) && IsWindowEnabled(mainForm_)) {
            SetActiveWindow(mainForm_);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (mainForm_ != nullptr) {
            // Posted, so the form closes after this handler returns; returning 0 keeps the default
            // handling from destroying this window.
            PostMessageW(mainForm_, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_NCDESTROY: {
        HWND window = window_;
        // The handle dies with this message, and a null window_ keeps the destructor from using it
        // again.
        window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace forms::win32
