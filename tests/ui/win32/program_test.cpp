// The calculator program itself, started as Windows starts a program: it honours the start
// request of its STARTUPINFO, ends with status 0 when its window is closed, and leaves nothing
// behind.
#include "utf16.h"
#include "win32_driver.h"

#include "win32_api.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Started {
    PROCESS_INFORMATION process{};
    HWND form = nullptr;
    HWND application = nullptr;
};

struct Search {
    DWORD processId;
    Started* started;
};

BOOL CALLBACK FindWindows(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wstring(name) == L"PozmodForm") {
            search->started->form = window;
        } else if (std::wstring(name) == L"PozmodApplication") {
            search->started->application = window;
        }
    }
    return TRUE;
}

// Starts the program with a start request and waits until it has shown its window.
Started Start(WORD showCommand) {
    Started started;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    std::wstring command = L"\"Z:" + forms::win32::Widen(POZMOD_EXE) + L"\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started.process)) {
        ADD_FAILURE() << "cannot start " << POZMOD_EXE;
        return started;
    }
    WaitForInputIdle(started.process.hProcess, 20000);
    for (int i = 0; i < 200 && (started.form == nullptr || !IsWindowVisible(started.application)); ++i) {
        Search search{started.process.dwProcessId, &started};
        EnumWindows(&FindWindows, reinterpret_cast<LPARAM>(&search));
        Sleep(50);
    }
    Sleep(300); // the start request is carried out as the window is shown
    return started;
}

// Closes the window as a user does; the program ends, with status 0.
DWORD Close(Started& started) {
    PostMessageW(started.form, WM_CLOSE, 0, 0);
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(started.process.hProcess, 20000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(started.process.hProcess, &status);
    } else {
        TerminateProcess(started.process.hProcess, 99);
    }
    CloseHandle(started.process.hThread);
    CloseHandle(started.process.hProcess);
    return status;
}

} // namespace

TEST(CalculatorProgram, StartedMaximisedItOpensMaximisedAndEndsWhenClosed) {
    Started started = Start(SW_SHOWMAXIMIZED);
    ASSERT_NE(started.form, nullptr);
    EXPECT_TRUE(IsZoomed(started.form));
    EXPECT_TRUE(IsWindowVisible(started.form));
    EXPECT_EQ(Close(started), 0u);
}

TEST(CalculatorProgram, StartedMinimisedWithoutActivationItWaitsInTheTaskBar) {
    Started started = Start(SW_SHOWMINNOACTIVE);
    ASSERT_NE(started.form, nullptr);
    EXPECT_TRUE(IsIconic(started.application));
    EXPECT_FALSE(IsWindowVisible(started.form));
    EXPECT_NE(GetForegroundWindow(), started.form);
    wchar_t title[64] = {};
    GetWindowTextW(started.application, title, 64);
    EXPECT_STREQ(title, L"pozmod");
    EXPECT_EQ(Close(started), 0u);
}

namespace {

// What a run could leave behind, each entry by its name: registry keys and values with their
// data, folders and files with their sizes and times of writing.
using Contents = std::map<std::wstring, std::string>;

void ReadKey(HKEY parent, const std::wstring& subkey, const std::wstring& path, Contents& into) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        into[path] = "unreadable";
        return;
    }
    into[path] = "key";
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, largestData = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values, &longestName,
                     &largestData, nullptr, nullptr);
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(largestData + 1);
    for (DWORD i = 0; i < values; ++i) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataLength = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &dataLength) ==
            ERROR_SUCCESS) {
            into[path + L" = " + std::wstring(name.data(), nameLength)] =
                std::to_string(type) + ":" + std::string(data.begin(), data.begin() + dataLength);
        }
    }
    std::vector<wchar_t> child(longestSubkey + 1);
    for (DWORD i = 0; i < subkeys; ++i) {
        DWORD length = static_cast<DWORD>(child.size());
        if (RegEnumKeyExW(key, i, child.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS) {
            const std::wstring childName(child.data(), length);
            ReadKey(key, childName, path + L"\\" + childName, into);
        }
    }
    RegCloseKey(key);
}

