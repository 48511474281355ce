// Pastes a long text into the calculator's focused field and presses Enter twice, as a user
// would, from inside Wine (the keys go through the system's input queue like the keyboard's),
// then reads the fields back with WM_GETTEXT and prints how long the window took to answer
// after each key. A message sent to another program's window is answered only when that
// window's thread takes messages, in its message loop, so each time printed runs until the
// key's work could be seen done (the field's full length, the focus moved, the result written
// and the entry selected again) and the window answered.
// usage: paste_probe.exe TITLE DATA EXPECTED_DATA_FIELD EXPECTED_RESULT_FIELD   (UTF-8 files)
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr UINT kAnswerWithinMs = 60000;

std::wstring ReadUtf8(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file && !file.eof()) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    std::wstring text(bytes.size(), L'\0');
    text.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                text.data(), static_cast<int>(text.size()))));
    return text;
}

// The length of a field's text, once its window answers; -1 if it does not answer in time.
long long TextLength(HWND field) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(field, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kAnswerWithinMs, &length) == 0) {
        return -1;
    }
    return static_cast<long long>(length);
}

std::wstring Text(HWND field) {
    const long long length = TextLength(field);
    std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(field, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                        kAnswerWithinMs, &copied);
    text.resize(copied);
    return text;
}

bool WholeTextSelected(HWND field) {
    DWORD start = 1;
    DWORD end = 0;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end),
                        SMTO_NORMAL, kAnswerWithinMs, &ignored);
    return start == 0 && static_cast<long long>(end) == TextLength(field);
}

std::vector<HWND> EditFields(HWND window) {
    std::vector<HWND> fields;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            if (lstrcmpiW(name, L"Edit") == 0) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&fields));
    return fields;
}

HWND Focus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void Keys(std::initializer_list<WORD> down) {
    std::vector<INPUT> inputs;
    for (const WORD key : down) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto it = down.end(); it != down.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--it;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

template <typename Done> double MillisecondsUntil(Clock::time_point start, Done done) {
    while (!done()) {
        if (Clock::now() - start > std::chrono::milliseconds(kAnswerWithinMs)) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PutOnClipboard(const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Where two texts first differ, for the report; -1 if they are equal.
long long FirstDifference(const std::wstring& a, const std::wstring& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return static_cast<long long>(i);
        }
    }
    return a.size() == b.size() ? -1 : static_cast<long long>(std::min(a.size(), b.size()));
}

bool Report(const char* name, const std::wstring& got, const std::wstring& expected) {
    const long long at = FirstDifference(got, expected);
    if (at < 0) {
        std::printf("%s: %zu characters, as expected\n", name, got.size());
    } else {
        std::printf("%s: %zu characters, expected %zu; they differ from character %lld\n", name, got.size(),
                    expected.size(), at);
    }
    return at < 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: paste_probe.exe TITLE DATA EXPECTED_DATA_FIELD EXPECTED_RESULT_FIELD\n");
        return 2;
    }
    std::wstring title(std::strlen(argv[1]), L'\0');
    title.resize(static_cast<size_t>(
        MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title.data(), static_cast<int>(title.size() + 1)) - 1));
    const std::wstring data = ReadUtf8(argv[2]);
    const std::wstring expectedData = ReadUtf8(argv[3]);
    const std::wstring expectedResult = ReadUtf8(argv[4]);

    HWND window = nullptr;
    const auto wait = Clock::now();
    // The window gives the focus to its first field once it is activated.
    const auto focusInField = [&] {
        window = FindWindowW(nullptr, title.c_str());
        const std::vector<HWND> fields = window != nullptr ? EditFields(window) : std::vector<HWND>{};
        return std::find(fields.begin(), fields.end(), Focus(window)) != fields.end();
    };
    if (MillisecondsUntil(wait, focusInField) < 0) {
        std::fprintf(stderr, "no window with a focused field\n");
        return 2;
    }
    const HWND dataField = Focus(window);
    PutOnClipboard(data);
    SetForegroundWindow(window);

    auto start = Clock::now();
    Keys({VK_CONTROL, 'V'});
    const double paste = MillisecondsUntil(
        start, [&] { return TextLength(dataField) == static_cast<long long>(data.size()); });

    start = Clock::now();
    Keys({VK_RETURN});
    // The first Enter moves the focus on; the message answered after it shows the move is done.
    const double enter =
        MillisecondsUntil(start, [&] { return Focus(window) != dataField && TextLength(window) >= 0; });

    std::vector<HWND> empty;
    for (HWND field : EditFields(window)) {
        if (field != dataField && TextLength(field) == 0) {
            empty.push_back(field);
        }
    }
    HWND resultField = nullptr;
    start = Clock::now();
    Keys({VK_RETURN});
    const double compute = MillisecondsUntil(start, [&] {
        for (HWND field : empty) {
            if (TextLength(field) > 0) {
                resultField = field;
            }
        }
        // The compute ends by giving the data field the focus with its whole text selected.
        return resultField != nullptr && Focus(window) == dataField && WholeTextSelected(dataField);
    });

    std::printf("paste %zu characters: window answered after %.0f ms\n", data.size(), paste);
    std::printf("Enter to the button: window answered after %.0f ms\n", enter);
    std::printf("Enter to compute: window answered after %.0f ms\n", compute);
    bool ok = paste >= 0 && enter >= 0 && compute >= 0;
    ok = Report("data field", Text(dataField), expectedData) && ok;
    ok = (resultField != nullptr && Report("result field", Text(resultField), expectedResult)) && ok;
    return ok ? 0 : 1;
}
