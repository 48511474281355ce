#include "window_fixture.h"

#include "pictures.h"
#include "utf16.h"

#include <algorithm>
#include <string>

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
    ExpectCaptionsAndLinesFit(144);
}

void CalculatorWindow::ExpectCaptionsAndLinesFit(int dpi) const {
    // The group's caption is drawn whole, in the text colour, and its frame goes on past it: the
    // top line and the corner, at least 6 pixels of them right of the caption.
    HWND group = driver->Window("rg");
    const auto font = reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0));
    const Picture drawn = ClientPicture(group);
    const COLORREF textColour = GetSysColor(COLOR_BTNTEXT);
    const RECT caption = drawn.Bounds([textColour](COLORREF c) { return c == textColour; });
    const Picture alone = TextPicture(forms::win32::Widen(driver->Text("rg")), font,
                                      {drawn.width * 2, drawn.height}, DT_SINGLELINE);
    // The full text colour alone, in both: the edges of smoothed strokes blend with what is behind.
    const RECT whole = alone.Bounds([](COLORREF c) { return c == RGB(0, 0, 0); });
    EXPECT_EQ(caption.right - caption.left, whole.right - whole.left) << "the caption is not drawn whole";
    LONG framePast = 0;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (LONG y = caption.top; y < caption.bottom; ++y) {
        LONG frame = 0;
        for (LONG x = caption.right; x < drawn.width; ++x) {
            frame += drawn.At(x, y) != face && drawn.At(x, y) != textColour ? 1 : 0;
        }
        framePast = std::max(framePast, frame);
    }
    EXPECT_GE(framePast, 6) << "the frame does not go on past the caption";
    // Still the described right edge, and clear of the window's.
    EXPECT_EQ(ClientRectOf("rg").right, MulDiv(561, dpi, 96));

    // Each edit's line stands in the middle of its field: its text where GDI puts the same text
    // centred in a box of the field's height.
    for (const char* name : {"epod", "Edit1", "epb", "ebk", "efun"}) {
        SCOPED_TRACE(name);
        forms::TControl& control = *form->FindControl(name);
        const std::string text = control.Text();
        control.SetText("97");
        HWND edit = driver->Window(name);
        RECT window;
        RECT client;
        GetWindowRect(edit, &window);
        GetClientRect(edit, &client);
        MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
        const Picture line = ClientPicture(edit);
        const COLORREF background = line.MostFrequent();
        const RECT ink = line.Bounds([background](COLORREF c) { return c != background; });
        const Picture centred =
            TextPicture(L"97", reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)),
                        {window.right - window.left, window.bottom - window.top}, DT_SINGLELINE | DT_VCENTER);
        const RECT expected = centred.Bounds([](COLORREF c) { return c != RGB(255, 255, 255); });
        // From the field's outer top.
        const LONG top = client.top - window.top + ink.top;
        const LONG bottom = client.top - window.top + ink.bottom;
        EXPECT_NEAR(top, expected.top, 1) << "the text stands " << top << " pixels below the field's top";
        EXPECT_NEAR(bottom, expected.bottom, 1);
        control.SetText(text);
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
