// Qt's keys, modifiers and mouse buttons in the form layer's terms.
#pragma once

#include "form.h"

#include <Qt>

namespace forms::qt {

struct KeyStroke {
    Key key = Key::Other;
    int shift = ssNone;
};

// Backtab is Qt's name for Shift+Tab; the keypad's Enter is Return.
KeyStroke TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Qt names the primary button LeftButton, whichever physical button the desktop makes primary.
MouseButton TranslateMouseButton(Qt::MouseButton button);

} // namespace forms::qt
