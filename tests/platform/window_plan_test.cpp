// Where the Win32 backend puts its windows and which scroll bars it shows, checked without
// Windows: the plan is plain C++.
#include "form_fixture.h"
#include "win32/window_plan.h"

#include <gtest/gtest.h>

namespace {

using forms::ControlDescription;
using forms::ControlKind;
using forms::win32::PlanRect;
using forms::win32::PlanSize;
using forms::win32::ScrollBarPlan;

// The numbers are chosen to expose mistakes: odd lengths fall on halves at 144 dpi, and the label
// and static text are described as 1 x 1, so a plan that used their described size instead of the
// measured text would fail.
forms::FormDescription PlanForm() {
    using enum ControlKind;
    forms::FormDescription f;
    f.className = "TPLANFORM";
    f.controls = {
        {.name = "edit", .kind = Edit, .left = 25, .top = 31, .width = 25, .height = 21, .tabOrder = 0},
        {.name = "button", .kind = Button, .left = 5, .top = 7, .width = 75, .height = 25, .tabOrder = 1},
        {.name = "label", .kind = Label, .left = 12, .top = 8, .width = 1, .height = 1},
        {.name = "static", .kind = StaticText, .left = 12, .top = 40, .width = 1, .height = 1, .tabOrder = 2},
        {.name = "group",
         .kind = RadioGroup,
         .left = 10,
         .top = 20,
         .width = 100,
         .height = 78,
         .items = {"A", "B", "C"},
         .itemIndex = 0,
         .tabOrder = 3},
        {.name = "narrowGroup",
         .kind = RadioGroup,
         .left = 150,
         .top = 20,
         .width = 40,
         .height = 50,
         .items = {"A"},
         .tabOrder = 4},
    };
    return f;
}

// At 144 dpi 25 becomes 37.5 and then 38, and -3 becomes -4.5 and then -5. At 120 dpi 5 gives
// 6.25, which is no half and goes to the nearer 6.
TEST(WindowPlan, ScalesAsWindowsRoundsHalvesAwayFromZero) {
    const struct {
        int length, dpi, expected;
    } cases[] = {
        {25, 96, 25}, {25, 144, 38}, {1, 144, 2},   {5, 120, 6},
        {2, 120, 3},  {-3, 144, -5}, {-5, 120, -6}, {0, 192, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::win32::Scaled(c.length, c.dpi), c.expected) << c.length << " at " << c.dpi;
    }
}

// Position and size are scaled separately and then added: the edit at 144 dpi starts at 38 and is
// 38 wide, so it ends at 76, although its described right edge of 50 would scale to 75.
TEST(WindowPlan, PlacesEachKindOfControlFromItsDescriptionDensityAndTextSize) {
    FormFixture fixture(PlanForm());
    const struct {
        const char* says;
        const char* name;
        // Already in pixels at the row's density, so it is not scaled again. The static text's
        // margin is: 37 + 2 * 3 = 43 wide at 144 dpi, from 18 to 61.
        PlanSize text;
        int dpi;
        // Added after scaling, in pixels: the label's left edge is 12 * 1.5 + 3 = 21.
        forms::win32::PlanPoint origin;
        // A group needs its caption plus 15 and keeps its right edge when it grows. With a caption
        // of 26 the narrow one needs 41, so its left edge moves from 150 to 149; at 144 dpi 60 +
        // 23 = 83 puts it at 285 - 83 = 202. Items start 8 in from the left and 15 down, and end 4
        // before the right edge. At 144 dpi these are 12, 23 and 6, so the second item's top is 30
        // + 23 + 30 = 83.
        PlanRect expected;
    } cases[] = {
        {"an edit where it is described", "edit", {300, 40}, 96, {0, 0}, {25, 31, 50, 52}},
        {"an edit scaled, rounding up from a half", "edit", {300, 40}, 144, {0, 0}, {38, 47, 76, 79}},
        {"scrolled away: the origin moves it", "edit", {0, 0}, 96, {-10, -20}, {15, 11, 40, 32}},
        {"a button keeps its size whatever its text", "button", {300, 40}, 96, {0, 0}, {5, 7, 80, 32}},
        {"a label takes its text's size", "label", {37, 15}, 96, {0, 0}, {12, 8, 49, 23}},
        {"a label's text is measured at the density", "label", {55, 22}, 144, {3, 4}, {21, 16, 76, 38}},
        {"a static text keeps a margin of 2 each side", "static", {37, 15}, 96, {0, 0}, {12, 40, 53, 59}},
        {"its margin scales", "static", {37, 15}, 144, {0, 0}, {18, 60, 61, 81}},
        {"a group wide enough for its caption", "group", {85, 15}, 96, {0, 0}, {10, 20, 110, 98}},
        {"a group whose caption just fits", "narrowGroup", {25, 15}, 96, {0, 0}, {150, 20, 190, 70}},
        {"a group too narrow grows to the left", "narrowGroup", {26, 15}, 96, {0, 0}, {149, 20, 190, 70}},
        {"and more so at a higher density", "narrowGroup", {60, 22}, 144, {0, 0}, {202, 30, 285, 105}},
        {"the first item below the group's caption", "group[0]", {0, 0}, 96, {0, 0}, {18, 35, 106, 55}},
        {"the items share the group's inside", "group[2]", {0, 0}, 96, {0, 0}, {18, 75, 106, 95}},
        {"an item scaled", "group[1]", {0, 0}, 144, {0, 0}, {27, 83, 159, 113}},
    };
    for (const auto& c : cases) {
        const forms::TControl& control = fixture.Control(c.name);
        const PlanRect rect = forms::win32::ControlRect(control, c.text, c.dpi, c.origin);
        EXPECT_EQ(rect, c.expected) << c.says << ": " << rect.left << "," << rect.top << " " << rect.right
                                    << "," << rect.bottom;
    }
}

// A radio group counts because its caption can widen it. For the other kinds the measured size has
// no effect, which the edit and button rows above show by passing 300 x 40.
TEST(WindowPlan, MeasuresTextOnlyForTheKindsSizedByIt) {
    EXPECT_TRUE(forms::win32::SizedByText(ControlKind::Label));
    EXPECT_TRUE(forms::win32::SizedByText(ControlKind::StaticText));
    EXPECT_TRUE(forms::win32::SizedByText(ControlKind::RadioGroup));
    EXPECT_FALSE(forms::win32::SizedByText(ControlKind::Edit));
    EXPECT_FALSE(forms::win32::SizedByText(ControlKind::Button));
    EXPECT_FALSE(forms::win32::SizedByText(ControlKind::RadioItem));
}

TEST(WindowPlan, ShowsAScrollBarOnlyWhereTheControlsReachPastTheWindow) {
    // The vertical bar takes 17 from the width, the horizontal one 15 from the height.
    constexpr PlanSize bar{17, 15};
    const struct {
        const char* says;
        // The client size leaves out bars already shown, so their room is added back before
        // deciding: 183 x 185 with both bars is a whole area of 200 x 200, and controls of 200 x
        // 200 then need none.
        PlanSize extent, client;
        bool horizontalShown, verticalShown;
        // After the two flags come maximum and page, first horizontal, then vertical. The maximum
        // is the last pixel, extent - 1, hence -1 without controls. One bar can bring the other:
        // an extent of 201 x 186 needs the horizontal bar, which leaves 185 of the height, one too
        // few. Pages stop at 0 where a bar is thicker than the window.
        ScrollBarPlan expected;
    } cases[] = {
        {"all fits", {100, 100}, {200, 200}, false, false, {false, false, 99, 200, 99, 200}},
        {"fits exactly", {200, 200}, {200, 200}, false, false, {false, false, 199, 200, 199, 200}},
        {"too wide: a horizontal bar, which leaves the height room",
         {201, 185},
         {200, 200},
         false,
         false,
         {true, false, 200, 200, 184, 185}},
        {"too wide, and the horizontal bar hides the bottom",
         {201, 186},
         {200, 200},
         false,
         false,
         {true, true, 200, 183, 185, 185}},
        {"too high: a vertical bar, which leaves the width room",
         {183, 201},
         {200, 200},
         false,
         false,
         {false, true, 182, 183, 200, 200}},
        {"too high, and the vertical bar hides the right edge",
         {184, 201},
         {200, 200},
         false,
         false,
         {true, true, 183, 183, 200, 185}},
        {"bars shown now are no longer needed in the whole area",
         {200, 200},
         {183, 185},
         true,
         true,
         {false, false, 199, 200, 199, 200}},
        {"a vertical bar shown stays for what is still too high",
         {150, 300},
         {183, 200},
         false,
         true,
         {false, true, 149, 183, 299, 200}},
        {"no controls at all", {0, 0}, {10, 10}, false, false, {false, false, -1, 10, -1, 10}},
        {"a window smaller than the bars keeps no negative page",
         {50, 50},
         {10, 10},
         false,
         false,
         {true, true, 49, 0, 49, 0}},
    };
    for (const auto& c : cases) {
        const ScrollBarPlan plan =
            forms::win32::PlanScrollBars(c.extent, c.client, c.horizontalShown, c.verticalShown, bar);
        EXPECT_EQ(plan, c.expected) << c.says << ": " << plan.horizontal << plan.vertical << " "
                                    << plan.horizontalMax << "/" << plan.horizontalPage << " "
                                    << plan.verticalMax << "/" << plan.verticalPage;
    }
}

} // namespace
