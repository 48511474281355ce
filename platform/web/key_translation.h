// The DOM's key names in the form layer's terms: the key, the modifiers, and the character the
// key types, as a desktop keyboard would give it to a control.
#pragma once

#include "form.h"
#include "utf.h"

#include <optional>
#include <string>

namespace forms::web {

struct DomKey {
    std::string key; // KeyboardEvent.key
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

struct KeyStroke {
    Key key = Key::Other;
    int shift = ssNone;
};

KeyStroke TranslateKey(const DomKey& key);

// The stroke as the form's typing rule reads it: the character a desktop keyboard would give it,
// and whether its modifiers make it a command.
KeyTyping TypingOf(const DomKey& key);

// The character the stroke types, none for a key that types nothing (Tab, the arrows, an Alt
// or Ctrl chord that is a command). Enter types a carriage return, Ctrl+Enter a line feed, as
// on a desktop; Ctrl with a letter its control character; AltGr (Ctrl and Alt together) the
// character it composes.
std::optional<char32_t> TypedCharacter(const DomKey& key);

// One code point as UTF-8, and back: nullopt unless text is exactly one whole character.
using utf::SingleCharacter;
using utf::ToUtf8;

} // namespace forms::web
