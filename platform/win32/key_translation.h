// Windows' virtual keys and modifier state in the form layer's terms.
#pragma once

#include "form.h"
#include "win32_api.h"

namespace forms::win32 {

Key TranslateKey(WPARAM virtualKey);
// The modifiers held down as the key message being handled was sent.
int CurrentShiftState();

} // namespace forms::win32
