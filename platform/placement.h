// Where a form opens on the desktop.
#pragma once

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

// The outer top-left corner of a window of the given outer size centred on a desktop of the
// given size: each half rounded towards zero, a negative result becoming 0 (so a window
// wider than the desktop keeps its left edge, and its title bar, on screen).
Point CentredOnDesktop(Size desktop, Size window);

} // namespace forms
