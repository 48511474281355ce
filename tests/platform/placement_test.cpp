#include "placement.h"

#include <gtest/gtest.h>

namespace {

TEST(Placement, CentresOnTheDesktopDroppingRemaindersAndNeverGoingNegative) {
    const struct {
        const char* says;
        forms::Size desktop;
        forms::Size window;
        forms::Point expected;
    } cases[] = {
        {"one screen of 1024 x 768", {1024, 768}, {575, 340}, {224, 214}},
        {"odd differences drop their remainder", {1025, 769}, {575, 340}, {225, 214}},
        {"two screens side by side", {3840, 1080}, {575, 340}, {1632, 370}},
        {"a desktop exactly the window's size", {575, 340}, {575, 340}, {0, 0}},
        {"a desktop narrower than the window", {500, 768}, {575, 340}, {0, 214}},
        {"a desktop one pixel narrower", {574, 768}, {575, 340}, {0, 214}},
        {"a desktop smaller both ways", {320, 200}, {575, 340}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const forms::Point place = forms::CentredOnDesktop(c.desktop, c.window);
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
    }
}

} // namespace
