// The window built from the calculator's description: each control a standard Windows control
// at its described place and size, with its text, font and colours; the window's frame, title
// and place on the desktop.
#include "window_fixture.h"

#include "calculator_layout.h"
#include "pictures.h"
#include "utf16.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

SIZE TextExtent(HWND window) {
    const std::wstring text = forms::win32::Widen([&] {
        wchar_t buffer[256] = {};
        GetWindowTextW(window, buffer, 256);
        return forms::win32::Narrow(buffer);
    }());
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

// The contrast ratio of two colours as the accessibility guidelines define it.
double Contrast(COLORREF a, COLORREF b) {
    const auto luminance = [](COLORREF c) {
        const auto channel = [](int value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
               0.0722 * channel(GetBValue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highest contrast between the background (the most frequent colour) and any other pixel
// of what the edit draws: the contrast of the core of its text's strokes.
double TextContrast(HWND edit) {
    const Picture drawn = ClientPicture(edit);
    const COLORREF background = drawn.MostFrequent();
    double best = 1;
    for (const COLORREF pixel : drawn.pixels) {
        best = std::max(best, Contrast(pixel, background));
    }
    return best;
}

// The control's accessible object: what a screen reader or an automation tool works with.
struct Accessible {
    explicit Accessible(HWND window) {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
    }
    ~Accessible() {
        if (object != nullptr) {
            object->Release();
        }
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;
    bool Unavailable() const {
        VARIANT state;
        VariantInit(&state);
        return object != nullptr && object->get_accState(self, &state) == S_OK && state.vt == VT_I4 &&
               (state.lVal & STATE_SYSTEM_UNAVAILABLE) != 0;
    }
    IAccessible* object = nullptr;
    VARIANT self;
};

} // namespace

TEST_F(CalculatorWindow, EachControlIsAStandardControlAtItsDescribedPlace) {
    struct Row {
        const char* name;
        const wchar_t* className;
        LONG buttonType; // BS_* for buttons
        bool readOnly;   // for edits: the described disabled state
    };
    const Row rows[] = {
        {"epod", L"Edit", 0, false},
        {"Edit1", L"Edit", 0, true},
        {"epb", L"Edit", 0, true},
        {"btnIzracunaj", L"Button", BS_PUSHBUTTON, false},
        {"rg", L"Button", BS_GROUPBOX, false},
        {"ebk", L"Edit", 0, false},
        {"eek", L"Edit", 0, false},
        {"epek", L"Edit", 0, false},
        {"Eiz", L"Edit", 0, false},
        {"efun", L"Edit", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const calculator_layout::Control& described = calculator_layout::Of(row.name);
        HWND window = driver->Window(row.name);
        EXPECT_EQ(ClassOf(window), row.className);
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        if (std::wstring(row.className) == L"Button") {
            EXPECT_EQ(style & BS_TYPEMASK, row.buttonType);
        } else {
            EXPECT_EQ((style & ES_READONLY) != 0, row.readOnly);
        }
        const RECT rect = ClientRectOf(row.name);
        EXPECT_EQ(rect.left, described.left);
        EXPECT_EQ(rect.top, described.top);
        EXPECT_EQ(rect.right, described.left + described.width);
        EXPECT_EQ(rect.bottom, described.top + described.height);
        EXPECT_EQ(driver->Text(row.name), described.text);
    }
}

TEST_F(CalculatorWindow, RadioItemsArePlainRadioButtonsInsideTheirGroup) {
    const RECT group = ClientRectOf("rg");
    const struct {
        const char* name;
        const char* text;
        LRESULT check;
    } rows[] = {{"rg[0]", "Obican ", BST_CHECKED}, {"rg[1]", "Klasifikatori", BST_UNCHECKED}};
    LONG previousBottom = group.top;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HWND window = driver->Window(row.name);
        // Not automatic: the form decides the selection.
        EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK, BS_RADIOBUTTON);
        EXPECT_EQ(driver->Text(row.name), row.text);
        EXPECT_EQ(SendMessageW(window, BM_GETCHECK, 0, 0), row.check);
        const RECT rect = ClientRectOf(row.name);
        EXPECT_GT(rect.left, group.left);
        EXPECT_LT(rect.right, group.right);
        EXPECT_GE(rect.top, previousBottom);
        EXPECT_LE(rect.bottom, group.bottom);
        previousBottom = rect.bottom;
    }
}

TEST_F(CalculatorWindow, LabelsFitTheirTextAndStaticTextsAddFour) {
    const struct {
        const char* name;
        int margin;
        LONG fontHeight;
    } rows[] = {
        {"Label1", 0, -13},      {"Label2", 0, -16},       {"StaticText1", 4, -13},
        {"StaticText3", 4, -13}, {"StaticText10", 4, -13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HWND window = driver->Window(row.name);
        EXPECT_EQ(ClassOf(window), L"Static");
        const RECT rect = ClientRectOf(row.name);
        const SIZE text = TextExtent(window);
        const calculator_layout::Control& described = calculator_layout::Of(row.name);
        EXPECT_EQ(rect.left, described.left);
        EXPECT_EQ(rect.top, described.top);
        EXPECT_EQ(rect.right - rect.left, text.cx + row.margin);
        EXPECT_EQ(rect.bottom - rect.top, text.cy + row.margin);
        EXPECT_EQ(FontOf(window).lfHeight, row.fontHeight);
    }
}

TEST_F(CalculatorWindow, ControlsUseAnOutlineFontAtTheDescribedCharacterHeights) {
    const struct {
        const char* name;
        LONG height;
    } rows[] = {{"epod", -13},         {"Edit1", -13}, {"epb", -13},
                {"btnIzracunaj", -16}, {"rg", -13},    {"rg[1]", -13}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const LOGFONTW font = FontOf(driver->Window(row.name));
        EXPECT_EQ(font.lfHeight, row.height);
        // The outline face of MS Sans Serif's metrics, never the bitmap font itself.
        EXPECT_STREQ(font.lfFaceName, L"Microsoft Sans Serif");
        ExpectOutlineFont(row.name, -row.height);
    }
    ExpectCaptionsAndLinesFit(96);
}

// The model's field is 25 pixels wide: its "97" shows whole only with margins narrower than
// the font would ask for, two pixels a side at 96 dpi, in every edit alike.
TEST_F(CalculatorWindow, EditsHaveNarrowMarginsSoTheModelShowsWhole) {
    for (const char* name : {"epod", "Edit1", "epb", "ebk"}) {
        SCOPED_TRACE(name);
        const auto margins = static_cast<DWORD>(SendMessageW(driver->Window(name), EM_GETMARGINS, 0, 0));
        EXPECT_EQ(LOWORD(margins), 2);
        EXPECT_EQ(HIWORD(margins), 2);
    }
}

TEST_F(CalculatorWindow, TheWindowHasASizeableFrameWithoutAMaximiseButtonAndTheButtonFaceColour) {
    RECT outer;
    GetWindowRect(Window(), &outer);
    EXPECT_EQ(outer.right - outer.left, 575);
    EXPECT_EQ(outer.bottom - outer.top, 340);
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);

    // The background and the labels' background are the system's button face.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(GetPixel(dc, 4, 4), GetSysColor(COLOR_BTNFACE));
    const auto brush = SendMessageW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(driver->Window("Label1")));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_BTNFACE));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

TEST_F(CalculatorWindow, TheTaskBarShowsTheApplicationTitleAndTheTitleBarTheCaption) {
    Show();
    char caption[128] = {};
    GetWindowTextA(Window(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Izracunavanje kontrolnog broja za poziv na broj po modulu 97");
    // The form is owned, so it has no task bar button; its owner has one, with the title.
    HWND owner = GetWindow(Window(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner, backend->ApplicationHandle());
    char title[64] = {};
    GetWindowTextA(owner, title, sizeof title);
    EXPECT_STREQ(title, "window_win32_tests");
    EXPECT_TRUE(IsWindowVisible(owner));
    EXPECT_EQ(GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);
}

// Wine's null driver has one fixed monitor of 1024 x 768.
TEST_F(CalculatorWindow, TheWindowOpensCentredOnThePrimaryScreen) {
    const std::vector<forms::Screen> expected{{{0, 0}, {1024, 768}, true}};
    EXPECT_EQ(backend->Screens(), expected);
    Show();
    RECT outer;
    GetWindowRect(Window(), &outer);
    EXPECT_EQ(outer.left, 224);
    EXPECT_EQ(outer.top, 214);
}

// Densities Wine cannot give a desktop (it gives every monitor one): the monitors given to the
// backend as Windows gives them, in desktop pixels, the primary's corner at (0, 0), each monitor
// at its own density. This stands in for EnumDisplayMonitors and the monitors' densities, all the
// backend reads of the desktop; where the other monitor stands is shown on a real desktop of two
// monitors (two_monitors_test.sh). The window opens centred on the primary at that one's
// density: there a 575 x 340 window is 863 x 510 pixels at 150 % and 719 x 425 at 125 %, so its
// corner is where that size stands centred (the window made here, at the test desktop's 96 dpi,
// keeps its own size).
TEST_F(CalculatorWindow, TheWindowOpensCentredOnThePrimaryMonitorAtThatOnesDensity) {
    using forms::win32::Monitor;
    const struct {
        const char* desktop;
        std::vector<Monitor> monitors;
        POINT corner;
    } rows[] = {
        // 2880 x 1620 pixels at 150 % are 1920 x 1080 at 100 %: the corner (672, 370) there.
        {"a primary at 150 % right of a monitor at 100 %",
         {{{-1920, 0, 0, 1080}, 96, false}, {{0, 0, 2880, 1620}, 144, true}},
         {1008, 555}},
        {"a primary at 100 % below a monitor at 200 %",
         {{{0, -2160, 3840, 0}, 192, false}, {{0, 0, 1920, 1080}, 96, true}},
         {672, 370}},
        // 1920 x 1080 at 125 % are 1536 x 864 at 100 %: the corner (480, 262) there, (600, 327.5)
        // in pixels, the half rounded up.
        {"one monitor at 125 %", {{{0, 0, 1920, 1080}, 120, true}}, {600, 328}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.desktop);
        backend->SetMonitors([&] { return row.monitors; });
        Show();
        RECT outer;
        GetWindowRect(Window(), &outer);
        EXPECT_EQ(outer.left, row.corner.x);
        EXPECT_EQ(outer.top, row.corner.y);
    }
}

// Regression: a disabled edit's grey text failed the contrast a result must have.
TEST_F(CalculatorWindow, ADisabledEditDrawsItsTextAtFullContrastInEveryTheme) {
    const int elements[] = {COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW};
    COLORREF saved[4];
    for (int i = 0; i < 4; ++i) {
        saved[i] = GetSysColor(elements[i]);
    }
    const struct {
        const char* theme;
        COLORREF colours[4];
    } themes[] = {
        {"current", {saved[0], saved[1], saved[2], saved[3]}},
        {"high contrast black", {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)}},
        {"high contrast white", {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255)}},
        {"high contrast #1", {RGB(255, 255, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 0)}},
    };
    form->epb->SetText("11AB12C");
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.theme);
        SetSysColors(4, elements, theme.colours);
        for (const char* name : {"epb", "Edit1"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(driver->Enabled(name));
            EXPECT_GE(TextContrast(driver->Window(name)), 4.5);
        }
    }
    SetSysColors(4, elements, saved);
}

// A field the form disables is unavailable to the system, screen readers and automation tools
// included; the result fields stay read-only windows so that their text keeps its contrast, and
// nothing focuses them, an accessibility action no more than the mouse.
TEST_F(CalculatorWindow, DisabledFieldsAreUnavailableAndTheResultFieldsRefuseTheFocus) {
    Show();
    const struct {
        bool classifiers;
        const char* name;
        bool unavailable;
        bool readOnly;
    } rows[] = {
        {false, "epod", false, false}, {false, "ebk", true, false},   {false, "efun", true, false},
        {false, "epb", false, true},   {false, "Edit1", false, true}, {true, "epod", true, false},
        {true, "ebk", false, false},   {true, "efun", false, false},  {true, "epb", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.classifiers ? " in classifier mode" : " in ordinary mode"));
        if (row.classifiers && driver->Focused() != "ebk") {
            ChooseClassifiers();
            ASSERT_EQ(driver->Focused(), "ebk");
        }
        HWND window = driver->Window(row.name);
        EXPECT_EQ(IsWindowEnabled(window) == FALSE, row.unavailable);
        EXPECT_EQ(Accessible(window).Unavailable(), row.unavailable);
        EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) != 0, row.readOnly);
        EXPECT_EQ(driver->Enabled(row.name), !row.unavailable && !row.readOnly);
    }
    for (const char* name : {"epb", "Edit1"}) {
        SCOPED_TRACE(name);
        Accessible field(driver->Window(name));
        ASSERT_NE(field.object, nullptr);
        field.object->accSelect(SELFLAG_TAKEFOCUS, field.self);
        Win32Driver::Pump();
        EXPECT_EQ(driver->Focused(), "ebk");
        SetFocus(driver->Window(name));
        Win32Driver::Pump();
        EXPECT_EQ(driver->Focused(), "ebk");
    }
}

