// The key rules: Tab walks, Enter presses only the focused button and only unmodified,
// otherwise it types its character for the key preview (a carriage return, with Ctrl a line
// feed, with Alt none); Escape does nothing; the arrows move within a radio group and select;
// key preview may replace or swallow a character.
#include "form_fixture.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using forms::Key;

// What Enter types with each chord, as Windows' keyboard types it and as the Qt backend types it
// whatever the desktop's keyboard makes of the chord (forms_qt_tests presses each): a carriage
// return alone or with Shift, a line feed with Ctrl, nothing with Alt.
const struct {
    int shift;
    char32_t typed; // 0: none
} kTypedByEnter[] = {
    {forms::ssNone, 13},
    {forms::ssShift, 13},
    {forms::ssCtrl, 10},
    {forms::ssAlt, 0},
};

// A key as the backend delivers it: the key-down first and, unless the form took it, the
// character the key types with that chord.
void Press(FormFixture& f, Key key, int shift) {
    char32_t typed = 0;
    if (key == Key::Escape) {
        typed = 27;
    }
    for (const auto& chord : kTypedByEnter) {
        if (key == Key::Return && chord.shift == shift) {
            typed = chord.typed;
        }
    }
    if (!f.form->KeyDown(key, shift) && typed != 0) {
        f.form->KeyPress(typed);
    }
}

TEST(Keys, EnterTypesWhatWindowsKeyboardTypesWithEachChord) {
    for (const auto& chord : kTypedByEnter) {
        SCOPED_TRACE(chord.shift);
        // As a backend reports Enter: the layout's carriage return, and Alt held as a command.
        const std::optional<char32_t> typed =
            forms::CharacterTyped({.key = Key::Return,
                                   .shift = chord.shift,
                                   .character = U'\r',
                                   .command = (chord.shift & forms::ssAlt) != 0});
        EXPECT_EQ(typed.value_or(0), chord.typed);
        EXPECT_EQ(typed.has_value(), chord.typed != 0);
    }
}

