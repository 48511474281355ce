#include "window_fixture.h"

#include "utf16.h"

CalculatorWindow::CalculatorWindow() {
    auto owned = std::make_unique<forms::win32::Win32Backend>();
    backend = owned.get();
    application.UseBackend(std::move(owned));
    form = std::make_unique<TFpozmod>(application);
    driver = std::make_unique<Win32Driver>(*backend, *form);
}

CalculatorWindow::~CalculatorWindow() {
    driver.reset();
    form.reset();
    Win32Driver::Pump();
}

void CalculatorWindow::Show(int startRequest) {
    backend->SetStartRequest(startRequest);
    form->Show();
    Win32Driver::Pump();
}

void CalculatorWindow::ChooseClassifiers() {
    driver->Key(VK_TAB, forms::ssShift);
    driver->Key(VK_DOWN);
}

// At 150 % every length of the 96-dpi layout is half as long again, the fonts included:
// epod (24, 72)-(505, 96), the button (216, 264)-(305, 297) in a 16-pixel font, efun
// (416, 152)-(457, 176).
void CalculatorWindow::ExpectLaidOutAt150Percent() const {
    const struct {
        const char* name;
        RECT rect;
        LONG fontHeight;
    } rows[] = {
        {"epod", {36, 108, 758, 144}, -20},
        {"btnIzracunaj", {324, 396, 458, 446}, -24},
        {"efun", {624, 228, 686, 264}, -20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RECT rect = ClientRectOf(row.name);
        EXPECT_EQ(rect.left, row.rect.left);
        EXPECT_EQ(rect.top, row.rect.top);
        EXPECT_EQ(rect.right, row.rect.right);
        EXPECT_EQ(rect.bottom, row.rect.bottom);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(driver->Window(row.name), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, row.fontHeight);
        ExpectOutlineFont(row.name, -row.fontHeight);
    }
}

void CalculatorWindow::ExpectOutlineFont(const std::string& name, int characterHeight) const {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(driver->Window(name), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteDC(dc);
    SCOPED_TRACE(forms::win32::Narrow(face));
    EXPECT_EQ(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE), TMPF_VECTOR | TMPF_TRUETYPE);
    // Within a pixel: the outline's ascent, descent and leading are each rounded to whole pixels
    // (Wine realises 15 for 16).
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, characterHeight, 1);
}

RECT CalculatorWindow::ClientRectOf(const std::string& name) const {
    RECT rect;
    GetWindowRect(driver->Window(name), &rect);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
