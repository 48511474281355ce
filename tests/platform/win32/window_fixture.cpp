/*
 * Puts a real calculator form on the Win32 backend and measures the windows it creates, so that
 * tests compare the pixels and fonts Windows itself reports. The backend goes into the application
 * first, the form is built on that application, and the driver then works on both. The layout
 * checks find controls by name through the driver and ask them for their font with WM_GETFONT. The
 * check for 150 % runs the outline and caption checks as well.
 */
#include "window_fixture.h"

#include "utf16.h"

#include <cstdlib>
#include <string>

CalculatorWindow::CalculatorWindow() {
    // The raw pointer is taken before the move: afterwards owned is empty and the application
    // holds the backend.
    auto owned = std::make_unique<forms::win32::Win32Backend>();
    backend = owned.get();
    application.UseBackend(std::move(owned));
    form = std::make_unique<TFpozmod>(application);
    driver = std::make_unique<Win32Driver>(*backend, *form);
}

CalculatorWindow::~CalculatorWindow() {
    // The driver was built on the form, so it goes first. Pump is static and still runs without a
    // driver, so messages left over from the form's end do not wait for the next test.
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
    // Both keys start from wherever the focus is, so this works only while the focus stands where
    // Show left it.
    driver->Key(VK_TAB, forms::ssShift);
    driver->Key(VK_DOWN);
}

// At 150 % every length of the 96-dpi layout is half as long again, the fonts included:
// epod (24, 72)-(505, 96), the button (216, 264)-(305, 297) in a 16-pixel font, efun
// (416, 152)-(457, 176).
void CalculatorWindow::ExpectLaidOutAt150Percent() const {
    // Halves round up: epod's right edge 505 gives 757.5 and is expected at 758. A negative
    // lfHeight means a character height without internal leading, hence the turned sign for
    // ExpectOutlineFont.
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
    ExpectCaptionsAndLinesFit(144);
}

void CalculatorWindow::ExpectCaptionsAndLinesFit(int dpi) const {
    HWND group = driver->Window("rg");
    HDC dc = GetDC(group);
    // A fresh device context holds the system font; without the group's own font the caption would
    // be measured at the wrong width.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0)));
    const std::wstring caption = forms::win32::Widen(driver->Text("rg"));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    SelectObject(dc, old);
    ReleaseDC(group, dc);
    // At 144 dpi the allowance of 15 becomes 22.5, rounded to 23, and the right edge 561 becomes
    // 842.
    const RECT rect = ClientRectOf("rg");
    // Windows indents it by 7; 8 more of the frame are to be seen past it.
    EXPECT_GE(rect.right - rect.left, text.cx + MulDiv(7 + 8, dpi, 96))
        << "the caption does not fit its group";
    // Still the described right edge, and clear of the window's.
    EXPECT_EQ(rect.right, MulDiv(561, dpi, 96));

    for (const char* name : {"epod", "Edit1", "epb", "ebk", "efun"}) {
        SCOPED_TRACE(name);
        HWND edit = driver->Window(name);
        RECT window;
        RECT client;
        GetWindowRect(edit, &window);
        GetClientRect(edit, &client);
        // Brings the client area into screen coordinates, the ones GetWindowRect uses; the RECT
        // passes as two points.
        MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
        // A single-line edit draws its line at the top of its client area, a font's height high.
        HDC editDc = GetDC(edit);
        HGDIOBJ oldFont = SelectObject(editDc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(editDc, &metrics);
        SelectObject(editDc, oldFont);
        ReleaseDC(edit, editDc);
        // The left border stands for the top and bottom ones too. A field 24 high with borders of
        // 2, its client area 4 down and a line of 16 has 2 above and 24 - 2 - 20 = 2 below.
        const LONG border = client.left - window.left;
        const LONG above = client.top - window.top - border;
        const LONG below = window.bottom - border - (client.top + metrics.tmHeight);
        EXPECT_LE(std::abs(above - below), 1)
            << "the line stands " << above << " below the field's top and " << below << " above its bottom";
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
    // Both bits must be set; testing the masked value for non-zero would let a font with just one
    // of them pass.
    EXPECT_EQ(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE), TMPF_VECTOR | TMPF_TRUETYPE);
    // Within a pixel: the outline's ascent, descent and leading are each rounded to whole pixels
    // (Wine realises 15 for 16).
    EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, characterHeight, 1);
}

// The result is relative to the visible client area, so a control scrolled off to the left or top
// has negative coordinates.
RECT CalculatorWindow::ClientRectOf(const std::string& name) const {
    RECT rect;
    GetWindowRect(driver->Window(name), &rect);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
