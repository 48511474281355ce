// Qt's keys and modifiers in the form layer's terms.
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

} // namespace forms::qt
