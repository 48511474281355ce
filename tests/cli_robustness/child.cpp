/*
 * Keeps a program's input and output in memory files and collects its exit with its peak memory. A
 * program that inherits a descriptor shares its offset, so after the run the offset tells how far
 * the input was read. Writes, reads and waits interrupted by a signal are tried again.
 */
#include "child.h"

#include "process.h"

#include <cerrno>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace robustness {

using testing_process::Check;

MemoryFile::MemoryFile(std::string_view bytes) : fd_(memfd_create("pozmod-cli-test", MFD_CLOEXEC)) {
    Check(fd_ >= 0, "memfd_create");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
        Check(n > 0 || errno == EINTR, "write");
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // Writing left the offset at the end, where a program given this descriptor would read
    // nothing.
    Check(lseek(fd_, 0, SEEK_SET) == 0, "lseek");
}

MemoryFile::~MemoryFile() {
    close(fd_);
}

off_t MemoryFile::Offset() const {
    return lseek(fd_, 0, SEEK_CUR);
}

std::string MemoryFile::Contents() const {
    // Finding the size moves the shared offset to the end, so call Offset before Contents; pread
    // below leaves it alone.
    const off_t size = lseek(fd_, 0, SEEK_END);
    Check(size >= 0, "lseek");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        Check(n > 0 || (n < 0 && errno == EINTR), "pread");
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return bytes;
}

Exit Wait(pid_t pid) {
    int status = 0;
    rusage usage{};
    pid_t waited = -1;
    do {
        waited = wait4(pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    Check(waited == pid, "wait4");
    Exit exit;
    exit.status = testing_process::ExitStatus(status);
    exit.peakRssKiB = usage.ru_maxrss;
    return exit;
}

} // namespace robustness
