/*
 * Turns a key message's virtual key into a Key and the held modifiers into a set of flags.
 */
#include "key_translation.h"

namespace forms::win32 {

Key TranslateKey(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_RETURN:
        return Key::Return;
    case VK_TAB:
        return Key::Tab;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    default:
        return Key::Other;
    }
}

int CurrentShiftState() {
    int shift = ssNone;
    // GetKeyState sets the high bit of its SHORT while a key is down, so a held key reads as
    // negative.
    if (GetKeyState(VK_SHIFT) < 0) {
        shift |= ssShift;
    }
    if (GetKeyState(VK_CONTROL) < 0) {
        shift |= ssCtrl;
    }
    if (GetKeyState(VK_MENU) < 0) {
        shift |= ssAlt;
    }
    return shift;
}

} // namespace forms::win32
