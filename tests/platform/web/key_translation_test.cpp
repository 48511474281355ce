// The browser's key names in the form's terms: which key and modifiers the form hears, and the
// character a stroke types, as a desktop keyboard would give it.
#include "key_translation.h"

#include <gtest/gtest.h>

namespace {

using forms::Key;
using forms::web::DomKey;

// Each row passes the same key to two functions: TranslateKey gives what the form hears,
// TypedCharacter what the stroke types. They are checked apart because one does not follow from
// the other: Ctrl+Enter and Command+Enter both reach the form as Return with ssCtrl, yet only the
// first types a line feed.
TEST(WebKeys, TranslateToTheFormsKeysAndCharacters) {
    const struct {
        const char* name;
        // After the key's name come the flags for Shift, Ctrl, Alt and Command, in that order;
        // flags left out are false.
        DomKey key;
        // Key::Other stands for keys the form has no name for here, such as letters and Backspace;
        // these are told apart by their typed character.
        Key expectedKey;
        int expectedShift;
        // With Ctrl a letter types its place in the alphabet, whatever its case: "v" is the 22nd
        // letter, so U'\x16', and both "a" and "A" give U'\x01'. Ctrl and Alt together let the
        // character through, as AltGr needs for "@", while Alt alone types nothing.
        std::optional<char32_t> typed;
    } cases[] = {
        {"Enter types a carriage return", {"Enter"}, Key::Return, forms::ssNone, U'\r'},
        {"Shift+Enter too", {"Enter", true}, Key::Return, forms::ssShift, U'\r'},
        {"Ctrl+Enter types a line feed", {"Enter", false, true}, Key::Return, forms::ssCtrl, U'\n'},
        {"Alt+Enter types nothing", {"Enter", false, false, true}, Key::Return, forms::ssAlt, std::nullopt},
        {"Command+Enter is a chord with Ctrl",
         {"Enter", false, false, false, true},
         Key::Return,
         forms::ssCtrl,
         std::nullopt},
        {"Shift+Tab types nothing", {"Tab", true}, Key::Tab, forms::ssShift, std::nullopt},
        {"Escape types its character", {"Escape"}, Key::Escape, forms::ssNone, U'\x1B'},
        {"Backspace types its character", {"Backspace"}, Key::Other, forms::ssNone, U'\b'},
        {"an arrow types nothing", {"ArrowDown"}, Key::Down, forms::ssNone, std::nullopt},
        {"a letter", {"a"}, Key::Other, forms::ssNone, U'a'},
        {"a letter of two bytes", {"\u010D"}, Key::Other, forms::ssNone, U'\u010D'},
        {"a character outside the first plane", {"\U0001F600"}, Key::Other, forms::ssNone, U'\U0001F600'},
        {"Ctrl+V types its control character", {"v", false, true}, Key::Other, forms::ssCtrl, U'\x16'},
        // The ends of the alphabet in both cases: Ctrl+A selects all, Ctrl+Z undoes.
        {"Ctrl+A types its control character", {"a", false, true}, Key::Other, forms::ssCtrl, U'\x01'},
        {"Ctrl+Z types its control character", {"z", false, true}, Key::Other, forms::ssCtrl, U'\x1A'},
        {"Ctrl+Shift+A types its control character",
         {"A", true, true},
         Key::Other,
         forms::ssCtrl | forms::ssShift,
         U'\x01'},
        {"Ctrl+Shift+Z types its control character",
         {"Z", true, true},
         Key::Other,
         forms::ssCtrl | forms::ssShift,
         U'\x1A'},
        {"Ctrl with a digit types nothing", {"1", false, true}, Key::Other, forms::ssCtrl, std::nullopt},
        // Only a letter makes a control character of Ctrl.
        {"Ctrl with the character after Z types nothing",
         {"[", false, true},
         Key::Other,
         forms::ssCtrl,
         std::nullopt},
        {"AltGr composes its character",
         {"@", false, true, true},
         Key::Other,
         forms::ssCtrl | forms::ssAlt,
         U'@'},
        {"Alt with a letter is a command", {"f", false, false, true}, Key::Other, forms::ssAlt, std::nullopt},
        {"a named key types nothing", {"Shift", true}, Key::Other, forms::ssShift, std::nullopt},
        {"a dead key types nothing yet", {"Dead"}, Key::Other, forms::ssNone, std::nullopt},
    };
    // EXPECT_EQ lets the loop go on after a failure, and the trace adds the row's name to the
    // message, so one run reports every row that fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const forms::web::KeyStroke stroke = forms::web::TranslateKey(c.key);
        EXPECT_EQ(stroke.key, c.expectedKey);
        EXPECT_EQ(stroke.shift, c.expectedShift);
        EXPECT_EQ(forms::web::TypedCharacter(c.key), c.typed);
    }
}

} // namespace
