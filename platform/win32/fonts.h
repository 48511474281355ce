// The fonts of a form's window: the form's family at each character height its controls ask
// for, made for the window's density. Always outline fonts, so that text scales smoothly to any
// density: "MS Sans Serif", a bitmap font of a few sizes on Windows, is asked for as its outline
// twin of the same metrics, "Microsoft Sans Serif".
#pragma once

#include "description.h"
#include "gdi_handles.h"

#include <map>
#include <string>

namespace forms::win32 {

class Fonts {
public:
    explicit Fonts(const FormDescription& form);
    // characterHeight: pixels at 96 dpi, negative as stored; 0 = the form's own height.
    HFONT For(int characterHeight);
    using Made = std::map<int, FontHandle>;
    // The next For() makes the fonts for the new density. Returns the fonts made so far, which
    // the controls may still hold: the caller frees them once it has handed the new ones over.
    [[nodiscard]] Made SetDpi(int dpi);

private:
    std::wstring family_;
    int formHeight_;
    int dpi_ = 96;
    Made fonts_;
};

} // namespace forms::win32
