// The calculator program itself, started as Windows starts a program: it honours the start
// request of its STARTUPINFO and ends with status 0 when its window is closed.
#include "utf16.h"

#include "win32_api.h"

#include <gtest/gtest.h>

#include <string>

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
