// The window's state on the desktop: the start request, scrolling when it is made smaller than
// its controls, and the layout at another density.
#include "window_fixture.h"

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
    // Restored from the task bar, it becomes active and starts as any window does.
    SendMessageW(backend->ApplicationHandle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    driver->Pump();
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_EQ(driver->Focused(), "epod");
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
