// What windows and GDI draw, read back pixel by pixel: for checks of what the user sees that
// take nothing from the code under test.
#pragma once

#include "win32_api.h"

#include <functional>
#include <string>
#include <vector>

struct Picture {
    LONG width = 0;
    LONG height = 0;
    std::vector<COLORREF> pixels; // row by row, from the top

    COLORREF At(LONG x, LONG y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // The colour most pixels have: the background, where something is drawn on one.
    COLORREF MostFrequent() const;
    // The smallest rectangle holding every pixel whose colour is ink; empty when there is none.
    RECT Bounds(const std::function<bool(COLORREF)>& ink) const;
};

// The window's client area as the window paints it, its background included, on the button face
// the calculator's window wears: that shows through what a control leaves unpainted (the inside
// of a group box).
Picture ClientPicture(HWND window);
// The text as GDI draws it, in black on white, in a box of the size, placed by DrawText's format.
Picture TextPicture(const std::wstring& text, HFONT font, SIZE box, UINT format);
