// What a window test does to the real calculator window and reads back from it, in terms any
// toolkit can carry out. Each backend's tests implement it with real input into the real
// event loop; the cases themselves (window_cases.h) never name a toolkit.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

enum class Keystroke {
    Return,
    ShiftReturn,
    KeypadEnter, // Enter on the numeric keypad
    Tab,
    ShiftTab,
    Escape,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Paste, // Ctrl+V
    CtrlReturn,
    AltReturn,
};
enum class MouseButton { Primary, Secondary, Middle };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The selection in an edit, counted in characters (code points) of its text: [start, start +
// length), with the caret at one of its ends; the caret alone at start when length is 0.
struct Selection {
    int start = 0;
    int length = 0;
    int caret = 0;
};

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // Types each character of a UTF-8 text as a key of its own; a blank is the space bar.
    virtual void Type(const std::string& text) = 0;
    virtual void Press(Keystroke key) = 0;
    virtual void MouseDown(const std::string& control, MouseButton button) = 0;
    // Released over control, which need not be the one the press went to.
    virtual void MouseUp(const std::string& control, MouseButton button) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Another program's window takes the activation, then the calculator gets it back.
    virtual void DeactivateAndReactivate() = 0;

    // Controls are named as in the window's description; the items of the mode group are
    // "rg[0]" and "rg[1]".
    virtual std::string Text(const std::string& control) const = 0;
    // The control that has the focus; empty when none of the window's has it.
    virtual std::string Focused() const = 0;
    // The selected part of the focused edit's text.
    virtual std::string SelectedText() const = 0;
    // The focused edit's selection and caret; none when the focus is not on an edit.
    virtual std::optional<Selection> EditSelection() const = 0;
    virtual bool Enabled(const std::string& control) const = 0;
    virtual bool Checked(const std::string& item) const = 0;
    virtual bool WindowOpen() const = 0;
    // Place and size inside the window's client area, in pixels at 96 pixels per inch.
    virtual Rect Geometry(const std::string& control) const = 0;
    // What a screen reader announces for the control.
    virtual std::string AccessibleName(const std::string& control) const = 0;

    // Whatever must never be, whatever the window shows, one line each, each reported once:
    // a handler that failed (the error box it would have shown), a warning of the toolkit, the
    // focus on a disabled or hidden control or in another window, a modal window open, the
    // calculator window not active. Empty when all is well.
    virtual std::vector<std::string> Troubles() = 0;

    // The screen's picture of the control and a margin of a few pixels around it (a focus ring
    // may stand outside the control), in a form that is the same exactly when the pixels are:
    // the pixels themselves, or an image file of a deterministic encoder. An edit's caret is
    // held shown, or left out, so that two looks at one state agree.
    virtual std::string Picture(const std::string& control) = 0;

    // Looks the cases took, by control, to compare a later look with.
    std::map<std::string, std::string> looks;
};

// A new calculator window, shown and active, as a user finds it after starting the program.
// Defined by each backend's test program.
std::unique_ptr<WindowDriver> OpenWindow();

} // namespace window_test
