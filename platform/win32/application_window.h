// The application's own window: never seen itself, it owns the forms' windows and stands for
// the program in the task bar with the application's title, while each form's title bar shows
// the form's caption. Minimising it hides the forms; restoring it brings them back.
#pragma once

#include "base_window.h"
#include "win32_api.h"

#include <string>

namespace forms::win32 {

class ApplicationWindow : public BaseWindow<ApplicationWindow> {
public:
    ApplicationWindow();

    void SetTitle(const std::string& title);
    // The form the activation goes on to, and that a close from the task bar closes.
    void SetMainForm(HWND form) { mainForm_ = form; }
    // Shows the task bar button (showCommand: SW_SHOWNA, or SW_SHOWMINNOACTIVE).
    void Show(int showCommand);

private:
    friend class BaseWindow<ApplicationWindow>;
    static constexpr wchar_t kClassName[] = L"PozmodApplication";
    static void DescribeClass(WNDCLASSEXW& /*windowClass*/) {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND mainForm_ = nullptr;
};

} // namespace forms::win32
