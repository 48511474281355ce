// Where the calculator's controls stand, as its layout was drawn: client-area pixels at 96 dpi,
// with the text each shows at start. Written once for the window's table and for each backend's
// own look at the window. Labels and static texts size themselves to their text in the font at
// hand, so for them only the place is certain; the size is the one the layout was drawn with.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calculator_layout {

struct Control {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    bool sizesItself;
    const char* text;
};

inline constexpr Control kControls[] = {
    {"Label1", 96, 48, 336, 16, true, "Podatak za koji racunas kontrolni broj (obicno racunanje)"},
    {"Label2", 232, 208, 140, 20, true, "U poziv na broj upisi"},
    {"epod", 24, 72, 481, 24, false, ""},
    {"Edit1", 32, 232, 25, 24, false, "97"},
    {"epb", 72, 232, 441, 24, false, ""},
    {"btnIzracunaj", 216, 264, 89, 33, false, "Izracunaj"},
    {"rg", 456, 8, 105, 57, false, "Kontrolni broj je"},
    {"ebk", 96, 152, 73, 24, false, ""},
    {"StaticText1", 112, 112, 47, 20, true, "Ind.kor."},
    {"StaticText2", 112, 128, 47, 20, true, "5 cifara"},
    {"eek", 192, 152, 73, 24, false, ""},
    {"StaticText3", 200, 112, 56, 20, true, "Ek.konto"},
    {"StaticText4", 208, 128, 47, 20, true, "6 cifara"},
    {"epek", 288, 152, 33, 24, false, ""},
    {"StaticText5", 288, 112, 44, 20, true, "P.ek.kl"},
    {"StaticText6", 288, 128, 39, 20, true, "2 cifre"},
    {"Eiz", 360, 152, 33, 24, false, ""},
    {"StaticText7", 360, 112, 36, 20, true, "Izv.fin"},
    {"StaticText8", 360, 128, 39, 20, true, "2.cifre"},
    {"efun", 416, 152, 41, 24, false, ""},
    {"StaticText9", 416, 112, 42, 20, true, "Fun.kl."},
    {"StaticText10", 416, 128, 39, 20, true, "3 cifre"},
};

// The row of a control; a name the layout lacks is a mistake in the test.
inline const Control& Of(std::string_view name) {
    for (const Control& control : kControls) {
        if (name == control.name) {
            return control;
        }
    }
    throw std::invalid_argument("no control of the calculator is named " + std::string(name));
}

} // namespace calculator_layout
