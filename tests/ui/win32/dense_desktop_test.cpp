// The window as it is made on a desktop at 150 % (144 dpi) from the start: the 96-dpi layout and
// its fonts scaled, and the scaled window centred. ctest runs these alone, in a Wine prefix of
// their own whose desktop is at 144 dpi; the other tests run at 96.
#include "dpi.h"
#include "window_fixture.h"

using DenseDesktop = CalculatorWindow;

TEST_F(DenseDesktop, TheWindowIsMadeToScaleAndCentred) {
    Show();
    ASSERT_EQ(forms::win32::DpiOf(Window()), 144) << "the desktop is not at 144 dpi; see POZMOD_WINE_DPI";
    // 575 x 340 at 150 % is 863 x 510; the 1024 x 768 desktop is 683 x 512 in the layout's
    // units, so the window stands at (54, 86) there, (81, 129) in pixels.
    RECT outer;
    GetWindowRect(Window(), &outer);
    EXPECT_EQ(outer.left, 81);
    EXPECT_EQ(outer.top, 129);
    EXPECT_EQ(outer.right - outer.left, 863);
    EXPECT_EQ(outer.bottom - outer.top, 510);
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    ExpectLaidOutAt150Percent();
    driver->Type("ab");
    EXPECT_EQ(driver->Text("epod"), "ab");
}
