#include "win32_backend.h"

#include "application_window.h"
#include "control_windows.h"
#include "dpi.h"
#include "utf16.h"

#include <algorithm>

namespace forms::win32 {

namespace {

int ProgramStartRequest() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

} // namespace

Win32Backend::Win32Backend()
    : application_(std::make_unique<ApplicationWindow>()), startRequest_(ProgramStartRequest()) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Backend::~Win32Backend() = default;

void Win32Backend::SetTitle(const std::string& title) {
    application_->SetTitle(title);
}

void Win32Backend::SetErrorReporter(ErrorReporter reporter) {
    reporter_ = std::move(reporter);
}

void Win32Backend::CreateFormWindow(TForm& form) {
    const bool main = windows_.empty();
    auto window = std::make_unique<FormWindow>(form, application_->Handle(), reporter_, [main] {
        if (main) {
            PostQuitMessage(0);
        }
    });
    if (main) {
        mainForm_ = &form;
        application_->SetMainForm(window->Handle());
    }
    windows_[&form] = std::move(window);
}

void Win32Backend::DestroyFormWindow(TForm& form) {
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
        application_->SetMainForm(nullptr);
    }
    windows_.erase(&form);
}

namespace {

// The density the form's place is worked out at: that of the primary monitor, where the form
// centres the window (else of the first one, as the form takes it then).
int PlacementDpi(const std::vector<Monitor>& monitors) {
    const auto primary =
        std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
    if (primary != monitors.end()) {
        return primary->dpi;
    }
    return monitors.empty() ? DpiOf(nullptr) : monitors.front().dpi;
}

} // namespace

// In the layout's 96-dpi units, like the window's size, all at one density: the form centres the
// one in the other, and ShowFormWindow turns the place back into desktop pixels at that density.
std::vector<Screen> Win32Backend::Screens() const {
    const std::vector<Monitor> monitors = monitors_();
    const int dpi = PlacementDpi(monitors);
    const auto units = [dpi](LONG pixels) { return MulDiv(pixels, kDesignDpi, dpi); };
    std::vector<Screen> screens;
    for (const Monitor& m : monitors) {
        const RECT& r = m.rect;
        screens.push_back(
            {{units(r.left), units(r.top)}, {units(r.right - r.left), units(r.bottom - r.top)}, m.primary});
    }
    return screens;
}

void Win32Backend::ShowFormWindow(TForm& form, Point place) {
    if (&form == mainForm_) {
        // The task bar button comes first; minimising it comes after the form is shown.
        application_->Show(SW_SHOWNA);
    }
    const int dpi = PlacementDpi(monitors_());
    windows_.at(&form)->ShowAt({Scaled(place.x, dpi), Scaled(place.y, dpi)}, startRequest_);
    startRequest_ = SW_SHOWNORMAL; // the request is for the program's first window only
}

int Win32Backend::RunLoop() {
    MSG message;
    BOOL result;
    while ((result = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (result == -1) {
            return 1;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

HWND Win32Backend::WindowOf(const TForm& form) const {
    return windows_.at(&form)->Handle();
}

HWND Win32Backend::WindowOf(const TControl& control) const {
    return windows_.at(&control.Form())->WindowOf(control);
}

HWND Win32Backend::ApplicationHandle() const {
    return application_->Handle();
}

std::vector<HWND> Win32Backend::Items(const TControl& group) const {
    std::vector<HWND> items;
    for (const TRadioItem* item : dynamic_cast<const TRadioGroup&>(group).Buttons()) {
        items.push_back(WindowOf(*item));
    }
    return items;
}

std::string Win32Backend::Text(const TControl& control) const {
    return Narrow(WindowText(WindowOf(control)));
}

void Win32Backend::SetText(TControl& control, const std::string& text) {
    HWND window = WindowOf(control);
    const std::wstring wide = Widen(text);
    if (control.Kind() == ControlKind::Edit) {
        // The limit binds the user, never the program: it is lifted while the program writes.
        const auto limit = static_cast<LPARAM>(SendMessageW(window, EM_GETLIMITTEXT, 0, 0));
        SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(kNoTextLimit), 0);
        SetWindowTextW(window, wide.c_str());
        SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        return;
    }
    SetWindowTextW(window, wide.c_str());
    if (control.Kind() == ControlKind::Label || control.Kind() == ControlKind::StaticText) {
        // A label keeps fitting its text.
        windows_.at(&control.Form())->Relayout(control);
    }
}

// The control's own settings; whether its container lets it show is the form's question.
bool Win32Backend::Enabled(const TControl& control) const {
    return ControlEnabled(control, WindowOf(control));
}

void Win32Backend::SetEnabled(TControl& control, bool enabled) {
    SetControlEnabled(control, WindowOf(control), enabled);
}

bool Win32Backend::Visible(const TControl& control) const {
    return (GetWindowLongPtrW(WindowOf(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Backend::SetVisible(TControl& control, bool visible) {
    ::ShowWindow(WindowOf(control), visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Backend::SetFocus(TControl& control, bool selectAll) {
    windows_.at(&control.Form())->FocusControl(control, selectAll);
}

int Win32Backend::ItemIndex(const TControl& group) const {
    const std::vector<HWND> items = Items(group);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SendMessageW(items[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Win32Backend::SetItemIndex(TControl& group, int index) {
    const std::vector<HWND> items = Items(group);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SendMessageW(items[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

std::string Win32Backend::ProgramFile() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

void Win32Backend::ShowErrorBox(const std::string& title, const std::string& message) {
    // Owned by a form, so the box is modal to it and comes back with it: the active one, or the
    // main one while another program is in front (no window of ours is active then).
    HWND owner = GetActiveWindow();
    const bool ours = std::any_of(windows_.begin(), windows_.end(),
                                  [owner](const auto& entry) { return entry.second->Handle() == owner; });
    if (!ours) {
        owner = mainForm_ != nullptr ? WindowOf(*mainForm_) : nullptr;
    }
    MessageBoxW(owner, Widen(message).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace forms::win32

std::unique_ptr<forms::Backend> forms::MakeBackend() {
    return std::make_unique<win32::Win32Backend>();
}
