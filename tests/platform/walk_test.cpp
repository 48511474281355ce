// The next-control walk: tab order, each control followed by the controls inside it, skipping
// what is no tab stop or cannot take the focus, wrapping, the starting control tested last.
#include "form_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row is one FindNext call on a form of its own, after the row's controls have been disabled
// or hidden and the radio selection set.
struct WalkCase {
    const char* says;
    const char* start; // "" for no active control
    bool forward;
    // These come on top of disabledEdit, which the fixture already starts disabled. Naming "group"
    // is enough to take its items off the walk too.
    std::vector<const char*> disabled;
    std::vector<const char*> hidden;
    // Applied in every row, so it must be given even where the row is not about the radio group;
    // -1 selects no item.
    int itemIndex;
    const char* expected; // "" for: the focus stays
};

// The rows rely on the fixture's order: first, disabledEdit, static, button, group, group[0],
// group[1], limited, last. From "button" with itemIndex 1, the walk passes the group itself and
// the unselected group[0] and stops at group[1]. Backwards from "limited" with itemIndex 0, it
// passes group[1] and stops at group[0].
const WalkCase kWalks[] = {
    {"skips a disabled edit and a static text", "first", true, {}, {}, 0, "button"},
    {"reaches the selected radio item, not the group", "button", true, {}, {}, 0, "group[0]"},
    {"reaches only the selected item when it is the second", "button", true, {}, {}, 1, "group[1]"},
    {"passes over the unselected item", "group[0]", true, {}, {}, 0, "limited"},
    {"goes from the selected second item on", "group[1]", true, {}, {}, 1, "limited"},
    {"reaches no item while none is selected", "button", true, {}, {}, -1, "limited"},
    {"skips the items of a disabled group", "button", true, {"group"}, {}, 0, "limited"},
    {"skips the items of a hidden group", "button", true, {}, {"group"}, 0, "limited"},
    {"skips a hidden edit", "limited", true, {}, {"last"}, 0, "first"},
    {"wraps from the last entry to the first", "last", true, {}, {}, 0, "first"},
    {"walks backwards", "limited", false, {}, {}, 0, "group[0]"},
    {"wraps backwards from the first entry to the last", "first", false, {}, {}, 0, "last"},
    {"begins with the first entry when none is active", "", true, {}, {}, 0, "first"},
    {"begins with the last entry backwards when none is active", "", false, {}, {}, 0, "last"},
    {"begins past a disabled first entry", "", true, {"first"}, {}, 0, "button"},
    {"starts from a static text like any control", "static", true, {}, {}, 0, "button"},
    {"treats a label, which has no window, as no start", "label", true, {}, {}, 0, "first"},
    {"tests the starting control last",
     "button",
     true,
     {"first", "group", "limited", "last"},
     {},
     0,
     "button"},
    {"stays when no control qualifies",
     "button",
     true,
     {"first", "button", "group", "limited", "last"},
     {},
     0,
     ""},
};

TEST(FocusWalk, FindsTheNextTabStopThatCanTakeTheFocus) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.says);
        // Built anew for each row, so that controls disabled or hidden by one row do not stay so
        // in the next.
        FormFixture f;
        for (const char* name : c.disabled) {
            f.Control(name).SetEnabled(false);
        }
        for (const char* name : c.hidden) {
            f.Control(name).SetVisible(false);
        }
        // A cast to a reference throws std::bad_cast if "group" is some other kind of control, so
        // the row cannot go on with a null pointer.
        dynamic_cast<forms::TRadioGroup&>(f.Control("group")).SetItemIndex(c.itemIndex);
        // An empty name becomes a null start, which is different from the "label" row: there a
        // real control is passed and the walk still begins at the first entry.
        forms::TControl* start = *c.start == '\0' ? nullptr : &f.Control(c.start);
        const forms::TControl* next = f.form->FindNext(start, c.forward);
        // A null result is turned into the empty name, which is how a row says that no control
        // qualifies.
        EXPECT_EQ(next == nullptr ? "" : next->Name(), c.expected);
    }
}

// Without the SetEnabled call the same walk from "first" ends at "button", as the first row of the
// table shows.
TEST(FocusWalk, EnablingAnEditPutsItOnTheWalk) {
    FormFixture f;
    f.Control("disabledEdit").SetEnabled(true);
    EXPECT_EQ(f.form->FindNext(&f.Control("first"), true)->Name(), "disabledEdit");
}

// The list also holds what the walk skips: the disabled edit, the static text, the group and its
// unselected item. Leaving those out is up to the walk, not the list.
TEST(FocusWalk, TabOrderListPutsTheItemsRightAfterTheirGroup) {
    FormFixture f;
    std::string names;
    for (const forms::TControl* c : f.form->TabOrderList()) {
        names += c->Name() + " ";
    }
    EXPECT_EQ(names, "first disabledEdit static button group group[0] group[1] limited last ");
}

// Controls of the same tab order keep the order of the description among themselves, for the
// list and for the walk.
TEST(FocusWalk, ControlsOfTheSameTabOrderKeepTheOrderOfTheDescription) {
    // The orders are changed before the fixture is built from this description, since the form
    // takes them from there.
    forms::FormDescription description = TestFormDescription(); // last, first, button, static, ...
    for (forms::ControlDescription& c : description.controls) {
        if (c.name == "last" || c.name == "first") {
            c.tabOrder = 0;
        } else if (c.name == "button" || c.name == "static" || c.name == "limited") {
            // "limited" now shares its order with two controls that stood before the group, so it
            // moves ahead of the group and its items.
            c.tabOrder = 3;
        }
    }
    FormFixture f(description);
    std::string names;
    for (const forms::TControl* c : f.form->TabOrderList()) {
        names += c->Name() + " ";
    }
    EXPECT_EQ(names, "last first disabledEdit button static limited group group[0] group[1] ");

    // No control is active yet, so the first Tab lands on the first entry, "last". Each further
    // Tab starts from the control reached before it, and five presses visit the five stops once.
    std::string walked;
    for (int i = 0; i < 5; ++i) {
        f.form->KeyDown(forms::Key::Tab, forms::ssNone);
        walked += f.Active() + " ";
    }
    EXPECT_EQ(walked, "last first button limited group[0] ");
}

TEST(FocusWalk, SelectNextFocusesTheTargetWithItsTextSelected) {
    FormFixture f;
    f.StartAt("group[0]");
    f.form->SelectNext(true);
    EXPECT_EQ(f.Active(), "limited");
    // Comparing the whole vector also proves that the move made exactly one request.
    EXPECT_EQ(f.backend->focusRequests, std::vector<std::string>{"limited selected"});
}

TEST(FocusWalk, SelectNextLeavesTheFocusWhereItIsWhenNothingQualifies) {
    FormFixture f;
    f.StartAt("first");
    // The active control is disabled as well; otherwise the walk, which tests its start last,
    // would find "first" again. Disabling it does not take the focus away from it.
    for (const char* name : {"first", "button", "group", "limited", "last"}) {
        f.Control(name).SetEnabled(false);
    }
    f.form->SelectNext(true);
    EXPECT_EQ(f.Active(), "first");
    EXPECT_TRUE(f.backend->focusRequests.empty());
    EXPECT_EQ(f.Events(), "");
}

} // namespace
