// A backend without a toolkit: it keeps each control's state in a table, records what the form
// asks of it, and reports focus moves back at once while its window counts as active, as a
// real toolkit does. Like Win32's, its toolkit keeps no focus while the window is inactive: the
// real FocusKeeper keeps it.
#pragma once

#include "backend.h"
#include "controls.h"
#include "focus_keeper.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class FakeBackend : public forms::Backend {
public:
    struct ControlState {
        std::string text;
        bool enabled = true;
        bool visible = true;
        int itemIndex = -1;
    };

    // While false the window is not the active one and holds no focus.
    bool windowActive = true;
    std::vector<forms::Screen> screens{{{0, 0}, {1024, 768}, true}};
    std::string programFile = "/usr/local/bin/pozmod";
    bool errorBoxFails = false;

    // What the form asked for, and what the toolkit's focus did.
    forms::TControl* focused = nullptr;
    std::vector<std::string> focusRequests; // "name" or "name selected"
    std::vector<std::string> focusGiven;    // by the toolkit: "name" or "name selected"
    std::optional<forms::Point> shownAt;
    std::vector<std::string> errorBoxes; // "title: message"
    std::string title;
    int loopsRun = 0;

    ControlState& State(const forms::TControl& control) { return states_.at(&control); }
    // The toolkit moves the focus by itself (a mouse press the form did not see) and reports it.
    void MoveFocusItself(forms::TControl& control);
    // The user switches to another program: the focus leaves the window, unreported.
    void Deactivate();
    // The window becomes active again: it gives the focus kept for it, then reports the
    // activation.
    void Activate(forms::TForm& form);

    void SetTitle(const std::string& text) override { title = text; }
    void SetErrorReporter(forms::ErrorReporter) override {}
    void CreateFormWindow(forms::TForm& form) override;
    void DestroyFormWindow(forms::TForm& form) override;
    std::vector<forms::Screen> Screens() const override { return screens; }
    void ShowFormWindow(forms::TForm&, forms::Point place) override { shownAt = place; }
    int RunLoop() override {
        ++loopsRun;
        return 0;
    }

    std::string Text(const forms::TControl& c) const override { return states_.at(&c).text; }
    void SetText(forms::TControl& c, const std::string& text) override { states_.at(&c).text = text; }
    bool Enabled(const forms::TControl& c) const override { return states_.at(&c).enabled; }
    void SetEnabled(forms::TControl& c, bool enabled) override { states_.at(&c).enabled = enabled; }
    bool Visible(const forms::TControl& c) const override { return states_.at(&c).visible; }
    void SetVisible(forms::TControl& c, bool visible) override { states_.at(&c).visible = visible; }
    void SetFocus(forms::TControl& control, bool selectAll) override;
    int ItemIndex(const forms::TControl& group) const override { return states_.at(&group).itemIndex; }
    void SetItemIndex(forms::TControl& group, int index) override { states_.at(&group).itemIndex = index; }

    std::string ProgramFile() const override { return programFile; }
    void ShowErrorBox(const std::string& caption, const std::string& message) override;

private:
    // The toolkit's focus moved to control, reported if it was elsewhere.
    void Give(forms::TControl& control, bool selectAll);

    std::map<const forms::TForm*, forms::FocusKeeper> keepers_;
    std::map<const forms::TControl*, ControlState> states_;
};
