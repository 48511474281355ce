// A form: its controls built from a description, the rules of focus and keys, and the
// dispatch of events to the handlers bound by name. The rules are written here once; a
// backend only reports what happens to its widgets and carries out what the form decides.
#pragma once

#include "controls.h"
#include "description.h"
#include "errors.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {

class Backend;
class TApplication;

enum class Key { Other, Return, Tab, Escape, Left, Right, Up, Down };
enum ShiftState { ssNone = 0, ssShift = 1, ssCtrl = 2, ssAlt = 4 };

// A keystroke the form did not take, as the backend's toolkit reports it.
struct KeyTyping {
    Key key = Key::Other;
    int shift = ssNone;
    // The character the keyboard's layout gives the stroke, control characters included
    // (Ctrl+V's, Escape's); none for a key that has none.
    std::optional<char32_t> character;
    // The modifiers held make the stroke a command, not typing; which ones do is the toolkit's
    // knowledge (Alt, but not AltGr; a Mac's Command key).
    bool command = false;
};

// What the stroke types into the focused control, the same on every backend. Tab types nothing;
// Enter types as Windows' keyboard types it, whatever the desktop's layout makes of the chord: a
// carriage return, alone or with Shift, a line feed with Ctrl, nothing as a command (Alt makes it
// a system key); only the carriage return walks on. Any other key types its character unless it
// is a command.
std::optional<char32_t> CharacterTyped(const KeyTyping& stroke);

class TForm : public TObject {
public:
    // Builds every control of the description and the backend's window for it (still hidden),
    // so a derived class can look its controls up in its constructor.
    TForm(TApplication& application, const FormDescription& description);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const FormDescription& Description() const { return description_; }
    std::string Caption() const { return description_.caption; }
    bool KeyPreview() const { return description_.keyPreview; }

    // Every control in the order of the description, radio items right after their group.
    const std::vector<TControl*>& Controls() const;
    // The windowed controls in tab order, each followed at once by the controls inside it.
    std::vector<TControl*> TabOrderList() const;
    // nullptr when the form has no control of that name.
    TControl* FindControl(const std::string& name) const;
    // A control of class T; a name that is missing or names another class is an error
    // (EInvalidOperation), so a slip in the window's code shows at once.
    template <class T> T* Find(const std::string& name) const {
        T* control = dynamic_cast<T*>(FindControl(name));
        if (control == nullptr) {
            ThrowNotFound(name);
        }
        return control;
    }
    // The control that has the focus, or had it when the form was last active; nullptr before
    // any control had it.
    TControl* ActiveControl() const;

    // Binds the handler names of the description to the form's methods. A name that the
    // description uses and the table lacks is an error (EInvalidOperation).
    struct Handlers {
        std::map<std::string, TNotifyEvent> notify;
        std::map<std::string, TKeyPressEvent> keyPress;
    };
    void BindHandlers(const Handlers& handlers);
    TNotifyEvent OnActivate;   // runs once, the first time the form becomes active
    TKeyPressEvent OnKeyPress; // with key preview: every typed character, before the control

    // Moves the focus to the next (or previous) tab stop that can take it, from the active
    // control, wrapping around; the starting control is tested last. The next-dialog-control
    // move of the Enter key is SelectNext(true).
    void SelectNext(bool forward);
    // The walk alone: the control SelectNext would focus from start (nullptr: from before the
    // first entry forward, after the last backward), or nullptr when no control qualifies.
    TControl* FindNext(TControl* start, bool forward) const;

    // Shows the form where its description asks (centred on the desktop, by default).
    void Show();
    Backend& GetBackend() const;
    TApplication& Application() const { return application_; }

    // Events from the backend. Each runs the rules and the bound handlers, inside the
    // application's exception guard, so nothing escapes into the toolkit.
    // A key went down; true when the form took it (no character is typed then).
    bool KeyDown(Key key, int shift);
    // A character is about to be typed into the focused control; it may come back replaced,
    // and 0 means it is swallowed.
    void KeyPress(char32_t& key);
    // The toolkit gave control the focus (a mouse press, a move of its own, the form becoming
    // active again, or a move the form asked for, which it has on record already and takes as
    // none). Not reported when the whole window loses activation.
    void FocusReceived(TControl& control);
    // A mouse button went down on control, before the toolkit acts on the press.
    void MousePressed(TControl& control, MouseButton button);
    // The form became the active window.
    void Activated();
    // The user pressed a button (mouse release or space); Enter arrives through KeyDown.
    void ButtonClicked(TButton& button);
    // The user chose an item (mouse or keyboard); the form selects it.
    void RadioClicked(TRadioItem& item);

private:
    friend class TControl;
    // Gives the control the focus through the backend; an edit entered this way has its text
    // selected whole.
    void MoveFocus(TControl& control);
    void GiveFocus(TControl& control, bool selectAll);
    void RunExit(TControl* left); // the exit event of the edit the focus left, if it was one
    void Choose(TRadioItem& item);
    void MoveInGroup(TRadioItem& item, bool forward);
    void RunHandler(const TNotifyEvent& handler, TObject* sender);
    [[noreturn]] static void ThrowNotFound(const std::string& name);

    struct Impl;
    TApplication& application_;
    FormDescription description_;
    std::unique_ptr<Impl> impl_;
};

} // namespace forms
