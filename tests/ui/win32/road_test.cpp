// The calculator's own road through the real Win32 window: typing, Enter, Enter.
#include "window_fixture.h"

TEST_F(CalculatorWindow, OrdinaryEntryGivesTheReferenceAndSelectsTheEntryForTheNext) {
    Show();
    ASSERT_EQ(driver->Focused(), "epod");
    driver->Type("ab-12 c");
    // This Enter only moves the focus to the button; the next one presses it.
    driver->Key(VK_RETURN);
    EXPECT_EQ(driver->Focused(), "btnIzracunaj");
    driver->Key(VK_RETURN);
    EXPECT_EQ(driver->Text("epod"), "AB12C");
    // With A=10, B=11, C=12 the entry reads 10111212; times 100 it leaves 87 modulo 97, and 98 -
    // 87 = 11.
    EXPECT_EQ(driver->Text("epb"), "11AB12C");
    EXPECT_EQ(driver->Focused(), "epod");
    EXPECT_EQ(driver->Selection("epod"), "0-5");
}

TEST_F(CalculatorWindow, ClassifierEntriesEachFollowedByEnterGiveTheTwentyDigits) {
    Show();
    ChooseClassifiers();
    ASSERT_EQ(driver->Focused(), "ebk");
    for (const char* code : {"1", "4231", "1", "1", "1"}) {
        driver->Type(code);
        driver->Key(VK_RETURN);
    }
    EXPECT_EQ(driver->Focused(), "btnIzracunaj");
    driver->Key(VK_RETURN);
    // The check digits 69, then 00001, 423100 and 0101001 from the last three entries.
    EXPECT_EQ(driver->Text("epb"), "69000014231000101001");
    EXPECT_EQ(driver->Text("ebk"), "00001");
    // Zeros fill this field on the right, but ebk on the left.
    EXPECT_EQ(driver->Text("eek"), "423100");
    EXPECT_EQ(driver->Focused(), "ebk");
}
