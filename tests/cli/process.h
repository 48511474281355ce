// Runs a program as a child process with given standard input and collects what it writes, for
// tests that drive the real pozmod-cli binary.
#pragma once

#include <string>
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

} // namespace testing_process
