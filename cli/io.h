// The program's edge to the operating system, the one part of pozmod-cli that differs between
// platforms: setting up the standard streams, reading and writing a file descriptor. Each
// platform has its own implementation of these few calls (io_posix.cpp); everything else is
// shared.
#pragma once

#include <cstddef>

namespace cli {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// Called once before anything is read or written. A write into a closed pipe must come back as
// an error (EPIPE) that the program reports, instead of ending it silently.
void PrepareStandardStreams();

struct Transfer {
    std::size_t bytes = 0; // bytes read or written
    int error = 0;         // an errno value; 0 when the call succeeded
};

// Reads up to `size` bytes into `data`: some bytes, none at the end of the input, or an error.
// An interrupted call is retried.
Transfer ReadSome(int fd, char* data, std::size_t size);

// Writes up to `size` bytes from `data`: some bytes, or an error. An interrupted call is
// retried.
Transfer WriteSome(int fd, const char* data, std::size_t size);

} // namespace cli
