// The Windows edge of pozmod-cli: the standard streams in binary mode, reads and writes through
// the Win32 calls with their errors told as errno values (so that the messages are those of the
// POSIX build), and the UTF-16 command line turned into UTF-8.
#include "system_io.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace cli {

namespace {

int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_BROKEN_PIPE: // the reader has gone
    case ERROR_NO_DATA:     // the reader is going (Windows' answer for an anonymous pipe)
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    default:
        return EIO;
    }
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A path in UTF-16, empty for one that no Windows path can be.
std::wstring WidePath(std::string_view path) {
    const int size = static_cast<int>(std::min<std::size_t>(path.size(), 32768));
    const int n = path.size() <= 32767 ? MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0) : 0;
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), n);
    }
    return wide;
}

// ReadFile and WriteFile count in DWORDs.
DWORD Chunk(std::size_t size) {
    return static_cast<DWORD>(size < (DWORD{1} << 30) ? size : (DWORD{1} << 30));
}

} // namespace

void PrepareStandardStreams() {
    // Bytes go through unchanged: a '\r' in the input reaches the line reader, which handles
    // CRLF as on every system, and each line written ends in '\n' alone, as on Linux.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

Transfer ReadSome(int fd, char* data, std::size_t size) {
    DWORD n = 0;
    if (ReadFile(HandleOf(fd), data, Chunk(size), &n, nullptr)) {
        return {n, 0};
    }
    const DWORD error = GetLastError();
    // A pipe whose writer has closed it is at its end.
    return error == ERROR_BROKEN_PIPE ? Transfer{0, 0} : Transfer{0, ErrnoOf(error)};
}

Transfer WriteSome(int fd, const char* data, std::size_t size) {
    DWORD n = 0;
    if (WriteFile(HandleOf(fd), data, Chunk(size), &n, nullptr)) {
        return {n, 0};
    }
    return {0, ErrnoOf(GetLastError())};
}

bool IsExistingFile(std::string_view path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int OpenForReading(std::string_view path) {
    const std::wstring wide = WidePath(path);
    const HANDLE file = wide.empty()
                            ? INVALID_HANDLE_VALUE
                            : CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = wide.empty() ? ENOENT : ErrnoOf(GetLastError());
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        errno = EMFILE;
    }
    return fd;
}

void CloseFile(int fd) {
    _close(fd); // the handle with it
}

Utf8Arguments::Utf8Arguments(int argc, wchar_t** argv) {
    for (int i = 0; i < argc; ++i) {
        // CP_UTF8, never the ANSI code page: that would turn a 'č' into a 'c' (best fit) and so
        // into a different reference number; in UTF-8 it is dropped like any non-Latin letter.
        const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
        if (n > 0) {
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), n, nullptr, nullptr);
        }
        arg.pop_back(); // the terminating NUL, which the string holds anyway
        strings_.push_back(std::move(arg));
    }
    for (const std::string& s : strings_) {
        pointers_.push_back(s.c_str());
    }
    pointers_.push_back(nullptr);
}

bool IsDirectory(std::string_view path) {
    const std::wstring wide = WidePath(path);
    const DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace cli
