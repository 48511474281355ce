// Files in memory as pozmod-cli's standard streams (started with testing_process::Start), for
// tests that need what a pipe helper cannot give: input that the program reads in full blocks (so
// block seams fall where the test puts them), how far it read, its peak memory, and a reader that
// goes away mid-run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace robustness {

// A file that lives in memory (memfd): the program reads it as it would read a regular file.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes = {});
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const noexcept { return fd_; }
    // Where the shared file offset stands: for an input, how far the program has read it.
    off_t Offset() const;
    std::string Contents() const;

private:
    int fd_;
};

struct Exit {
    int status = -1;     // the exit status; 128 + signal number if the program was killed
    long peakRssKiB = 0; // the program's maximum resident set size
};

// Waits for the program and returns its exit and its peak memory (wait4: this child only).
Exit Wait(pid_t pid);

} // namespace robustness
