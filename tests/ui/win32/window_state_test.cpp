// The window's state on the desktop: the start request, scrolling when it is made smaller than
// its controls (the wheel included), and the layout at another density.
#include "window_fixture.h"

#include <algorithm>
#include <vector>

TEST_F(CalculatorWindow, StartedMaximisedTheWindowOpensMaximisedWithoutAMaximiseButton) {
    Show(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(Window()));
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_EQ(driver->Focused(), "epod");
}

TEST_F(CalculatorWindow, StartedMinimisedWithoutActivationTheWindowWaitsInTheTaskBar) {
    HWND previous = GetActiveWindow();
    Show(SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(IsIconic(backend->ApplicationHandle()));
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_NE(GetActiveWindow(), Window());
    EXPECT_EQ(GetActiveWindow(), previous);
    EXPECT_EQ(driver->Focused(), "");
    EXPECT_TRUE(driver->Enabled("ebk")); // as described, until the mode set-up has run
    // Restored from the task bar, it becomes active and starts as any window does: the mode
    // set-up runs on this first activation.
    SendMessageW(backend->ApplicationHandle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    driver->Pump();
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_EQ(driver->Focused(), "epod");
    EXPECT_FALSE(driver->Enabled("ebk"));
    EXPECT_TRUE(driver->Enabled("epod"));
}

TEST_F(CalculatorWindow, StartedWithoutActivationTheWindowShowsAndLeavesTheActivationAlone) {
    HWND previous = GetActiveWindow();
    Show(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_FALSE(IsIconic(Window()));
    EXPECT_EQ(GetActiveWindow(), previous);
    EXPECT_NE(GetActiveWindow(), Window());
}

TEST_F(CalculatorWindow, ASmallWindowScrollsAFocusedControlIntoView) {
    Show();
    SetWindowPos(Window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    driver->Pump();
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    EXPECT_NE(style & WS_HSCROLL, 0);
    EXPECT_NE(style & WS_VSCROLL, 0);
    RECT client;
    GetClientRect(Window(), &client);

    ChooseClassifiers();
    for (const char* name : {"efun", "btnIzracunaj", "ebk"}) {
        SCOPED_TRACE(name);
        form->FindControl(name)->SetFocus();
        driver->Pump();
        ASSERT_EQ(driver->Focused(), name);
        const RECT rect = ClientRectOf(name);
        EXPECT_GE(rect.left, 0);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.right, client.right);
        EXPECT_LE(rect.bottom, client.bottom);
    }
    form->efun->SetFocus();
    driver->Pump();
    // Made large again, the window needs no scrolling: every control is back at its place.
    SetWindowPos(Window(), nullptr, 0, 0, 575, 340, SWP_NOMOVE | SWP_NOZORDER);
    driver->Pump();
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    const RECT efun = ClientRectOf("efun");
    EXPECT_EQ(efun.left, 416);
    EXPECT_EQ(efun.top, 152);
}

// The bars appear exactly when the controls do not fit: a window whose client area is just as
// large as the controls' area has none, a pixel less in one direction brings that bar, and a
// bar takes room from the other direction.
TEST_F(CalculatorWindow, ScrollBarsAppearExactlyWhenTheControlsDoNotFit) {
    Show();
    RECT area{0, 0, 0, 0}; // the controls' area, from the controls as they stand
    for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
        area.right = std::max(area.right, rect.right);
        area.bottom = std::max(area.bottom, rect.bottom);
    }
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    ASSERT_EQ(bar, GetSystemMetrics(SM_CYHSCROLL)); // the cases below assume square corners
    const struct {
        int wider, taller;
        bool horizontal, vertical;
    } cases[] = {
        {0, 0, false, false},   {40, 40, false, false}, {0, -1, true, true},       {-1, 0, true, true},
        {bar, -1, false, true}, {-1, bar, true, false}, {bar - 1, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "client area " << c.wider << ", " << c.taller << " px beyond the controls");
        RECT frame{0, 0, area.right + c.wider, area.bottom + c.taller};
        AdjustWindowRectEx(&frame, GetWindowLongPtrW(Window(), GWL_STYLE) & ~(WS_HSCROLL | WS_VSCROLL), FALSE,
                           GetWindowLongPtrW(Window(), GWL_EXSTYLE));
        SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        driver->Pump();
        const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
        EXPECT_EQ((style & WS_HSCROLL) != 0, c.horizontal);
        EXPECT_EQ((style & WS_VSCROLL) != 0, c.vertical);
    }
}

namespace {

// What each control saw as its font was replaced: whether the font it held was still alive.
int fontsReplaced = 0;
int fontsReplacedAfterTheirEnd = 0;

LRESULT CALLBACK WatchFonts(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_SETFONT) {
        const auto held = reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0));
        if (held != nullptr && held != reinterpret_cast<HGDIOBJ>(wParam)) {
            ++fontsReplaced;
            fontsReplacedAfterTheirEnd += GetObjectType(held) == 0 ? 1 : 0;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

// A control never holds a font that no longer exists: the new fonts are handed over first, and
// only then are the old ones freed (and they are freed).
TEST_F(CalculatorWindow, AtANewDensityTheOldFontsAreFreedOnlyOnceReplaced) {
    Show();
    std::vector<HGDIOBJ> old;
    for (const char* name : {"epod", "btnIzracunaj", "Label2", "rg"}) {
        HWND window = driver->Window(name);
        old.push_back(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        SetWindowSubclass(window, &WatchFonts, 1, 0);
    }
    fontsReplaced = fontsReplacedAfterTheirEnd = 0;
    const RECT suggested{0, 0, 862, 510};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    driver->Pump();
    EXPECT_EQ(fontsReplaced, 4);
    EXPECT_EQ(fontsReplacedAfterTheirEnd, 0);
    for (HGDIOBJ font : old) {
        EXPECT_EQ(GetObjectType(font), 0u) << "an old font was never freed";
    }
    for (const char* name : {"epod", "btnIzracunaj", "Label2", "rg"}) {
        RemoveWindowSubclass(driver->Window(name), &WatchFonts, 1);
    }
}

TEST_F(CalculatorWindow, TheWindowIsLaidOutAnewAtANewDensity) {
    Show();
    RECT outer;
    GetWindowRect(Window(), &outer);
    // 150 %, the window as Windows would suggest it (and as it fits the test's desktop).
    const RECT suggested{0, 0, 862, 510};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    driver->Pump();
    GetWindowRect(Window(), &outer);
    EXPECT_EQ(outer.right - outer.left, 862);
    EXPECT_EQ(outer.bottom - outer.top, 510);
    ExpectLaidOutAt150Percent();
    // Typing works as before with the new fonts.
    driver->Type("ab");
    EXPECT_EQ(driver->Text("epod"), "ab");
}

// The user's setting says how far a notch scrolls; a fine wheel's parts of a notch add up to
// whole notches, and the horizontal wheel scrolls sideways.
TEST_F(CalculatorWindow, TheWheelScrollsAsTheSettingSaysAndPartsOfANotchAddUp) {
    UINT savedLines = 3;
    UINT savedChars = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &savedLines, 0);
    SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &savedChars, 0);
    Show();
    SetWindowPos(Window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    driver->Pump();
    // As Windows delivers a wheel's turn: to the focused control, which hands it to its parent.
    const auto wheel = [&](UINT message, int delta) {
        RECT rect;
        GetWindowRect(driver->Window("epod"), &rect);
        SendMessageW(GetFocus(), message, MAKEWPARAM(0, static_cast<WORD>(delta)),
                     MAKELPARAM(rect.left + 4, rect.top + 4));
        driver->Pump();
    };
    const forms::win32::FormWindow& window = backend->FormWindowOf(*form);
    const struct {
        const char* what;
        UINT lines; // lines (columns sideways) per notch
        UINT message;
        std::vector<int> deltas;
        POINT scrolled; // from where the row starts, in pixels; a line is 16
    } rows[] = {
        {"three thirds of a notch down, one line a notch", 1, WM_MOUSEWHEEL, {-40, -40, -40}, {0, 16}},
        {"a notch down, three lines a notch", 3, WM_MOUSEWHEEL, {-120}, {0, 48}},
        {"a notch up, two lines a notch", 2, WM_MOUSEWHEEL, {120}, {0, -32}},
        {"no scrolling when the setting says none", 0, WM_MOUSEWHEEL, {-120}, {0, 0}},
        {"half a notch right twice, two columns a notch", 2, WM_MOUSEHWHEEL, {60, 60}, {32, 0}},
        {"a notch left, one column a notch", 1, WM_MOUSEHWHEEL, {-120}, {-16, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SystemParametersInfoW(row.message == WM_MOUSEWHEEL ? SPI_SETWHEELSCROLLLINES
                                                           : SPI_SETWHEELSCROLLCHARS,
                              row.lines, nullptr, 0);
        const POINT before = window.ScrollPosition();
        for (const int delta : row.deltas) {
            wheel(row.message, delta);
        }
        const POINT after = window.ScrollPosition();
        EXPECT_EQ(after.x - before.x, row.scrolled.x);
        EXPECT_EQ(after.y - before.y, row.scrolled.y);
    }
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, savedLines, nullptr, 0);
    SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, savedChars, nullptr, 0);
}
