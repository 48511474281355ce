// What the system's own edit control costs for a long text, apart from the calculator: one
// window with one edit field in the calculator's font, and the steps a compute of a 1 MiB entry
// asks of its fields, each timed inside the program: writing the upper-cased entry (1,048,576
// characters), writing the cleaned entry (655,360), selecting it, and drawing the field. Run
// under Wine beside the paste benchmark, it shows how much of the calculator's answer time the
// edit control takes by itself.
// usage: edit_floor.exe [runs]
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Step> double Milliseconds(Step step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HWND window = CreateWindowExW(0, L"STATIC", L"Edit floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                        575, 340, nullptr, nullptr, instance, nullptr);
    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                      24, 72, 481, 24, window, nullptr, instance, nullptr);
    LOGFONTW font{};
    font.lfHeight = -13;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpyW(font.lfFaceName, L"MS Sans Serif");
    const HFONT handle = CreateFontIndirectW(&font);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SetFocus(edit);

    const std::wstring entry = [] {
        std::wstring text;
        while (text.size() < 1024 * 1024) {
            text += L"AB-12 C ";
        }
        return text;
    }();
    const std::wstring cleaned = [] {
        std::wstring text;
        while (text.size() < 655360) {
            text += L"AB12C";
        }
        return text;
    }();

    std::vector<double> upper, clean, select, draw;
    for (int run = 0; run < runs; ++run) {
        SetWindowTextW(edit, L"");
        UpdateWindow(window);
        upper.push_back(Milliseconds([&] { SetWindowTextW(edit, entry.c_str()); }));
        clean.push_back(Milliseconds([&] { SetWindowTextW(edit, cleaned.c_str()); }));
        select.push_back(Milliseconds([&] { SendMessageW(edit, EM_SETSEL, 0, -1); }));
        draw.push_back(
            Milliseconds([&] { RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }));
    }
    std::printf(
        "edit floor, median of %d: write 1048576 characters %.0f ms, write 655360 characters %.0f ms, "
        "select them %.0f ms, draw the field %.0f ms\n",
        runs, Median(upper), Median(clean), Median(select), Median(draw));
    DestroyWindow(window);
    DeleteObject(handle);
    return 0;
}
