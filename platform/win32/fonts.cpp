#include "fonts.h"

#include "dpi.h"
#include "utf16.h"

#include <cstdlib>
#include <utility>

namespace forms::win32 {

namespace {

std::wstring OutlineFamily(const std::string& family) {
    return family == "MS Sans Serif" ? L"Microsoft Sans Serif" : Widen(family);
}

} // namespace

Fonts::Fonts(const FormDescription& form)
    : family_(OutlineFamily(form.fontName)), formHeight_(form.fontHeight) {}

HFONT Fonts::For(int characterHeight) {
    const int height = characterHeight != 0 ? characterHeight : formHeight_;
    auto it = fonts_.find(height);
    if (it == fonts_.end()) {
        if (height == 0 && family_.empty()) {
            // Neither a family nor a height described: the desktop's own font for dialogs.
            NONCLIENTMETRICSW metrics{};
            metrics.cbSize = sizeof metrics;
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
            it = fonts_.emplace(height, FontHandle(CreateFontIndirectW(&metrics.lfMessageFont))).first;
        } else {
            // A negative height is the character height (without the internal leading), as the
            // description stores it; Windows substitutes a family it lacks by its own table.
            LOGFONTW font{};
            font.lfHeight = -Scaled(std::abs(height != 0 ? height : 13), dpi_);
            font.lfWeight = FW_NORMAL;
            font.lfCharSet = DEFAULT_CHARSET;
            font.lfOutPrecision = OUT_TT_ONLY_PRECIS; // never a bitmap font of another size
            font.lfQuality = DEFAULT_QUALITY;
            font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
            family_.copy(font.lfFaceName, LF_FACESIZE - 1);
            it = fonts_.emplace(height, FontHandle(CreateFontIndirectW(&font))).first;
        }
    }
    return it->second.get();
}

Fonts::Made Fonts::SetDpi(int dpi) {
    dpi_ = dpi;
    return std::exchange(fonts_, {});
}

} // namespace forms::win32
