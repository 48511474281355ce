/*
 * Starts child programs with fork and exec and talks to them through pipes. The one-shot path
 * feeds the whole input while it drains both outputs in a single poll loop; the conversational
 * path sends a line and blocks until an answer line arrives. Both launch the child through the
 * same function, then close their copies of the child's pipe ends, since end of file shows only
 * once the last writer is gone. Both read to the end or to a size cap before they reap the child
 * and turn its wait status into one number.
 */
#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_process {

namespace {

// No test's program writes near this much; one that does has gone wrong (an endless loop of
// output), and reading on would take the test, and the machine with it, out of memory.
constexpr std::size_t kMostCaptured = std::size_t{256} << 20;

// Only kills; the caller still has to reap the child with waitpid. Until then the pid cannot be
// reused, so the signal cannot hit another process even if the child has already ended.
void StopRunaway(pid_t pid, Result& result) {
    kill(pid, SIGKILL);
    result.err += "\n[the test stopped reading: more than 256 MiB of output]\n";
}

} // namespace

// Reads errno, so it must come straight after the call it judges, before another call can
// overwrite it.
void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }
}

pid_t Start(const std::vector<std::string>& args, int in, int out, int err, std::size_t memoryLimit) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        // The pointers refer to the strings in `args`; fork copies them along with the rest of
        // memory, so they hold good up to execv.
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    Check(pid >= 0, "fork");
    if (pid == 0) {
        // An ignored signal stays ignored across exec; a shell would not pass that on.
        std::signal(SIGPIPE, SIG_DFL);
        if (memoryLimit != 0) {
            // Soft and hard limit are set alike and stay in force across exec, so they bind the
            // program itself.
            const rlimit limit{memoryLimit, memoryLimit};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                // _exit, unlike exit, does not flush the stdio buffers copied from the parent,
                // which would write their contents twice. Statuses 125, 126 and 127 tell which
                // step before the program failed.
                _exit(125);
            }
        }
        // The copies made by dup2 lack the close-on-exec flag, so they survive execv while the
        // original pipe ends, opened with O_CLOEXEC, vanish.
        if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

int ExitStatus(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

Result Run(const std::vector<std::string>& args, const std::string& input, Stdout out, Stdin in,
           std::size_t memoryLimit) {
    // A child that stops reading must give this process EPIPE, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    Check(pipe2(inPipe, O_CLOEXEC) == 0 && pipe2(outPipe, O_CLOEXEC) == 0 && pipe2(errPipe, O_CLOEXEC) == 0,
          "pipe2");
    const int devFull = out == Stdout::DevFull ? open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
    const int directory = in == Stdin::Directory ? open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (out == Stdout::ClosedPipe) {
        // Closed before the fork, so even the child's first write finds no reader.
        close(outPipe[0]);
        outPipe[0] = -1;
    }

    const int childOut = devFull >= 0 ? devFull : outPipe[1];
    // With WithStderr nobody keeps the write end of errPipe, so its read end reports end of file
    // at once.
    const pid_t pid = Start(args, directory >= 0 ? directory : inPipe[0], childOut,
                            out == Stdout::WithStderr ? childOut : errPipe[1], memoryLimit);
    // If the parent kept these ends, its reads would never see end of file, and its writes would
    // never get EPIPE after the child had gone.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    if (devFull >= 0) {
        close(devFull);
    }
    if (directory >= 0) {
        close(directory);
    }

    // Feed the input and drain both outputs together, so that no pipe fills up and blocks.
    Result result;
    std::size_t written = 0;
    int inFd = inPipe[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    } else {
        // A blocking write of a large input would wait for the child to read it all, while the
        // child might wait for its own full output pipe to be drained.
        fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    int outFd = outPipe[0];
    int errFd = errPipe[0];
    char buffer[65536];
    while (inFd >= 0 || outFd >= 0 || errFd >= 0) {
        // poll skips negative descriptors and leaves their revents at 0, so a closed stream needs
        // no special case.
        pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            Check(errno == EINTR, "poll");
            continue;
        }
        // Errors and hang-ups count too: the write or read that follows then fails or returns 0,
        // and that closes the descriptor.
        if (inFd >= 0 && fds[0].revents != 0) {
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                close(inFd); // done, or the child stopped reading (EPIPE)
                inFd = -1;
            }
        }
        for (int i = 1; i < 3; ++i) {
            int& fd = i == 1 ? outFd : errFd;
            if (fd >= 0 && fds[i].revents != 0) {
                const ssize_t n = read(fd, buffer, sizeof buffer);
                // Tested before appending, so the capture can pass the cap by at most one buffer.
                if (n > 0 && result.out.size() + result.err.size() > kMostCaptured) {
                    StopRunaway(pid, result);
                    close(fd);
                    fd = -1;
                } else if (n > 0) {
                    (i == 1 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fd);
                    fd = -1;
                }
            }
        }
    }
    int status = 0;
    Check(waitpid(pid, &status, 0) == pid, "waitpid");
    result.status = ExitStatus(status);
    return result;
}

// A pid of -1 marks a child that is already reaped; `in` and `out` are the parent's pipe ends.
struct Conversation::Child {
    pid_t pid = -1;
    int in = -1;
    int out = -1;
    std::string pending; // read beyond the last answer
};

Conversation::Conversation(const std::vector<std::string>& args) : child_(std::make_unique<Child>()) {
    std::signal(SIGPIPE, SIG_IGN);
    int inPipe[2];
    int outPipe[2];
    Check(pipe2(inPipe, O_CLOEXEC) == 0 && pipe2(outPipe, O_CLOEXEC) == 0, "pipe2");
    child_->pid = Start(args, inPipe[0], outPipe[1], STDERR_FILENO);
    close(inPipe[0]);
    close(outPipe[1]);
    child_->in = inPipe[1];
    child_->out = outPipe[0];
}

Conversation::~Conversation() {
    if (child_->pid > 0) {
        // Killed first, so that Finish cannot wait on a child that ignores the end of its input.
        kill(child_->pid, SIGKILL);
        Finish();
    }
}

std::optional<std::string> Conversation::Ask(const std::string& line, int timeoutMs) {
    // The line goes out as given, so the caller supplies its '\n'.
    Check(write(child_->in, line.data(), line.size()) == static_cast<ssize_t>(line.size()), "write");
    std::string& pending = child_->pending;
    char buffer[4096];
    while (pending.find('\n') == std::string::npos) {
        pollfd fd{child_->out, POLLIN, 0};
        const int ready = poll(&fd, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        const ssize_t n = read(child_->out, buffer, sizeof buffer);
        if (n <= 0) {
            return std::nullopt;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t nl = pending.find('\n');
    std::string answer = pending.substr(0, nl);
    // With "a\nb" pending, the answer is "a" and "b" stays as the start of the next one.
    pending.erase(0, nl + 1);
    return answer;
}

Result Conversation::Finish() {
    Result result;
    if (child_->pid < 0) {
        return result;
    }
    // Closed before reading: a child that reads until end of file would otherwise never end, nor
    // would the loop below.
    close(child_->in);
    result.out = child_->pending;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(child_->out, buffer, sizeof buffer)) > 0) {
        if (result.out.size() > kMostCaptured) {
            StopRunaway(child_->pid, result);
            break;
        }
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(child_->out);
    int status = 0;
    Check(waitpid(child_->pid, &status, 0) == child_->pid, "waitpid");
    child_->pid = -1;
    result.status = ExitStatus(status);
    return result;
}

} // namespace testing_process
