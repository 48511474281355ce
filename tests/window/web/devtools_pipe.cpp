/*
 * Runs Chromium as a child process and talks to it through two pipes. The constructor makes the
 * profile, forks and execs; after that a Call writes one numbered command and keeps reading until
 * the answer with that number arrives. Read cuts single messages out of a byte buffer that
 * outlives the call, and events met on the way are queued until TakeEvents hands them out by
 * session. Nothing reads the pipe between calls, so events are gathered only while some Call is
 * waiting for its answer.
 */
#include "devtools_pipe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace window_test {

namespace {

// The text comes from errno, so call this before anything else can overwrite that value.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Moves fd to target in the child, whatever number it has now, and keeps it open across exec.
void Place(int fd, int target) {
    // dup2 onto the same number does nothing and would leave close-on-exec set, so that case
    // clears the flag by hand. A real copy made by dup2 starts without the flag.
    if (fd == target) {
        fcntl(fd, F_SETFD, 0);
    } else {
        dup2(fd, target);
    }
}

} // namespace

std::string ChromiumProgram() {
    // A variable that is set but empty counts as not set.
    if (const char* program = std::getenv("POZMOD_CHROMIUM"); program != nullptr && *program != '\0') {
        return program;
    }
    // The program itself: Debian's wrapper script only adds switches for a desktop session.
    return std::filesystem::exists("/usr/lib/chromium/chromium") ? "/usr/lib/chromium/chromium" : "chromium";
}

DevToolsPipe::DevToolsPipe(const std::vector<std::string>& switches) {
    // mkdtemp writes the name it chose over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char profile[] = "/tmp/pozmod-chromium-XXXXXX";
    if (mkdtemp(profile) == nullptr) {
        Fail("cannot make a browser profile");
    }
    profile_ = profile;
    int commands[2];
    int answers[2];
    // Close-on-exec on all four ends: the browser inherits only the copies placed on 3 and 4.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
        Fail("cannot make the DevTools pipes");
    }
    std::vector<std::string> args = {ChromiumProgram(),
                                     "--headless=new",
                                     "--remote-debugging-pipe",
                                     "--user-data-dir=" + profile_,
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--disable-gpu",
                                     "--disable-extensions",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--window-size=800,600"};
    // Chromium's sandbox refuses to run as root (a container, a CI runner).
    if (geteuid() == 0) {
        args.emplace_back("--no-sandbox");
    }
    args.insert(args.end(), switches.begin(), switches.end());
    args.emplace_back("about:blank");

    pid_ = fork();
    if (pid_ < 0) {
        Fail("cannot start the browser");
    }
    if (pid_ == 0) {
        // Above 4 first, so that placing one cannot close the other.
        const int in = fcntl(commands[0], F_DUPFD_CLOEXEC, 10);
        const int out = fcntl(answers[1], F_DUPFD_CLOEXEC, 10);
        // With the pipes on 3, 4, 5 and 6, placing these replaces the child's 3 and 4, whose
        // originals it no longer needs.
        Place(in, 3);
        Place(out, 4);
        const int quiet = open("/dev/null", O_WRONLY);
        if (std::getenv("POZMOD_CHROMIUM_LOG") == nullptr) {
            dup2(quiet, 2); // the browser's own log: missing D-Bus, GPU and the like
        }
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // _exit skips the exit handlers and the stdio buffers that fork copied from the test
        // program.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held the writing end of the answers itself,
    // a dead browser would never show as end of file.
    close(commands[0]);
    close(answers[1]);
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
    std::signal(SIGPIPE, SIG_IGN); // a browser that died shows as an error to the next call
}

DevToolsPipe::~DevToolsPipe() {
    try {
        Call("Browser.close");
    } catch (const std::exception&) {
        // Without the kill, waitpid below could wait forever for a browser that did not take the
        // command.
        kill(pid_, SIGKILL);
    }
    close(toBrowser_);
    close(fromBrowser_);
    waitpid(pid_, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

nlohmann::json DevToolsPipe::Call(const std::string& method, const nlohmann::json& params,
                                  const std::string& sessionId) {
    const int id = ++nextId_;
    nlohmann::json message = {{"id", id}, {"method", method}, {"params", params}};
    if (!sessionId.empty()) {
        message["sessionId"] = sessionId;
    }
    std::string text = message.dump();
    text.push_back('\0');
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(toBrowser_, text.data() + sent, text.size() - sent);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("the browser stopped reading (" + method + ")");
        }
        sent += static_cast<std::size_t>(n);
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        nlohmann::json answer = Read(method, deadline);
        if (!answer.contains("id")) {
            events_.push_back(std::move(answer));
            continue;
        }
        // If call 7 timed out and its answer arrives during call 8, it is dropped here.
        if (answer["id"] != id) {
            continue;
        }
        if (answer.contains("error")) {
            throw std::runtime_error(method + ": " + answer["error"].dump());
        }
        return answer["result"];
    }
}

nlohmann::json DevToolsPipe::Read(const std::string& method, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // One read may bring several messages or part of one. From "A\0B\0C" this call returns A,
        // the next returns B without touching the pipe, and C waits for its end.
        const std::size_t end = buffer_.find('\0');
        if (end != std::string::npos) {
            nlohmann::json message =
                nlohmann::json::parse(buffer_.begin(), buffer_.begin() + static_cast<long>(end));
            buffer_.erase(0, end + 1);
            return message;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable = {fromBrowser_, POLLIN, 0};
        // Clamped at 0, because poll takes a negative time-out as no limit.
        const int ready = poll(&readable, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            // A late answer has an id no one waits for any more, and is skipped.
            throw std::runtime_error("the browser did not answer " + method + " within " +
                                     std::to_string(kPatience.count()) + " s");
        }
        char chunk[1 << 16];
        const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // End of file sets no errno, so Fail is given one to report.
            errno = n == 0 ? EPIPE : errno;
            Fail("the browser closed its DevTools pipe");
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::vector<nlohmann::json> DevToolsPipe::TakeEvents(const std::string& sessionId) {
    std::vector<nlohmann::json> events;
    std::vector<nlohmann::json> others;
    for (nlohmann::json& event : events_) {
        (event.value("sessionId", "") == sessionId ? events : others).push_back(std::move(event));
    }
    events_.swap(others);
    return events;
}

} // namespace window_test
