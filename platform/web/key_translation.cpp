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

std::string ToUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<char32_t> SingleCharacter(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1F;
    }
    if (text.size() != length) {
        return std::nullopt; // a named key ("Shift", "F5") or more than one character
    }
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return c;
}

} // namespace forms::web
