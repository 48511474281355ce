// Where the Win32 backend's windows stand and which scroll bars the form's window shows,
// decided in plain C++ from the description, the density and the text sizes Windows measured.
// It includes nothing of Windows, so the decisions are checked natively; control_windows.cpp
// and form_scroll.cpp measure, then apply them.
#pragma once

#include "controls.h"

namespace forms::win32 {

// The layout is described at 96 pixels per inch; on a screen of another density each length is
// scaled, fonts included, so the window keeps its proportions and stays sharp.
constexpr int kDesignDpi = 96;

// A length of the 96-dpi layout at the density, rounded as Windows' MulDiv rounds: to the
// nearest pixel, halves away from zero.
int Scaled(int length, int dpi);

struct PlanPoint {
    int x = 0;
    int y = 0;
};
struct PlanSize {
    int cx = 0;
    int cy = 0;
};
struct PlanRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PlanRect&) const = default;
};

// Whether the control's rectangle depends on its text's size in its font: labels and static
// texts size themselves to it, a group grows to show its caption.
bool SizedByText(ControlKind kind);

// Where the control's window stands at the density, in client-area pixels, with text of
// textSize (as the control's font draws it on one line; read only where SizedByText) and the
// form's 96-dpi point (0, 0) at origin (the scrolled-away part is negative).
PlanRect ControlRect(const TControl& control, PlanSize textSize, int dpi, PlanPoint origin);

// The scroll bars of the form's window and the range and page each is given.
struct ScrollBarPlan {
    bool horizontal = false;
    bool vertical = false;
    int horizontalMax = 0; // the ranges run from 0
    int horizontalPage = 0;
    int verticalMax = 0;
    int verticalPage = 0;
    bool operator==(const ScrollBarPlan&) const = default;
};

// The bars for controls reaching to extent, in a client area of client that has the bars that
// are shown now (horizontalShown, verticalShown) taken off it, with bars of bar's thickness
// (the vertical one bar.cx wide, the horizontal one bar.cy high).
ScrollBarPlan PlanScrollBars(PlanSize extent, PlanSize client, bool horizontalShown, bool verticalShown,
                             PlanSize bar);

} // namespace forms::win32
