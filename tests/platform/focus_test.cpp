// Focus moves: the exit event, the text selected on entry, the refusal to focus what cannot
// take the focus, the mouse press, and the first activation.
#include "focus_keeper.h"
#include "form_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using forms::Key;
constexpr forms::MouseButton kPrimary = forms::MouseButton::Primary;

// One focus move and what it must leave behind. events is compared with the form's logged handlers
// in the exit test, but with the single focus request the backend received in the auto-select
// test.
struct MoveCase {
    const char* says;
    const char* from;
    std::function<void(FormFixture&)> move;
    const char* to;
    const char* events;
};

// The expected neighbours follow the fixture's tab order: first 0, disabledEdit 1, static 2,
// button 3, group 4, limited 5, last 6. From limited, Tab therefore reaches last, and Shift+Tab
// reaches the group at its selected item, group[0].
TEST(ExitEvent, RunsInsideEveryMoveFromTheEditToAnotherControl) {
    const MoveCase cases[] = {
        {"Tab", "limited", [](FormFixture& f) { f.form->KeyDown(Key::Tab, forms::ssNone); }, "last",
         "limitedExit"},
        {"Shift+Tab", "limited", [](FormFixture& f) { f.form->KeyDown(Key::Tab, forms::ssShift); },
         "group[0]", "limitedExit"},
        {"the next-control move", "limited", [](FormFixture& f) { f.form->SelectNext(true); }, "last",
         "limitedExit"},
        {"the program's SetFocus", "limited", [](FormFixture& f) { f.Control("first").SetFocus(); }, "first",
         "limitedExit"},
        {"a mouse press on the button", "limited",
         [](FormFixture& f) { f.form->MousePressed(f.Control("button"), kPrimary); }, "button",
         "limitedExit"},
        {"a mouse press on a radio item", "limited",
         [](FormFixture& f) { f.form->MousePressed(f.Control("group[1]"), kPrimary); }, "group[1]",
         "limitedExit"},
        {"a mouse press into another edit", "first",
         [](FormFixture& f) { f.form->MousePressed(f.Control("last"), kPrimary); }, "last", "firstExit"},
        {"the toolkit moving the focus itself", "first",
         [](FormFixture& f) { f.backend->MoveFocusItself(f.Control("button")); }, "button", "firstExit"},
        {"leaving a button runs no exit", "button", [](FormFixture& f) { f.Control("first").SetFocus(); },
         "first", ""},
        {"setting the focus where it is runs no exit", "first",
         [](FormFixture& f) { f.Control("first").SetFocus(); }, "first", ""},
        {"a mouse press on a static text moves nothing", "first",
         [](FormFixture& f) { f.form->MousePressed(f.Control("static"), kPrimary); }, "first", ""},
        {"a mouse press on a disabled edit moves nothing", "first",
         [](FormFixture& f) { f.form->MousePressed(f.Control("disabledEdit"), kPrimary); }, "first", ""},
        {"a mouse press on the group's frame moves nothing", "first",
         [](FormFixture& f) { f.form->MousePressed(f.Control("group"), kPrimary); }, "first", ""},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.says);
        // A new form for each case, because a move leaves the focus and the log changed; StartAt
        // then clears the log, so that only the move under test is in it.
        FormFixture f;
        f.StartAt(c.from);
        c.move(f); // the exit has run when the call returns
        EXPECT_EQ(f.Active(), c.to);
        EXPECT_EQ(f.Events(), c.events);
    }
}

