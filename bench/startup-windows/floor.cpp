// The floor for the Windows start-up benchmark: the least a window with text costs, one label and
// one edit field in the desktop's message font, built as the calculator is (static, GUI
// subsystem, the same manifest), so that it pays for the common controls and a font as any such
// window must. Built with FLOOR_WITH_CALCULATORS_CONTROLS, it makes as many controls of each
// class as the calculator's window does, plainly, to show what the number of windows costs.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PozmodStartupFloor";
    RegisterClassExW(&windowClass);

    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 575, 340, nullptr, nullptr, instance, nullptr);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    struct Place {
        int left, top, width, height;
    };
    const auto make = [&](DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                          Place place) {
        const HWND control =
            CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                            place.width, place.height, window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return control;
    };
#ifndef FLOOR_WITH_CALCULATORS_CONTROLS
    make(0, L"STATIC", L"Podatak", 0, {24, 48, 200, 20});
    const HWND edit = make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, {24, 72, 481, 24});
#else
    // Twelve labels; eight edit fields, each after a label of no size holding its name; a button,
    // a group box and two radio buttons.
    for (int i = 0; i < 12; ++i) {
        make(0, L"STATIC", L"Podatak", 0, {10 + 45 * i, 10, 44, 16});
    }
    HWND edit = nullptr;
    for (int i = 0; i < 8; ++i) {
        make(0, L"STATIC", L"Name", 0, {0, 0, 0, 0});
        const HWND field =
            make(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, {10 + 60 * i, 40, 55, 24});
        edit = edit != nullptr ? edit : field;
    }
    make(0, L"BUTTON", L"Izracunaj", BS_PUSHBUTTON, {10, 80, 90, 25});
    make(0, L"BUTTON", L"Vrsta", BS_GROUPBOX, {10, 120, 200, 80});
    make(0, L"BUTTON", L"Obican", BS_RADIOBUTTON, {20, 140, 150, 20});
    make(0, L"BUTTON", L"Klasifikatori", BS_RADIOBUTTON, {20, 165, 150, 20});
#endif
    ShowWindow(window, SW_SHOWNORMAL);
    SetFocus(edit);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
