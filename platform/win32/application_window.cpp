#include "application_window.h"

#include "utf16.h"

namespace forms::win32 {

ApplicationWindow::ApplicationWindow() {
    // No size: only its task bar button and its place in the window switcher are seen.
    Create(0, L"", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr);
}

void ApplicationWindow::SetTitle(const std::string& title) {
    SetWindowTextW(window_, Widen(title).c_str());
}

void ApplicationWindow::Show(int showCommand) {
    ::ShowWindow(window_, showCommand);
}

// Nothing here throws: it only forwards to Windows.
LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            ShowOwnedPopups(window_, FALSE);
        } else if (wParam == SIZE_RESTORED) {
            ShowOwnedPopups(window_, TRUE);
            if (GetActiveWindow() == window_ && mainForm_ != nullptr) {
                SetActiveWindow(mainForm_);
            }
        }
        break;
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
            PostMessageW(mainForm_, WM_CLOSE, 0, 0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace forms::win32