// A right or middle press on a button or a radio item used to move the focus there, running the
// exit of the field the user was in.
TEST(MousePress, OnlyThePrimaryButtonTakesTheFocusToAButtonOrItemAndAnyButtonIntoAnEdit) {
    using forms::MouseButton;
    // The focus starts in limited, whose exit is logged, so a press that moves it shows
    // limitedExit and one that must not leaves the log empty. An edit takes the focus from all
    // three buttons, the button and the radio item from the primary one alone.
    const struct {
        const char* says;
        const char* pressed;
        MouseButton button;
        const char* to;
        const char* events;
    } cases[] = {
        {"primary on the button", "button", MouseButton::Primary, "button", "limitedExit"},
        {"secondary on the button", "button", MouseButton::Secondary, "limited", ""},
        {"another button on the button", "button", MouseButton::Other, "limited", ""},
        {"primary on a radio item", "group[1]", MouseButton::Primary, "group[1]", "limitedExit"},
        {"secondary on a radio item", "group[1]", MouseButton::Secondary, "limited", ""},
        {"another button on a radio item", "group[1]", MouseButton::Other, "limited", ""},
        {"secondary into an edit, for its context menu", "last", MouseButton::Secondary, "last",
         "limitedExit"},
        {"another button into an edit", "last", MouseButton::Other, "last", "limitedExit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        f.StartAt("limited");
        f.form->MousePressed(f.Control(c.pressed), c.button);
        EXPECT_EQ(f.Active(), c.to);
        EXPECT_EQ(f.Events(), c.events);
    }
}

TEST(ExitEvent, NeverRunsWhenTheWindowLosesAndRegainsActivation) {
    FormFixture f;
    // Uses up the first activation, which logs formActivate; StartAt clears that entry, and the
    // later activation adds none, so an empty log really means that no exit ran.
    f.backend->Activate(*f.form);
    f.StartAt("limited");
    f.Control("limited").SetText("42");
    f.backend->Deactivate();
    // The backend gives limited back and reports it as newly focused, since its own focus was
    // cleared meanwhile. The form still has limited as its active control, so this report must not
    // count as a move.
    f.backend->Activate(*f.form);
    EXPECT_EQ(f.Active(), "limited");
    EXPECT_EQ(f.Events(), "");
    EXPECT_EQ(f.Control("limited").Text(), "42");
    // The exit was only not due yet: a real move after the reactivation still runs it, exactly
    // once.
    f.form->KeyDown(Key::Tab, forms::ssNone);
    EXPECT_EQ(f.Events(), "limitedExit");
}

// A toolkit moves the focus of an inactive window only when it is next active; the exit must
// still run inside the move, and not a second time when the toolkit catches up.
TEST(ExitEvent, RunsOnceWhenTheProgramMovesTheFocusOfAnInactiveWindow) {
    FormFixture f;
    f.StartAt("limited");
    f.backend->Deactivate();
    // The keeper holds this request because the window is inactive, so no report comes back from
    // the toolkit; the form has to run the exit and record first as active by itself.
    f.Control("first").SetFocus();
    EXPECT_EQ(f.Events(), "limitedExit");
    EXPECT_EQ(f.Active(), "first");
    // The kept request is now given and reported. The form already has first as active, so the
    // report adds no second limitedExit, only formActivate, this being the form's first
    // activation.
    f.backend->Activate(*f.form);
    EXPECT_EQ(f.Events(), "limitedExit formActivate");
    EXPECT_EQ(f.Active(), "first");
}

// The move on record before the toolkit reports it: a report arriving inside the request must
// not put back a move the exit has since replaced.
TEST(ExitEvent, AMoveTheExitMakesIsWhereTheFocusEnds) {
    FormFixture f;
    f.StartAt("limited");
    // Replaces the handler the fixture bound, so it has to log limitedExit itself. Tab is on its
    // way to last when this handler sends the focus to first instead.
    dynamic_cast<forms::TEdit&>(f.Control("limited")).OnExit = [&](forms::TObject*) {
        f.events.push_back("limitedExit");
        f.Control("first").SetFocus();
    };
    f.form->KeyDown(Key::Tab, forms::ssNone);
    EXPECT_EQ(f.Active(), "first");
    // The form's record and the toolkit's focus are checked separately, because a late report for
    // last could leave the two disagreeing.
    EXPECT_EQ(f.backend->focused, &f.Control("first"));
    EXPECT_EQ(f.Events(), "limitedExit");
}

TEST(ExitEvent, ClickingTheButtonRunsThePendingExitBeforeTheClick) {
    FormFixture f;
    f.StartAt("limited");
    // A click reaches the form as two calls, the press that moves the focus and then the click
    // itself. The exit belongs to the press, so the click handler finds the field already left.
    f.form->MousePressed(f.Control("button"), kPrimary);
    f.form->ButtonClicked(dynamic_cast<forms::TButton&>(f.Control("button")));
    EXPECT_EQ(f.Events(), "limitedExit buttonClick");
}

// A request is logged as the control's name, with " selected" added when its text is to be
// selected. The Tab case goes backward from first, the lowest tab stop, and so also wraps round to
// last.
TEST(AutoSelect, AnEditTakingTheFocusOtherThanByTheMouseHasItsTextSelected) {
    const MoveCase cases[] = {
        {"by Tab", "first", [](FormFixture& f) { f.form->KeyDown(Key::Tab, forms::ssShift); }, "last",
         "last selected"},
        {"by the program", "button", [](FormFixture& f) { f.Control("first").SetFocus(); }, "first",
         "first selected"},
        {"by the next-control move", "group[0]", [](FormFixture& f) { f.form->SelectNext(true); }, "limited",
         "limited selected"},
        {"not by a mouse click into it", "button",
         [](FormFixture& f) { f.form->MousePressed(f.Control("first"), kPrimary); }, "first", "first"},
        {"not again when it has the focus already", "first",
         [](FormFixture& f) { f.Control("first").SetFocus(); }, "first", "first"},
        {"a button is never selected", "first", [](FormFixture& f) { f.Control("button").SetFocus(); },
         "button", "button"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        f.StartAt(c.from);
        c.move(f);
        EXPECT_EQ(f.Active(), c.to);
        // Comparing the whole list also proves that one move makes one request. Setting the focus
        // where it already is still sends a request, but without the selection, which would
        // otherwise disturb the user's caret.
        EXPECT_EQ(f.backend->focusRequests, std::vector<std::string>{c.events});
    }
}

// disabledEdit is disabled by the form's description, so its case names nothing to disable or
// hide. The group cases change the group and not the item, which must be refused because of its
// parent.
TEST(SetFocus, RefusesAControlThatCannotTakeTheFocus) {
    const struct {
        const char* says;
        const char* control;
        const char* disable; // "" for none
        const char* hide;
    } cases[] = {
        {"a disabled edit", "disabledEdit", "", ""},
        {"a hidden edit", "last", "", "last"},
        {"an item of a disabled group", "group[0]", "group", ""},
        {"an item of a hidden group", "group[1]", "", "group"},
        {"a label, which has no window", "label", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        f.StartAt("first");
        if (*c.disable != '\0') {
            f.Control(c.disable).SetEnabled(false);
        }
        if (*c.hide != '\0') {
            f.Control(c.hide).SetVisible(false);
        }
        // A refusal must leave nothing half done: the active control stays first, and the backend
        // is not asked at all.
        EXPECT_THROW(f.Control(c.control).SetFocus(), forms::EInvalidOperation);
        EXPECT_EQ(f.Active(), "first");
        EXPECT_TRUE(f.backend->focusRequests.empty());
    }
}

TEST(Activation, FocusesTheFirstTabStopAndRunsTheHandlerOnlyTheFirstTime) {
    FormFixture f;
    std::string activeInHandler;
    f.form->OnActivate = [&](forms::TObject*) {
        // Read inside the handler, to show that the form has chosen its first control before the
        // handler runs.
        activeInHandler = f.Active();
        f.events.push_back("activate");
    };
    // With first disabled, the search passes over disabledEdit, which is disabled too, and the
    // static text, and stops at button, tab order 3.
    f.Control("first").SetEnabled(false);
    f.backend->Activate(*f.form);
    EXPECT_EQ(activeInHandler, "button");
    f.backend->Deactivate();
    f.backend->Activate(*f.form);
    // A repeated report with no deactivation in between must not run the handler again either.
    f.form->Activated();
    EXPECT_EQ(f.Events(), "activate");
}

// A toolkit that keeps no focus while its window is inactive (the fake's, as Win32's) has it
// kept by the backend: what the toolkit's focus does, seen from the form's window.
TEST(KeptFocus, TheWindowActiveAgainGetsTheFocusItHadOrWasLastAskedFor) {
    const struct {
        const char* says;
        std::function<void(FormFixture&)> meanwhile; // while another window is active
        const char* given;                           // by the toolkit, on the activation
        const char* to;
        const char* events;
    } cases[] = {
        {"the control that had it, its text as it was", [](FormFixture&) {}, "limited", "limited", ""},
        {"a move the program asks for, its text selected then",
         [](FormFixture& f) { f.Control("first").SetFocus(); }, "first selected", "first", "limitedExit"},
        {"the last of two moves",
         [](FormFixture& f) {
             f.Control("first").SetFocus();
             f.Control("button").SetFocus();
         },
         "button", "button", "limitedExit firstExit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        // Takes the first activation out of the way, so that formActivate does not turn up among
        // the events expected below.
        f.backend->Activate(*f.form);
        f.StartAt("limited");
        f.backend->Deactivate();
        c.meanwhile(f);
        // The exits of a requested move have already run here, while the toolkit has given
        // nothing. With two moves, limitedExit and firstExit are both logged, yet only button is
        // given later.
        EXPECT_EQ(f.backend->focusGiven, std::vector<std::string>{}) << "given while the window was inactive";
        f.backend->Activate(*f.form);
        // Exactly one focus is given, whatever was asked meanwhile. The control that merely had
        // the focus comes back without " selected", so the user's caret or selection is not
        // replaced.
        EXPECT_EQ(f.backend->focusGiven, std::vector<std::string>{c.given});
        EXPECT_EQ(f.backend->focused, &f.Control(c.to));
        EXPECT_EQ(f.Active(), c.to);
        EXPECT_EQ(f.Events(), c.events);
    }
}

// The focus kept from before the activation is given before the form hears of the activation:
// the handler's focus is the one the toolkit keeps.
TEST(KeptFocus, TheFocusTheActivationHandlerGivesStands) {
    FormFixture f;
    f.backend->Deactivate();
    f.Control("last").SetFocus();
    f.form->OnActivate = [&](forms::TObject*) { f.Control("button").SetFocus(); };
    f.backend->Activate(*f.form);
    // Both are given, in this order: the kept request for last first, then the handler's button,
    // at once since the window is active by then. The other order would leave the focus in last.
    EXPECT_EQ(f.backend->focusGiven, (std::vector<std::string>{"last selected", "button"}));
    EXPECT_EQ(f.backend->focused, &f.Control("button"));
    EXPECT_EQ(f.Active(), "button");
}

// Drives a FocusKeeper directly. The last argument of Ask says whether the window is active: true
// means the caller gives the focus now, false means the keeper holds the request until Activated
// hands it over and forgets it.
TEST(KeptFocus, IsGivenOnceAndSurvivesALosingOfTheActivationWithNoControlFocused) {
    FormFixture f;
    forms::FocusKeeper keeper;
    EXPECT_TRUE(keeper.Ask(f.Control("first"), true, true));
    EXPECT_FALSE(keeper.Activated()) << "a focus given at once is not kept";
    EXPECT_FALSE(keeper.Ask(f.Control("last"), true, false));
    // Null stands for no focused control, and must not wipe out the request still waiting for
    // last.
    keeper.Deactivating(nullptr);
    const std::optional<forms::FocusKeeper::Request> kept = keeper.Activated();
    // Ends the test here if nothing was kept, since the lines below read through the optional.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->control, &f.Control("last"));
    EXPECT_TRUE(kept->selectAll);
    EXPECT_FALSE(keeper.Activated()) << "given a second time";
}

// Without the earlier request the activation would choose first, the lowest tab stop. The handler
// still runs, as this is the first activation.
TEST(Activation, KeepsAFocusTheProgramSetBeforeTheFirstActivation) {
    FormFixture f;
    f.backend->Deactivate();
    f.Control("last").SetFocus();
    f.backend->Activate(*f.form);
    EXPECT_EQ(f.Active(), "last");
    EXPECT_EQ(f.Events(), "formActivate");
}

} // namespace
