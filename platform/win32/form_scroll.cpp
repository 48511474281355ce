// The window's layout at its density, and scrolling: a window made smaller than its controls'
// area scrolls them, and a control that takes the focus is scrolled into view.
#include "form_window.h"

#include "control_windows.h"
#include "dpi.h"
#include "window_plan.h"

#include <algorithm>

namespace forms::win32 {

void FormWindow::Layout() {
    extent_ = {0, 0};
    const POINT origin{-scroll_.x, -scroll_.y};
    for (const auto& [control, window] : windows_) {
        PlaceControl(*control, window, fonts_.For(control->Description().fontHeight), dpi_, origin);
        AddToExtent(window);
    }
}

void FormWindow::AddToExtent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    extent_.cx = std::max(extent_.cx, rect.right + scroll_.x);
    extent_.cy = std::max(extent_.cy, rect.bottom + scroll_.y);
}

void FormWindow::Relayout(const TControl& control) {
    PlaceControl(control, WindowOf(control), fonts_.For(control.Description().fontHeight), dpi_,
                 {-scroll_.x, -scroll_.y});
}

void FormWindow::UpdateScrollBars() {
    // Showing or hiding a bar resizes the client area, which comes back here: the bars are
    // decided at once from the area without them, and the inner call changes nothing.
    if (window_ == nullptr || fittingScrollBars_ > 0) {
        return;
    }
    ++fittingScrollBars_;
    RECT client;
    GetClientRect(window_, &client);
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    // The bars as wide as the window's own screen draws them, not the primary screen.
    const int barWidth = MetricFor(SM_CXVSCROLL, dpi_);
    const int barHeight = MetricFor(SM_CYHSCROLL, dpi_);
    const ScrollBarPlan bars =
        PlanScrollBars({extent_.cx, extent_.cy}, {client.right, client.bottom}, (style & WS_HSCROLL) != 0,
                       (style & WS_VSCROLL) != 0, {barWidth, barHeight});
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = bars.horizontalMax;
    info.nPage = static_cast<UINT>(bars.horizontalPage);
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = bars.verticalMax;
    info.nPage = static_cast<UINT>(bars.verticalPage);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    ScrollTo(scroll_.x, scroll_.y); // a grown window may need less scrolling
    --fittingScrollBars_;
}

void FormWindow::ScrollTo(int x, int y) {
    RECT client;
    GetClientRect(window_, &client);
    x = std::clamp(x, 0, std::max(0, static_cast<int>(extent_.cx - client.right)));
    y = std::clamp(y, 0, std::max(0, static_cast<int>(extent_.cy - client.bottom)));
    if (x == scroll_.x && y == scroll_.y) {
        return;
    }
    ScrollWindowEx(window_, scroll_.x - x, scroll_.y - y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scroll_ = {x, y};
    SetScrollPos(window_, SB_HORZ, x, TRUE);
    SetScrollPos(window_, SB_VERT, y, TRUE);
}

void FormWindow::OnScroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    const int line = Scaled(16, dpi_);
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    if (bar == SB_HORZ) {
        ScrollTo(position, scroll_.y);
    } else {
        ScrollTo(scroll_.x, position);
    }
}

// A fine wheel or a touchpad sends parts of a notch: they add up, and each notch scrolls as many
// lines (columns, sideways) as the user's setting says, or a page.
void FormWindow::OnWheel(int bar, int delta) {
    LONG& pending = bar == SB_VERT ? wheel_.cy : wheel_.cx;
    if ((pending < 0) != (delta < 0)) {
        pending = 0; // turned the other way: what was left of the other direction is dropped
    }
    UINT lines = 3;
    SystemParametersInfoW(bar == SB_VERT ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0, &lines, 0);
    RECT client;
    GetClientRect(window_, &client);
    const int page = bar == SB_VERT ? client.bottom : client.right;
    const int notch = lines == WHEEL_PAGESCROLL ? page : static_cast<int>(lines) * Scaled(16, dpi_);
    // Counted in pixels times WHEEL_DELTA, so that no part of a notch is lost to rounding.
    pending += delta * notch;
    const int pixels = static_cast<int>(pending / WHEEL_DELTA);
    pending -= pixels * WHEEL_DELTA;
    // The vertical wheel turned away from the user scrolls up; the horizontal one tilted right
    // scrolls right.
    if (bar == SB_VERT) {
        ScrollTo(scroll_.x, scroll_.y - pixels);
    } else {
        ScrollTo(scroll_.x + pixels, scroll_.y);
    }
}

void FormWindow::ScrollIntoView(HWND control) {
    RECT rect;
    RECT client;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    GetClientRect(window_, &client);
    // The control's far edge comes into view, its near edge first where both cannot.
    const auto shift = [](LONG nearEdge, LONG farEdge, LONG size) -> int {
        if (farEdge > size) {
            return std::min(farEdge - size, nearEdge);
        }
        return nearEdge < 0 ? nearEdge : 0;
    };
    const int dx = shift(rect.left, rect.right, client.right);
    const int dy = shift(rect.top, rect.bottom, client.bottom);
    if (dx != 0 || dy != 0) {
        ScrollTo(scroll_.x + dx, scroll_.y + dy);
    }
}

// Moved to a screen of another density (or the user changed it): the layout, fonts included,
// is made anew for it, and the window takes the place and size Windows suggests.
void FormWindow::OnDpiChanged(int dpi, const RECT& suggested) {
    const POINT scrolled{MulDiv(scroll_.x, dpi, dpi_), MulDiv(scroll_.y, dpi, dpi_)};
    dpi_ = dpi;
    ScrollTo(0, 0);
    // The controls hold the old fonts until Layout() hands them the new ones; only then are the
    // old ones freed (at the end of this scope).
    const Fonts::Made oldFonts = fonts_.SetDpi(dpi);
    Layout();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
    ScrollTo(scrolled.x, scrolled.y);
    InvalidateRect(window_, nullptr, TRUE);
}

} // namespace forms::win32
