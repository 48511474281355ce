#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_process {

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
    }
}

pid_t Start(const std::vector<std::string>& args, int in, int out, int err) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    Check(pid >= 0, "fork");
    if (pid == 0) {
        // An ignored signal stays ignored across exec; a shell would not pass that on.
        std::signal(SIGPIPE, SIG_DFL);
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

Result Run(const std::vector<std::string>& args, const std::string& input, Stdout out, Stdin in) {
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
        close(outPipe[0]);
        outPipe[0] = -1;
    }

    const pid_t pid =
        Start(args, directory >= 0 ? directory : inPipe[0], devFull >= 0 ? devFull : outPipe[1], errPipe[1]);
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
        fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    int outFd = outPipe[0];
    int errFd = errPipe[0];
    char buffer[65536];
    while (inFd >= 0 || outFd >= 0 || errFd >= 0) {
        pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            Check(errno == EINTR, "poll");
            continue;
        }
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
                if (n > 0) {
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

} // namespace testing_process
