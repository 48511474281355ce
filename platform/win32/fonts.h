// The fonts of a form's window: the form's family at each character height its controls ask
// for, made for the window's density.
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
    // Drops the fonts made so far; the next For() makes them for the new density.
    void SetDpi(int dpi);

private:
    std::wstring family_;
    int formHeight_;
    int dpi_ = 96;
    std::map<int, FontHandle> fonts_;
};

} // namespace forms::win32
