// The Windows form of the helper in tests/cli/process.h: runs a program with CreateProcessW, its
// standard streams on pipes, so that the process tests of pozmod-cli run against the real
// pozmod-cli.exe. Arguments are given in UTF-8 and reach the child as UTF-16, as a Windows shell
// passes them. StartWithHandles() is this helper's alone; Start() and ExitStatus() are the POSIX
// helper's alone, and so is a memory limit:
// Wine accepts a job object's limit but does not enforce it, so the Windows build's out-of-memory
// path is proven by a limit set from outside Wine instead (tests/cli_windows/out_of_memory_test.sh).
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

std::wstring CommandLine(const std::vector<std::string>& args) {
    std::wstring line;
    for (const std::string& a : args) {
        if (!line.empty()) {
            line += L' ';
        }
        AppendQuoted(line, Wide(a));
    }
    return line;
}

// Starts `args` with the given standard handles, which it inherits.
PROCESS_INFORMATION StartChild(const std::vector<std::string>& args, HANDLE in, HANDLE out, HANDLE err) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    std::wstring line = CommandLine(args);
    PROCESS_INFORMATION info{};
    CheckWin32(
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info),
        "CreateProcessW");
    return info;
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

void* StartWithHandles(const std::vector<std::string>& args, void* in, void* out, void* err) {
    const PROCESS_INFORMATION info = StartChild(args, in, out, err);
    CloseHandle(info.hThread);
    return info.hProcess;
}

Result Run(const std::vector<std::string>& args, const std::string& input, Stdout out, Stdin in,
           std::size_t memoryLimit) {
    if (in == Stdin::Directory) {
        // No Windows shell hands a program a directory as its input (cmd refuses it).
        throw std::logic_error("a directory as standard input is a POSIX case only");
    }
    if (memoryLimit != 0) {
        throw std::logic_error("Wine enforces no memory limit set from inside it");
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
    const PROCESS_INFORMATION info =
        StartChild(args, inPipe.read.get(), childOut.get() != nullptr ? childOut.get() : outPipe.write.get(),
                   out == Stdout::WithStderr ? outPipe.write.get() : errPipe.write.get());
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

struct Conversation::Child {
    Handle process;
    Handle in;
    Handle out;
    Handle err;
    std::thread errors;
    std::string errText;
    std::string pending; // read beyond the last answer
};

Conversation::Conversation(const std::vector<std::string>& args) : child_(std::make_unique<Child>()) {
    Pipe inPipe = MakePipe(true);
    Pipe outPipe = MakePipe(false);
    Pipe errPipe = MakePipe(false);
    const PROCESS_INFORMATION info =
        StartChild(args, inPipe.read.get(), outPipe.write.get(), errPipe.write.get());
    child_->process = Handle(info.hProcess);
    CloseHandle(info.hThread);
    child_->in = std::move(inPipe.write);
    child_->out = std::move(outPipe.read);
    child_->err = std::move(errPipe.read);
    Child* child = child_.get();
    child_->errors = std::thread([child] { ReadAll(child->err.get(), child->errText); });
}

Conversation::~Conversation() {
    if (child_->process.get() != nullptr) {
        TerminateProcess(child_->process.get(), 1);
        Finish();
    }
}

std::optional<std::string> Conversation::Ask(const std::string& line, int timeoutMs) {
    DWORD n = 0;
    CheckWin32(WriteFile(child_->in.get(), line.data(), static_cast<DWORD>(line.size()), &n, nullptr) &&
                   n == line.size(),
               "WriteFile");
    // Anonymous pipes have no waiting read with a time-out: look, and read only what is there.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::string& pending = child_->pending;
    char buffer[4096];
    while (pending.find('\n') == std::string::npos) {
        DWORD available = 0;
        if (!PeekNamedPipe(child_->out.get(), nullptr, 0, nullptr, &available, nullptr)) {
            return std::nullopt; // the child has gone
        }
        if (available == 0) {
            if (GetTickCount64() >= deadline) {
                return std::nullopt;
            }
            Sleep(1);
            continue;
        }
        if (!ReadFile(child_->out.get(), buffer, std::min<DWORD>(available, sizeof buffer), &n, nullptr)) {
            return std::nullopt;
        }
        pending.append(buffer, n);
    }
    const std::size_t nl = pending.find('\n');
    std::string answer = pending.substr(0, nl);
    pending.erase(0, nl + 1);
    return answer;
}

Result Conversation::Finish() {
    Result result;
    if (child_->process.get() == nullptr) {
        return result;
    }
    child_->in.Close();
    result.out = child_->pending;
    ReadAll(child_->out.get(), result.out);
    child_->errors.join();
    result.err = child_->errText;
    WaitForSingleObject(child_->process.get(), INFINITE);
    DWORD code = 0;
    CheckWin32(GetExitCodeProcess(child_->process.get(), &code), "GetExitCodeProcess");
    result.status = static_cast<int>(code);
    child_->process.Close();
    return result;
}

} // namespace testing_process