TEST(Keys, EnterAndEscapeFollowTheRulesOfTheFocusedControl) {
    const struct {
        const char* says;
        const char* focused;
        Key key;
        int shift;
        const char* events;
        const char* activeAfter;
    } cases[] = {
        {"Enter presses the focused button, unseen by the key preview", "button", Key::Return, forms::ssNone,
         "buttonClick", "button"},
        {"Shift+Enter on the button moves on instead", "button", Key::Return, forms::ssShift, "key13",
         "group[0]"},
        // Only a carriage return walks on: the line feed of Ctrl+Enter reaches the button, which
        // does nothing with it.
        {"Ctrl+Enter on the button types a line feed and stays", "button", Key::Return, forms::ssCtrl,
         "key10", "button"},
        {"Ctrl+Enter in an edit types a line feed and stays", "first", Key::Return, forms::ssCtrl, "key10",
         "first"},
        {"Alt+Enter on the button types nothing and stays", "button", Key::Return, forms::ssAlt, "",
         "button"},
        {"Enter in an edit reaches the key preview, which moves on", "first", Key::Return, forms::ssNone,
         "key13 firstExit", "button"},
        {"Enter on a radio item moves on", "group[0]", Key::Return, forms::ssNone, "key13", "limited"},
        {"Escape on the button presses nothing", "button", Key::Escape, forms::ssNone, "key27", "button"},
        {"Escape in an edit does nothing", "first", Key::Escape, forms::ssNone, "key27", "first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        f.StartAt(c.focused);
        Press(f, c.key, c.shift);
        EXPECT_EQ(f.Events(), c.events);
        EXPECT_EQ(f.Active(), c.activeAfter);
    }
}

// Whether the key then types a character is the toolkit's affair (Alt+Enter types none); the
// form's part is that no modifier lets Enter press the button.
TEST(Keys, EnterWithAnyModifierLeavesTheButtonUnpressed) {
    const int modifiers[] = {forms::ssShift, forms::ssCtrl, forms::ssAlt, forms::ssShift | forms::ssAlt};
    for (const int shift : modifiers) {
        SCOPED_TRACE(shift);
        FormFixture f;
        f.StartAt("button");
        EXPECT_FALSE(f.form->KeyDown(Key::Return, shift));
        EXPECT_EQ(f.Events(), "");
        EXPECT_EQ(f.Active(), "button");
    }
}

TEST(Keys, TabIsTakenByTheFormAndNeverTyped) {
    const struct {
        const char* says;
        int shift;
        bool taken;
        const char* activeAfter;
    } cases[] = {
        {"Tab walks forward", forms::ssNone, true, "group[0]"},
        {"Shift+Tab walks backward", forms::ssShift, true, "first"},
        {"Ctrl+Tab is left to the control", forms::ssCtrl, false, "button"},
        {"Alt+Tab is left to the desktop", forms::ssAlt, false, "button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        FormFixture f;
        f.StartAt("button");
        EXPECT_EQ(f.form->KeyDown(Key::Tab, c.shift), c.taken);
        EXPECT_EQ(f.Active(), c.activeAfter);
        EXPECT_EQ(f.Events(), "");
    }
}

TEST(Keys, KeyPreviewMayReplaceOrSwallowTheCharacter) {
    const struct {
        const char* says;
        bool keyPreview;
        char32_t typed;
        char32_t replacement; // what the handler makes of it
        char32_t delivered;
    } cases[] = {
        {"a character passes unchanged", true, U'a', U'a', U'a'},
        {"a character is replaced", true, U'a', U'B', U'B'},
        {"a character is swallowed", true, U'a', 0, 0},
        {"a character beyond ASCII passes", true, U'ž', U'ž', U'ž'},
        {"without key preview the handler sees nothing", false, U'a', 0, U'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        forms::FormDescription description = TestFormDescription();
        description.keyPreview = c.keyPreview;
        FormFixture f(description);
        f.keyPreview = [&](char32_t& key) { key = c.replacement; };
        char32_t key = c.typed;
        f.form->KeyPress(key);
        EXPECT_EQ(key, c.delivered);
    }
}

TEST(Keys, ACharacterWhoseHandlerFailsIsReportedAndNotTyped) {
    FormFixture f;
    f.keyPreview = [](char32_t&) { throw std::bad_alloc(); };
    char32_t key = U'x';
    f.form->KeyPress(key);
    EXPECT_EQ(key, 0U);
    EXPECT_EQ(f.backend->errorBoxes.size(), 1U);
}

TEST(RadioGroup, ArrowsMoveTheFocusFirstThenSelectAndClickOnce) {
    FormFixture f;
    f.StartAt("group[0]");
    auto& group = dynamic_cast<forms::TRadioGroup&>(f.Control("group"));
    std::string seenInClick;
    group.OnClick = [&](forms::TObject*) {
        seenInClick = f.Active() + " " + std::to_string(group.ItemIndex());
    };

    EXPECT_TRUE(f.form->KeyDown(Key::Down, forms::ssNone));
    EXPECT_EQ(seenInClick, "group[1] 1");
    seenInClick.clear();
    EXPECT_TRUE(f.form->KeyDown(Key::Right, forms::ssNone)); // wraps round to the first item
    EXPECT_EQ(seenInClick, "group[0] 0");
    seenInClick.clear();
    EXPECT_TRUE(f.form->KeyDown(Key::Up, forms::ssNone));
    EXPECT_EQ(seenInClick, "group[1] 1");
}

// With two items forward and backward land on the same one; three tell them apart.
TEST(RadioGroup, ArrowsInAGroupOfThreeGoForwardOrBackwardAndWrap) {
    const struct {
        int from;
        Key key;
        std::vector<const char*> disabled; // items that cannot take the focus
        int to;                            // from: nothing moves, nothing is clicked
    } cases[] = {
        {0, Key::Down, {}, 1},
        {0, Key::Right, {}, 1},
        {1, Key::Down, {}, 2},
        {2, Key::Right, {}, 0},
        {0, Key::Up, {}, 2},
        {0, Key::Left, {}, 2},
        {2, Key::Up, {}, 1},
        {1, Key::Left, {}, 0},
        {0, Key::Down, {"group[1]"}, 2},
        {2, Key::Up, {"group[1]"}, 0},
        {0, Key::Down, {"group[1]", "group[2]"}, 0},
        {0, Key::Up, {"group[1]", "group[2]"}, 0},
    };
    forms::FormDescription description = TestFormDescription();
    for (forms::ControlDescription& c : description.controls) {
        if (c.name == "group") {
            c.items = {"A", "B", "C"};
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(static_cast<int>(c.key)) + " " +
                     std::to_string(c.disabled.size()));
        FormFixture f(description);
        auto& group = dynamic_cast<forms::TRadioGroup&>(f.Control("group"));
        group.SetItemIndex(c.from);
        for (const char* name : c.disabled) {
            f.Control(name).SetEnabled(false);
        }
        f.StartAt("group[" + std::to_string(c.from) + "]");
        EXPECT_TRUE(f.form->KeyDown(c.key, forms::ssNone));
        EXPECT_EQ(f.Active(), "group[" + std::to_string(c.to) + "]");
        EXPECT_EQ(group.ItemIndex(), c.to);
        if (c.to == c.from) {
            EXPECT_EQ(f.Events(), "");
            EXPECT_EQ(f.backend->focusRequests, std::vector<std::string>{});
        } else {
            EXPECT_EQ(f.Events(), "groupClick");
        }
    }
}

TEST(RadioGroup, ArrowsInAnEditAreTheEdits) {
    FormFixture f;
    f.StartAt("first");
    EXPECT_FALSE(f.form->KeyDown(Key::Down, forms::ssNone));
    EXPECT_FALSE(f.form->KeyDown(Key::Left, forms::ssNone));
    EXPECT_EQ(f.Active(), "first");
}

// The arrows on a button walked on under Qt, whose buttons pass them on, and did nothing on
// Windows, whose buttons ignore them: the form decides for every toolkit.
TEST(Button, ArrowsWalkOnAsTabAndShiftTabDoWithoutPressingIt) {
    const struct {
        Key key;
        const char* lands;
    } rows[] = {{Key::Down, "group[0]"}, {Key::Right, "group[0]"}, {Key::Up, "first"}, {Key::Left, "first"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lands);
        FormFixture f;
        f.StartAt("button");
        EXPECT_TRUE(f.form->KeyDown(row.key, forms::ssNone));
        EXPECT_EQ(f.Active(), row.lands);
        EXPECT_EQ(f.Events().find("buttonClick"), std::string::npos);
    }
}

TEST(RadioGroup, ClickingTheSelectedItemRunsNothingAndAnotherItemRunsTheClickOnce) {
    FormFixture f;
    auto& group = dynamic_cast<forms::TRadioGroup&>(f.Control("group"));
    f.form->RadioClicked(*group.Buttons()[0]);
    EXPECT_EQ(f.Events(), "");
    f.form->RadioClicked(*group.Buttons()[1]);
    EXPECT_EQ(f.Events(), "groupClick");
    EXPECT_EQ(group.ItemIndex(), 1);
}

TEST(RadioGroup, TheProgramSelectsWithoutAClickAndOnlyAnExistingItem) {
    FormFixture f;
    auto& group = dynamic_cast<forms::TRadioGroup&>(f.Control("group"));
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(f.Events(), "");
    EXPECT_THROW(group.SetItemIndex(2), forms::EInvalidOperation);
    EXPECT_THROW(group.SetItemIndex(-2), forms::EInvalidOperation);
}

} // namespace
