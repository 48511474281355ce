// The Win32 backend: Windows' own controls (EDIT, BUTTON, STATIC) in one FormWindow per form,
// the controls' state read from and written to their windows, the standard error box. It makes
// no decision of its own about focus, keys or events; the form does.
#pragma once

#include "backend.h"
#include "form_window.h"
#include "monitors.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace forms::win32 {

class ApplicationWindow;

class Win32Backend final : public Backend {
public:
    Win32Backend();
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    void SetTitle(const std::string& title) override;
    void SetErrorReporter(ErrorReporter reporter) override;

    void CreateFormWindow(TForm& form) override;
    void DestroyFormWindow(TForm& form) override;
    std::vector<Screen> Screens() const override;
    void ShowFormWindow(TForm& form, Point place) override;
    int RunLoop() override;

    std::string Text(const TControl& control) const override;
    void SetText(TControl& control, const std::string& text) override;
    bool Enabled(const TControl& control) const override;
    void SetEnabled(TControl& control, bool enabled) override;
    bool Visible(const TControl& control) const override;
    void SetVisible(TControl& control, bool visible) override;
    void SetFocus(TControl& control, bool selectAll) override;
    int ItemIndex(const TControl& group) const override;
    void SetItemIndex(TControl& group, int index) override;

    std::string ProgramFile() const override;
    void ShowErrorBox(const std::string& title, const std::string& message) override;

    // The start request the first form is shown with; by default the one the program was
    // started with (its STARTUPINFO), which a test may replace.
    void SetStartRequest(int showCommand) { startRequest_ = showCommand; }
    // Where the backend learns the desktop's monitors: Windows' own by default, which a test
    // may replace with a desktop of its own.
    void SetMonitors(std::function<std::vector<Monitor>()> monitors) { monitors_ = std::move(monitors); }
    // For tests and hosts that need the windows themselves.
    HWND WindowOf(const TForm& form) const;
    HWND WindowOf(const TControl& control) const;
    HWND ApplicationHandle() const;
    FormWindow& FormWindowOf(const TForm& form) const { return *windows_.at(&form); }

private:
    std::vector<HWND> Items(const TControl& group) const;

    ErrorReporter reporter_;
    std::unique_ptr<ApplicationWindow> application_;
    std::map<const TForm*, std::unique_ptr<FormWindow>> windows_;
    const TForm* mainForm_ = nullptr;
    int startRequest_;
    std::function<std::vector<Monitor>()> monitors_ = DesktopMonitors;
};

} // namespace forms::win32
