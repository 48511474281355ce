/*
 * Thin wrappers over POSIX calls: a failed read or write returns its errno inside Transfer, while
 * OpenForReading returns -1 and leaves the reason in errno.
 */
#include "system_io.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

void PrepareStandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
}

Transfer ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        if (n >= 0) {
            return {static_cast<std::size_t>(n), 0};
        }
        if (errno != EINTR) {
            return {0, errno};
        }
    }
}

Transfer WriteSome(int fd, const char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::write(fd, data, size);
        // A short write is a success too, so the caller must continue after `bytes`.
        if (n >= 0) {
            return {static_cast<std::size_t>(n), 0};
        }
        if (errno != EINTR) {
            return {0, errno};
        }
    }
}

bool IsExistingFile(std::string_view path) {
    struct stat info {};
    // The copy supplies the terminating NUL that a string_view may lack. stat follows symbolic
    // links, so a link to a folder is no file.
    return !path.empty() && ::stat(std::string(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

int OpenForReading(std::string_view path) {
    return ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
}

void CloseFile(int fd) {
    ::close(fd);
}

bool IsDirectory(std::string_view path) {
    struct stat info {};
    return !path.empty() && ::stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace cli
