// The Windows form of the helper in tests/cli/process.h: runs a program with CreateProcessW, its
// standard streams on pipes, so that the process tests of pozmod-cli run against the real
// pozmod-cli.exe. Arguments are given in UTF-8 and reach the child as UTF-16, as a Windows shell
// passes them. Start() and ExitStatus() are the POSIX helper's alone.
#include "process.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_process {

namespace {

// An owned handle, closed when it goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(Handle&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(h_, other.h_);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }

    HANDLE get() const { return h_; }
    void Close() {
        if (h_ != nullptr) {
            CloseHandle(h_);
            h_ = nullptr;
        }
    }

private:
    HANDLE h_ = nullptr;
};

void CheckWin32(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
    }
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                      static_cast<int>(utf8.size()), nullptr, 0);
    CheckWin32(n > 0, "MultiByteToWideChar");
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), n);
    return wide;
}

// One argument quoted as the C runtime splits a command line: a run of backslashes is literal
// unless a quote follows it, where each backslash and the quote get a backslash of their own.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// A pipe whose one end the child inherits; the other end stays with this process only.
struct Pipe {
    Handle read;
    Handle write;
};

Pipe MakePipe(bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE r = nullptr;
    HANDLE w = nullptr;
    CheckWin32(CreatePipe(&r, &w, &inherit, 0), "CreatePipe");
    Pipe p{Handle(r), Handle(w)};
    CheckWin32(SetHandleInformation(childReads ? w : r, HANDLE_FLAG_INHERIT, 0), "SetHandleInformation");
    return p;
}

void ReadAll(HANDLE h, std::string& into) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        into.append(buffer, n);
    }
}

} // namespace

void Check(bool ok, const char* what) {
    CheckWin32(ok, what);
}

Result Run(const std::vector<std::string>& args, const std::string& input, Stdout out, Stdin in) {
    if (in == Stdin::Directory) {
        // No Windows shell hands a program a directory as its input (cmd refuses it).
        throw std::logic_error("a directory as standard input is a POSIX case only");
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Pipe inPipe = MakePipe(true);
    Pipe outPipe = MakePipe(false);
    Pipe errPipe = MakePipe(false);
    Handle childOut;
    if (out == Stdout::DevFull) {
        // Wine shows the host's files on drive Z:, /dev/full among them: every write fails as on
        // a full disk.
        childOut = Handle(CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &inherit, OPEN_EXISTING, 0, nullptr));
        CheckWin32(childOut.get() != nullptr, "opening Z:\\dev\\full (a full device, under Wine only)");
    } else if (out == Stdout::ClosedPipe) {
        outPipe.read.Close();
    }
    std::wstring line;
    for (const std::string& a : args) {
        if (!line.empty()) {
            line += L' ';
        }
        AppendQuoted(line, Wide(a));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inPipe.read.get();
    startup.hStdOutput = childOut.get() != nullptr ? childOut.get() : outPipe.write.get();
    startup.hStdError = errPipe.write.get();
    PROCESS_INFORMATION info{};
    CheckWin32(
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info),
        "CreateProcessW");
    Handle process(info.hProcess);
    Handle thread(info.hThread);
    // Only the child holds these ends now, so that each pipe ends when the child is done.
    inPipe.read.Close();
    outPipe.write.Close();
    errPipe.write.Close();
    childOut.Close();

    // Feed the input and drain both outputs together, so that no pipe fills up and blocks.
    Result result;
    std::thread feeder([&] {
        std::size_t written = 0;
        DWORD n = 0;
        while (written < input.size() &&
               WriteFile(inPipe.write.get(), input.data() + written,
                         static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 1 << 20)), &n,
                         nullptr)) {
            written += n; // stops when the child stops reading (a broken pipe)
        }
        inPipe.write.Close();
    });
    std::thread errors([&] { ReadAll(errPipe.read.get(), result.err); });
    if (outPipe.read.get() != nullptr) {
        ReadAll(outPipe.read.get(), result.out);
    }
    feeder.join();
    errors.join();
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 0;
    CheckWin32(GetExitCodeProcess(process.get(), &code), "GetExitCodeProcess");
    result.status = static_cast<int>(code);
    return result;
}

} // namespace testing_process
