// The calculator window's behaviour as one table: each case is a user's road through a new
// window, its actions and what the window must show along the way. Every backend runs the
// same table through its own driver.
#pragma once

#include "window_driver.h"

#include <string>
#include <vector>

namespace window_test {

struct Step {
    enum class Op {
        // What the user does.
        Type,
        Press,
        TabTo, // Tab until the control has the focus
        Click, // press and release over the control
        MouseDown,
        MouseUp,
        Clipboard,
        Deactivate,
        // What the window must show.
        Text,
        Focus,
        Selected,
        Enabled,
        Checked,
        Open,
        Geometry,
        Place, // only the top-left corner: the control sizes itself to its text
        Accessible,
        Look,       // remember how the control looks now
        LooksOther, // the control looks otherwise than when it was last looked at
    };
    Op op = Op::Type;
    std::string control{};
    std::string text{};
    Keystroke key = Keystroke::Return;
    MouseButton button = MouseButton::Primary;
    bool flag = true;
    Rect rect{};
};

struct Case {
    std::string name; // a sentence; unique
    std::vector<Step> steps;
};

const std::vector<Case>& WindowCases();

// Carries out one step; a check that fails is reported as a test failure.
void Run(const Step& step, WindowDriver& window);

// Says what a step does, for the trace of a failure.
std::string Describe(const Step& step);

} // namespace window_test
