#include "key_translation.h"

#include <array>
#include <string_view>
#include <utility>

namespace forms::web {

namespace {

constexpr auto kKeys = std::to_array<std::pair<std::string_view, Key>>({
    {"Tab", Key::Tab},
    {"Enter", Key::Return}, // the main and the keypad Enter alike, and a soft keyboard's Go
    {"Escape", Key::Escape},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
});

} // namespace

KeyStroke TranslateKey(const DomKey& key) {
    KeyStroke stroke;
    // A Mac's Command key is its Ctrl: a chord with it is a command, never the plain key.
    stroke.shift = (key.shift ? ssShift : 0) | (key.ctrl || key.meta ? ssCtrl : 0) | (key.alt ? ssAlt : 0);
    for (const auto& [name, mapped] : kKeys) {
        if (key.key == name) {
            stroke.key = mapped;
        }
    }
    return stroke;
}

KeyTyping TypingOf(const DomKey& key) {
    const KeyStroke stroke = TranslateKey(key);
    KeyTyping typing;
    typing.key = stroke.key;
    typing.shift = stroke.shift;
    if (key.key == "Enter") {
        typing.command = key.alt || key.meta;
    } else if (key.key == "Escape") {
        typing.character = U'\x1B';
    } else if (key.key == "Backspace") {
        typing.character = U'\b';
    } else if (const std::optional<char32_t> c = SingleCharacter(key.key)) {
        // The DOM reports AltGr as Ctrl and Alt together, and names the letter, not the control
        // character Ctrl makes of it.
        const bool altGr = key.ctrl && key.alt;
        const bool letter = (*c >= U'a' && *c <= U'z') || (*c >= U'A' && *c <= U'Z');
        if (key.ctrl && !key.alt && letter) {
            typing.character = static_cast<char32_t>(*c & 0x1F);
        } else {
            typing.character = c;
            typing.command = !altGr && (key.ctrl || key.alt);
        }
        typing.command = typing.command || key.meta;
    }
    return typing;
}

std::optional<char32_t> TypedCharacter(const DomKey& key) {
    return CharacterTyped(TypingOf(key));
}

} // namespace forms::web
