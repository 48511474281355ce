/*
 * Checks the arithmetic that centres a window on the primary screen, driven by one table of screen
 * layouts. Each row goes to CentredOnPrimaryScreen with the same 575 x 340 window, and the
 * returned corner is compared one axis at a time. The rows share no state, so they can be
 * reordered or extended freely.
 */
#include "placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using forms::Screen;

TEST(Placement, CentresOnThePrimaryScreenDroppingRemaindersAndNeverLeavingIt) {
    // Each axis is the screen's origin plus half the spare room, never less than the origin. For
    // the primary on the right, 1920 + (1280 - 575) / 2 = 2272 and (1024 - 340) / 2 = 342. At a
    // width of 500 the spare room is -75, so x stays at the origin.
    const struct {
        const char* says;
        std::vector<Screen> screens;
        forms::Point expected;
    } cases[] = {
        {"one screen of 1024 x 768", {{{0, 0}, {1024, 768}, true}}, {224, 214}},
        {"odd differences drop their remainder", {{{0, 0}, {1025, 769}, true}}, {225, 214}},
        {"two screens side by side, the primary on the left",
         {{{0, 0}, {1920, 1080}, true}, {{1920, 0}, {1920, 1080}, false}},
         {672, 370}},
        {"the primary on the right",
         {{{0, 0}, {1920, 1080}, false}, {{1920, 0}, {1280, 1024}, true}},
         {2272, 342}},
        {"a smaller second screen above",
         {{{0, 0}, {1920, 1080}, true}, {{320, -768}, {1024, 768}, false}},
         {672, 370}},
        {"a second screen left of the origin",
         {{{-1280, 0}, {1280, 1024}, false}, {{0, 0}, {1920, 1080}, true}},
         {672, 370}},
        {"a primary screen with a negative origin", {{{-1280, -200}, {1280, 1024}, true}}, {-928, 142}},
        {"no screen marked primary: the first",
         {{{100, 50}, {1024, 768}, false}, {{0, 0}, {800, 600}, false}},
         {324, 264}},
        {"no screen at all", {}, {0, 0}},
        {"a screen exactly the window's size", {{{0, 0}, {575, 340}, true}}, {0, 0}},
        {"a screen narrower than the window", {{{0, 0}, {500, 768}, true}}, {0, 214}},
        {"a screen one pixel narrower", {{{0, 0}, {574, 768}, true}}, {0, 214}},
        {"a screen smaller both ways", {{{0, 0}, {320, 200}, true}}, {0, 0}},
        {"a narrow primary right of another keeps the window on itself",
         {{{0, 0}, {1024, 768}, false}, {{1024, 0}, {500, 768}, true}},
         {1024, 214}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, as the line number is the same for all of them.
        SCOPED_TRACE(c.says);
        const forms::Point place = forms::CentredOnPrimaryScreen(c.screens, {575, 340});
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
    }
}

} // namespace
