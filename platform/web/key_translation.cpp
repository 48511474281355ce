#include "key_translation.h"

#include <array>
#include <string_view>
#include <utility>

namespace forms::web {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 7> kKeys = {{
    {"Tab", Key::Tab},
    {"Enter", Key::Return}, // the main and the keypad Enter alike, and a soft keyboard's Go
    {"Escape", Key::Escape},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
}};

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

std::optional<char32_t> TypedCharacter(const DomKey& key) {
    const bool altGr = key.ctrl && key.alt;
    if (key.key == "Enter") {
        if (key.alt || key.meta) {
            return std::nullopt;
        }
        return key.ctrl ? U'\n' : U'\r';
    }
    if (key.key == "Escape") {
        return U'\x1B';
    }
    if (key.key == "Backspace") {
        return U'\b';
    }
    const std::optional<char32_t> c = SingleCharacter(key.key);
    if (!c || key.meta) {
        return std::nullopt;
    }
    if (altGr || (!key.ctrl && !key.alt)) {
        return c;
    }
    if (key.ctrl && !key.alt && ((*c >= U'a' && *c <= U'z') || (*c >= U'A' && *c <= U'Z'))) {
        return static_cast<char32_t>(*c & 0x1F);
    }
    return std::nullopt;
}

} // namespace forms::web
