// The standard Windows controls that stand for the form's controls: which class and styles
// each kind takes, and where each stands at a given density.
#pragma once

#include "controls.h"
#include "win32_api.h"

#include <string>

namespace forms::win32 {

// An edit allows this much when no limit is described: Windows' default of 32,767 characters
// would cut a long paste.
constexpr LPARAM kNoTextLimit = 0x7FFFFFFE;

// An edit described as disabled shows a result: it stays a read-only window, which keeps its text
// at full contrast where a disabled edit greys it, and nothing may focus it. Every other control
// the form disables is disabled for the system, so that screen readers and automation tools
// see it unavailable.
bool ShowsResult(const TControl& control);
// Whether the control takes what the user does, and the setting of it.
bool ControlEnabled(const TControl& control, HWND window);
// A result field while it is disabled: it shows its text and takes no focus and no mouse.
bool LockedResult(const TControl& control, HWND window);
void SetControlEnabled(const TControl& control, HWND window, bool enabled);

// A window's whole text.
std::wstring WindowText(HWND window);
// The child window for control, placed as PlaceControl places it; parent is the form's window.
HWND CreateControlWindow(const TControl& control, HWND parent, HFONT font, int dpi, POINT origin);
// A label of no size holding an edit's accessible name, made just before the edit so that it
// precedes the edit in z-order: the place a screen reader takes an edit's name from.
HWND CreateNameLabel(const std::string& name, HWND parent);
// Places and sizes the control's window at the density, its text in font; origin is where the
// form's 96-dpi point (0, 0) stands in the client area (the scrolled-away part is negative).
void PlaceControl(const TControl& control, HWND window, HFONT font, int dpi, POINT origin);

// A single-line edit draws its line at the top of its client area: client, as the edit computed
// it, is narrowed to the line's height in the middle, so the text stands in the middle of a
// field taller than its font.
void CentreLine(HWND edit, RECT& client);
// Paints what CentreLine left outside the client area, above and below the line, as the edit
// paints its background.
void PaintAroundLine(HWND edit, HWND parent);
// The part of an edit's window inside its border, in screen coordinates: the line and what
// CentreLine left above and below it, all of it the field's text area.
RECT InsideBorder(HWND edit);

} // namespace forms::win32