// The test program carries the program's manifest, so what is tested here are the controls
// users get: common controls 6 (which alone tell a button's ideal size), not the old ones
// Windows gives a program without it.
TEST_F(CalculatorWindow, TheControlsAreTheCommonControlsOfTheProgramsManifest) {
    SIZE ideal{};
    EXPECT_TRUE(
        SendMessageW(driver->Window("btnIzracunaj"), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
    EXPECT_GT(ideal.cx, 0);
}

namespace {

// An icon's picture: each pixel's colour, 0 where the mask leaves it transparent.
Picture PictureOf(HICON icon) {
    Picture picture;
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return picture;
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    picture.width = bitmap.bmWidth;
    picture.height = bitmap.bmHeight;
    const auto read = [&](HBITMAP source) {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = bitmap.bmWidth;
        format.bmiHeader.biHeight = -bitmap.bmHeight; // top-down
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<COLORREF> pixels(static_cast<std::size_t>(bitmap.bmWidth * bitmap.bmHeight));
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, source, 0, static_cast<UINT>(bitmap.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        return pixels;
    };
    picture.pixels = read(info.hbmColor);
    const std::vector<COLORREF> mask = read(info.hbmMask);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = (mask[i] & 0xFFFFFF) != 0 ? 0 : (picture.pixels[i] & 0xFFFFFF);
    }
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return picture;
}

// The program's own 32 x 32 picture from its resources, and its number of colours as stored.
Picture ResourcePicture(int& colours) {
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(program, group)));
    if (directory == nullptr) {
        return {};
    }
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR);
    // The directory: three WORDs, then 14-byte entries whose last WORD is the icon's id.
    const WORD count = reinterpret_cast<const WORD*>(directory)[2];
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;
        if (*reinterpret_cast<const WORD*>(entry + 12) == id) {
            colours = entry[2] != 0 ? entry[2] : 1 << *reinterpret_cast<const WORD*>(entry + 6);
        }
    }
    HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(id), RT_ICON);
    HICON icon = CreateIconFromResourceEx(static_cast<BYTE*>(LockResource(LoadResource(program, image))),
                                          SizeofResource(program, image), TRUE, 0x00030000, 32, 32, 0);
    Picture picture = PictureOf(icon);
    DestroyIcon(icon);
    return picture;
}

} // namespace

// The icon the title bar and the task bar show is read back from the windows themselves: the
// form's and that of the application's window, which stands for the program in the task bar.
TEST_F(CalculatorWindow, TheTitleBarAndTheTaskBarShowTheProgramsIconOf16Colours) {
    Show();
    int colours = 0;
    const Picture expected = ResourcePicture(colours);
    EXPECT_EQ(colours, 16);
    ASSERT_EQ(expected.width, 32);
    ASSERT_EQ(expected.height, 32);
    for (HWND window : {Window(), backend->ApplicationHandle()}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
        if (icon == nullptr) {
            icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
        }
        const Picture shown = PictureOf(icon);
        EXPECT_EQ(shown.width, 32);
        EXPECT_EQ(shown.height, 32);
        EXPECT_TRUE(shown.pixels == expected.pixels);
    }
}
