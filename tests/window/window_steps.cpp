/*
 * Puts a test step into words and carries it out. Describe turns a step into a phrase for a
 * report; Run performs the same step on a WindowDriver, where the input ops act on the window and
 * the others read it back and compare through GoogleTest. Steps share the window's own state and
 * the driver's looks map, which Look fills and LooksOther reads, so a Look at a control has to
 * come before a LooksOther on it. A failed ASSERT only leaves Run: a caller that means to stop a
 * case there has to ask GoogleTest for the fatal failure itself.
 */
#include "window_cases.h"

#include <gtest/gtest.h>

namespace window_test {

namespace {

// A mebibyte of text in a failure message says nothing: its length and ends do.
std::string Shown(const std::string& text) {
    // Appended piece by piece: GCC 12 sees a false overlap in "literal" + std::string (-Wrestrict).
    std::string shown = "'";
    // Counted in bytes: 80 are shown whole, while 81 become the first 20, the last 20 and "(81
    // bytes)". The limit must not drop below 19, or size() - 20 below would wrap around.
    if (text.size() <= 80) {
        return shown.append(text).append("'");
    }
    return shown.append(text, 0, 20)
        .append("...")
        .append(text, text.size() - 20)
        .append("' (")
        .append(std::to_string(text.size()))
        .append(" bytes)");
}

const char* KeyName(Keystroke key) {
    // With no default label, a compiler that checks switches over enums can point out an
    // enumerator without a case; the "?" at the end is left for values outside the enum.
    switch (key) {
    case Keystroke::Return:
        return "Enter";
    case Keystroke::ShiftReturn:
        return "Shift+Enter";
    case Keystroke::KeypadEnter:
        return "keypad Enter";
    case Keystroke::Tab:
        return "Tab";
    case Keystroke::ShiftTab:
        return "Shift+Tab";
    case Keystroke::Escape:
        return "Escape";
    case Keystroke::Backspace:
        return "Backspace";
    case Keystroke::Left:
        return "Left";
    case Keystroke::Right:
        return "Right";
    case Keystroke::Up:
        return "Up";
    case Keystroke::Down:
        return "Down";
    case Keystroke::Paste:
        return "Ctrl+V";
    case Keystroke::CtrlReturn:
        return "Ctrl+Enter";
    case Keystroke::AltReturn:
        return "Alt+Enter";
    }
    return "?";
}

const char* ButtonName(MouseButton button) {
    switch (button) {
    case MouseButton::Primary:
        return "primary";
    case MouseButton::Secondary:
        return "secondary";
    case MouseButton::Middle:
        return "middle";
    }
    return "?";
}

// Position, then size: left 24, top 72, width 481 and height 24 give "24,72 481x24".
std::string ShownRect(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

} // namespace

std::string Describe(const Step& s) {
    using Op = Step::Op;
    switch (s.op) {
    case Op::Type:
        return "type " + Shown(s.text);
    case Op::Press:
        return std::string("press ") + KeyName(s.key);
    case Op::TabTo:
        return "Tab to " + s.control;
    case Op::Click:
        return std::string(ButtonName(s.button)) + " click on " + s.control;
    case Op::MouseDown:
        return "mouse down on " + s.control;
    case Op::MouseUp:
        return "mouse up on " + s.control;
    case Op::Clipboard:
        return "put " + Shown(s.text) + " on the clipboard";
    case Op::Deactivate:
        return "another program takes the activation and gives it back";
    case Op::Text:
        return s.control + " shows " + Shown(s.text);
    case Op::Focus:
        return s.control + " has the focus";
    case Op::Selected:
        return "the focused field's selection is " + Shown(s.text);
    case Op::Enabled:
        return s.control + (s.flag ? " is enabled" : " is disabled");
    case Op::Checked:
        return s.control + (s.flag ? " is selected" : " is not selected");
    case Op::Open:
        return "the window is open";
    case Op::Geometry:
        return s.control + " stands at " + ShownRect(s.rect);
    case Op::Place:
        return s.control + " starts at " + std::to_string(s.rect.left) + "," + std::to_string(s.rect.top);
    case Op::Accessible:
        return s.control + " is announced as " + Shown(s.text);
    case Op::Look:
        return "look at " + s.control;
    case Op::LooksOther:
        return s.control + " looks otherwise than at the last look";
    }
    return "?";
}

void Run(const Step& s, WindowDriver& w) {
    using Op = Step::Op;
    switch (s.op) {
    case Op::Type:
        w.Type(s.text);
        break;
    case Op::Press:
        w.Press(s.key);
        break;
    // Presses nothing when the control already has the focus, and gives up after 30 presses so
    // that a control Tab cannot reach does not hang the test.
    case Op::TabTo:
        // The walk reaches every tab stop within one round.
        for (int i = 0; i < 30 && w.Focused() != s.control; ++i) {
            w.Press(Keystroke::Tab);
        }
        // The loop also ends when its presses run out, so the focus is checked once more; the
        // failure is fatal to this step.
        ASSERT_EQ(w.Focused(), s.control);
        break;
    // Press and release go to the same control with the step's own button. The separate MouseDown
    // and MouseUp ops use the primary button whatever s.button holds, and may name different
    // controls.
    case Op::Click:
        w.MouseDown(s.control, s.button);
        w.MouseUp(s.control, s.button);
        break;
    case Op::MouseDown:
        w.MouseDown(s.control, MouseButton::Primary);
        break;
    case Op::MouseUp:
        w.MouseUp(s.control, MouseButton::Primary);
        break;
    case Op::Clipboard:
        w.SetClipboard(s.text);
        break;
    case Op::Deactivate:
        w.DeactivateAndReactivate();
        break;
    case Op::Text: {
        const std::string actual = w.Text(s.control);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both strings in full; the
        // message carries the shortened forms instead.
        EXPECT_TRUE(actual == s.text)
            << s.control << " shows " << Shown(actual) << ", expected " << Shown(s.text);
        break;
    }
    case Op::Focus:
        EXPECT_EQ(w.Focused(), s.control);
        break;
    case Op::Selected: {
        const std::string actual = w.SelectedText();
        EXPECT_TRUE(actual == s.text) << "selection " << Shown(actual) << ", expected " << Shown(s.text);
        break;
    }
    case Op::Enabled:
        EXPECT_EQ(w.Enabled(s.control), s.flag) << s.control;
        break;
    case Op::Checked:
        EXPECT_EQ(w.Checked(s.control), s.flag) << s.control;
        break;
    case Op::Open:
        EXPECT_TRUE(w.WindowOpen());
        break;
    case Op::Geometry:
        // Compared as text, so that a failure prints both rectangles readably; GoogleTest would
        // print a Rect, which has no printer here, as raw bytes.
        EXPECT_EQ(ShownRect(w.Geometry(s.control)), ShownRect(s.rect)) << s.control;
        break;
    case Op::Place: {
        // Only the corner counts here; the width and height in s.rect are not looked at.
        const Rect r = w.Geometry(s.control);
        EXPECT_EQ(std::to_string(r.left) + "," + std::to_string(r.top),
                  std::to_string(s.rect.left) + "," + std::to_string(s.rect.top))
            << s.control;
        break;
    }
    case Op::Accessible:
        EXPECT_EQ(w.AccessibleName(s.control), s.text);
        break;
    case Op::Look:
        // A new look replaces the earlier one at the same control; looks at other controls stay.
        w.looks[s.control] = w.Picture(s.control);
        ASSERT_FALSE(w.looks[s.control].empty()) << s.control << " shows no pixels";
        break;
    case Op::LooksOther: {
        // Must come before the lookup below: operator[] would insert an empty string for a missing
        // look, and any real picture would then pass as different.
        ASSERT_TRUE(w.looks.contains(s.control)) << "no look at " << s.control << " before";
        // The new picture is not stored, so several LooksOther steps in a row all compare with the
        // same Look.
        EXPECT_TRUE(w.Picture(s.control) != w.looks[s.control])
            << s.control << " looks pixel for pixel the same";
        break;
    }
    }
}

} // namespace window_test
