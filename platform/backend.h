// What a toolkit backend gives the neutral form layer. The backend creates and owns the
// widgets, reports what the user does to them through the TForm event methods, and carries
// out what the form decides. It makes no decision about focus, keys or events itself.
#pragma once

#include "errors.h"
#include "placement.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TForm;
class TControl;

class Backend {
public:
    virtual ~Backend() = default;

    // The application's title, for the task bar; called once the backend is in use.
    virtual void SetTitle(const std::string& title) = 0;
    // What the backend does with an exception that escapes the toolkit's own code despite the
    // form's guards (a safety net; a backend without such a place may ignore it).
    virtual void SetErrorReporter(ErrorReporter reporter) = 0;

    virtual void CreateFormWindow(TForm& form) = 0; // hidden, with every control of form.Description()
    virtual void DestroyFormWindow(TForm& form) = 0;
    virtual std::vector<Screen> Screens() const = 0;           // every monitor of the desktop
    virtual void ShowFormWindow(TForm& form, Point place) = 0; // outer top-left corner
    virtual int RunLoop() = 0;                                 // until the main window is closed

    virtual std::string Text(const TControl& control) const = 0;
    virtual void SetText(TControl& control, const std::string& text) = 0;
    virtual bool Enabled(const TControl& control) const = 0;
    virtual void SetEnabled(TControl& control, bool enabled) = 0;
    // The control's own setting, whether or not its window is on screen yet.
    virtual bool Visible(const TControl& control) const = 0;
    virtual void SetVisible(TControl& control, bool visible) = 0;
    // The focus. The form keeps the record of which control has it: it puts a move it asks for
    // on record, and runs the exit event, itself. A backend keeps the toolkit's focus in line:
    // - SetFocus gives control the toolkit's focus (selectAll: an edit's whole text selected as
    //   it takes it) at once while the form's window holds the focus (active, not minimised);
    //   otherwise when the window is next active, the latest request winning. It never refuses:
    //   the form asks only for a control that can take the focus.
    // - Each time the toolkit puts its focus on a control of the form, the backend reports it
    //   through TForm::FocusReceived as it happens: a mouse press, a move of the toolkit's own,
    //   the window active again, a move the form asked for (which the form has on record
    //   already and takes as no move). The focus leaving the window is not reported.
    // - When the window is active again, the control that had the focus has it again, its text
    //   as the user left it, or the one last asked for meanwhile; then the backend reports
    //   TForm::Activated, and a focus the form gives there stands. FocusKeeper keeps this for a
    //   toolkit that does not.
    virtual void SetFocus(TControl& control, bool selectAll) = 0;
    virtual int ItemIndex(const TControl& group) const = 0;
    virtual void SetItemIndex(TControl& group, int index) = 0;

    virtual std::string ProgramFile() const = 0;
    // The standard error box; returns when the user has closed it.
    virtual void ShowErrorBox(const std::string& title, const std::string& message) = 0;
};

// Defined by the backend library the program links; the program never names a toolkit.
std::unique_ptr<Backend> MakeBackend();

} // namespace forms
