// The program's edge to the operating system, the one part of pozmod-cli that differs between
// platforms: setting up the standard streams, reading and writing a file descriptor, and on
// Windows the command line. Each platform has its own implementation of these few calls
// (io_posix.cpp, io_windows.cpp); everything else is shared. (Not io.h: that name would hide the
// Windows C runtime's <io.h> from every file that has this folder on its include path.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// True when `path` (UTF-8) names an existing file that is not a directory.
bool IsExistingFile(std::string_view path);

// True when `path` (UTF-8) names a directory.
bool IsDirectory(std::string_view path);

// Opens the file `path` (UTF-8) for reading: its descriptor, or -1 with errno set.
int OpenForReading(std::string_view path);
void CloseFile(int fd);

#if defined(_WIN32)
// The command line as Windows hands it to wmain, in UTF-16, made UTF-8 for the rest of the
// program: argc() and argv() as main would have them.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, wchar_t** argv);
    int argc() const { return static_cast<int>(strings_.size()); }
    const char* const* argv() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<const char*> pointers_;
};
#endif

} // namespace cli
