// Runs a program as a child process with given standard input and collects what it writes, for
// tests that drive the real pozmod-cli binary.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_process {

enum class Stdout {
    Capture,    // a pipe that is read to the end
    DevFull,    // /dev/full: every write fails with ENOSPC
    ClosedPipe, // a pipe whose reading end is already closed: writes fail with EPIPE
};

enum class Stdin {
    Bytes,     // the given input, then end of file
    Directory, // a directory: every read fails with EISDIR
};

struct Result {
    int status = -1; // the exit status; 128 + signal number if the program was killed
    std::string out; // standard output (Stdout::Capture only)
    std::string err; // standard error
};

Result Run(const std::vector<std::string>& args, const std::string& input = {}, Stdout out = Stdout::Capture,
           Stdin in = Stdin::Bytes);

// Starts `args` (args[0] is the program) with the given descriptors as its standard input,
// output and error. The program gets SIGPIPE at its default action, as from a shell, so one that
// does not guard against it dies instead of reporting the closed pipe.
pid_t Start(const std::vector<std::string>& args, int in, int out, int err);

// The exit status of a child from its wait status: 128 + signal number if it was killed.
int ExitStatus(int waitStatus);

// Throws with errno's message when a system call did not succeed.
void Check(bool ok, const char* what);

} // namespace testing_process
