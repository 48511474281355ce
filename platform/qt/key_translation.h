// Qt's keys, modifiers and mouse buttons in the form layer's terms.
#pragma once

#include "form.h"

#include <QString>
#include <Qt>

namespace forms::qt {

struct KeyStroke {
    Key key = Key::Other;
    int shift = ssNone;
};

// Backtab is Qt's name for Shift+Tab; the keypad's Enter is Return.
KeyStroke TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The stroke as the form's typing rule reads it: its character is the event's text when that is
// one character, and a chord with Alt is a command.
KeyTyping TypingOf(const KeyStroke& stroke, const QString& text);

// Qt names the primary button LeftButton, whichever physical button the desktop makes primary.
MouseButton TranslateMouseButton(Qt::MouseButton button);

} // namespace forms::qt