void ReadFolder(const std::wstring& folder, bool recursive, Contents& into) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        const std::wstring path = folder + L"\\" + name;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            into[path + L"\\"] = "folder";
            // A link leads out of the user's folders: under Wine, Documents and its like are the
            // host's home, which other programs change at any time.
            if (recursive && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
                ReadFolder(path, true, into);
            }
        } else {
            const auto value = [](DWORD high, DWORD low) {
                return (static_cast<unsigned long long>(high) << 32) | low;
            };
            into[path] = std::to_string(value(found.nFileSizeHigh, found.nFileSizeLow)) + " bytes, written " +
                         std::to_string(value(found.ftLastWriteTime.dwHighDateTime,
                                              found.ftLastWriteTime.dwLowDateTime));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

// The places a program keeps its settings in: the user's and the machine's software keys of the
// registry; the user's folders, the shared ones and the Windows folder (where an INI file named
// without a folder goes); and the folder the program stands in.
Contents Settings() {
    Contents contents;
    ReadKey(HKEY_CURRENT_USER, L"", L"HKEY_CURRENT_USER", contents);
    ReadKey(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"HKEY_LOCAL_MACHINE\\SOFTWARE", contents);
    for (const wchar_t* folder : {L"USERPROFILE", L"PUBLIC", L"ProgramData"}) {
        ReadFolder(Environment(folder), true, contents);
    }
    ReadFolder(Environment(L"SystemRoot"), false, contents);
    const std::wstring program = L"Z:" + forms::win32::Widen(POZMOD_EXE);
    ReadFolder(program.substr(0, program.find_last_of(L"/\\")), false, contents);
    // The temporary folder keeps nothing between runs, and the prefix's other processes come and
    // go in it at any time (a file of theirs removed while the program ran was taken for its own).
    const std::wstring temporary = Environment(L"TEMP") + L"\\";
    std::erase_if(contents, [&](const auto& entry) { return entry.first.starts_with(temporary); });
    return contents;
}

// Every entry added, removed or changed, one a line.
std::string Differences(const Contents& before, const Contents& after) {
    std::string lines;
    for (const auto& [name, value] : after) {
        const auto it = before.find(name);
        if (it == before.end()) {
            lines += "added: " + forms::win32::Narrow(name) + "\n";
        } else if (it->second != value) {
            lines += "changed: " + forms::win32::Narrow(name) + "\n";
        }
    }
    for (const auto& [name, value] : before) {
        if (after.find(name) == after.end()) {
            lines += "removed: " + forms::win32::Narrow(name) + "\n";
        }
    }
    return lines;
}

BOOL CALLBACK FindResult(HWND window, LPARAM lParam) {
    wchar_t text[64] = {};
    SendMessageW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    if (std::wstring(text) == L"11AB12C") {
        *reinterpret_cast<bool*>(lParam) = true;
    }
    return TRUE;
}

} // namespace

// A run in which the user computes a reference and changes the mode writes no setting anywhere:
// the registry and the folders where programs keep settings are as they were.
TEST(CalculatorProgram, ARunLeavesNoSettingBehind) {
    const Contents before = Settings();
    Started started = Start(SW_SHOWNORMAL);
    ASSERT_NE(started.form, nullptr);
    ASSERT_EQ(GetForegroundWindow(), started.form);
    Win32Driver::Type("ab-12 c");
    Win32Driver::Key(VK_RETURN);
    Win32Driver::Key(VK_RETURN);
    bool computed = false;
    for (int i = 0; i < 100 && !computed; ++i) {
        Sleep(50);
        EnumChildWindows(started.form, &FindResult, reinterpret_cast<LPARAM>(&computed));
    }
    EXPECT_TRUE(computed) << "the program did not compute what was typed";
    Win32Driver::Key(VK_TAB, forms::ssShift);
    Win32Driver::Key(VK_DOWN);
    Sleep(300);
    EXPECT_EQ(Close(started), 0u);
    EXPECT_EQ(Differences(before, Settings()), "");
}
