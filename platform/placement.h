// Where a form opens on the desktop.
#pragma once

#include <span>

namespace forms {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// One monitor, in desktop coordinates (the primary one need not stand at the origin).
struct Screen {
    Point origin;
    Size size;
    bool primary = false;
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The outer top-left corner of a window of the given outer size centred on the primary screen,
// so that it never opens across the seam of two monitors: each half rounded towards zero, a
// negative half becoming 0 (so a window wider than the screen keeps its left edge, and its
// title bar, on that screen). With no screen marked primary the first one counts; with none
// at all, the origin.
Point CentredOnPrimaryScreen(std::span<const Screen> screens, Size window);

} // namespace forms
