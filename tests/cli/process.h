// Runs a program as a child process with given standard input and collects what it writes, for
// tests that drive the real pozmod-cli binary.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_process {

enum class Stdout {
    Capture,    // a pipe that is read to the end
    DevFull,    // /dev/full: every write fails with ENOSPC
    ClosedPipe, // a pipe whose reading end is already closed: writes fail with EPIPE
    WithStderr, // one pipe for standard output and error, as `2>&1`: Result::out holds both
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

// With `memoryLimit` (bytes, 0 for none) the child's memory is capped, so that a large enough
// input makes it run out for real (POSIX only).
Result Run(const std::vector<std::string>& args, const std::string& input = {}, Stdout out = Stdout::Capture,
           Stdin in = Stdin::Bytes, std::size_t memoryLimit = 0);

// A child that is talked to a line at a time through pipes, as a program that sends a request
// and waits for the answer before it sends the next.
class Conversation {
public:
    explicit Conversation(const std::vector<std::string>& args);
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Writes `line` and waits up to `timeoutMs` for the next line of standard output; the line
    // without its '\n', or nullopt when none came in time.
    std::optional<std::string> Ask(const std::string& line, int timeoutMs);

    // Closes the child's input, reads what it writes until it ends, and gives its exit status.
    Result Finish();

private:
    struct Child;
    std::unique_ptr<Child> child_;
};

#if defined(_WIN32)
// Starts `args` (args[0] is the program) with the given Windows handles, which it inherits, as its
// standard input, output and error, as Run starts its children; returns the process's handle.
void* StartWithHandles(const std::vector<std::string>& args, void* in, void* out, void* err);
#endif

// Starts `args` (args[0] is the program) with the given descriptors as its standard input,
// output and error. The program gets SIGPIPE at its default action, as from a shell, so one that
// does not guard against it dies instead of reporting the closed pipe. `memoryLimit` as for Run.
pid_t Start(const std::vector<std::string>& args, int in, int out, int err, std::size_t memoryLimit = 0);

// The exit status of a child from its wait status: 128 + signal number if it was killed.
int ExitStatus(int waitStatus);

// Throws with errno's message when a system call did not succeed.
void Check(bool ok, const char* what);

} // namespace testing_process
