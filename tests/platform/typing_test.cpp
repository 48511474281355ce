// What a keystroke the form did not take types, the one rule every backend asks.
#include "form.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using forms::Key;
using forms::KeyTyping;

// The rows set the key against the character the layout gives. Return and Tab ignore that
// character: Enter gives U'\r' with no layout character at all, and with ssCtrl it gives U'\n'
// even where the layout says U'\r'. The command flag overrides both, so Alt+Enter types nothing.
TEST(CharacterTyped, FollowsTheDesktopsKeyboard) {
    const struct {
        const char* name;
        // Filled in order: the key, the shift state, the layout's character if there is one, and
        // whether the stroke is a command.
        KeyTyping stroke;
        // An empty optional means that nothing is typed; the comparison below checks presence as
        // well as value.
        std::optional<char32_t> typed;
    } cases[] = {
        {"a letter types its character", {Key::Other, forms::ssNone, U'a', false}, U'a'},
        {"Ctrl with a letter types the layout's control character",
         {Key::Other, forms::ssCtrl, U'\x16', false},
         U'\x16'},
        {"a command types nothing", {Key::Other, forms::ssAlt, U'f', true}, std::nullopt},
        {"a key without a character types nothing",
         {Key::Down, forms::ssNone, std::nullopt, false},
         std::nullopt},
        {"Escape types its character", {Key::Escape, forms::ssNone, U'\x1B', false}, U'\x1B'},
        {"Tab types nothing, whatever the layout gives it",
         {Key::Tab, forms::ssNone, U'\t', false},
         std::nullopt},
        {"Enter types a carriage return", {Key::Return, forms::ssNone, std::nullopt, false}, U'\r'},
        {"Shift+Enter too", {Key::Return, forms::ssShift, U'\r', false}, U'\r'},
        {"Ctrl+Enter a line feed, whatever the layout gives it",
         {Key::Return, forms::ssCtrl, U'\r', false},
         U'\n'},
        {"Ctrl+Shift+Enter too", {Key::Return, forms::ssCtrl | forms::ssShift, std::nullopt, false}, U'\n'},
        {"Enter as a command types nothing", {Key::Return, forms::ssAlt, U'\r', true}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forms::CharacterTyped(c.stroke), c.typed);
    }
}

} // namespace
