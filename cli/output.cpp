#include "output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

Output::Output(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity + kSlack) {}

void Output::WriteOut() {
    std::size_t done = 0;
    while (done < size_ && error_ == 0) {
        const ssize_t w = ::write(fd_, buffer_.data() + done, size_ - done);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
        } else if (w < 0 && errno != EINTR) {
            error_ = errno;
        } else if (w == 0) {
            error_ = EIO; // a write that makes no progress would loop for ever
        }
    }
    size_ = 0; // after an error too: nothing more will be written, so the buffer stays small
}

void Output::MakeRoom(std::size_t n) {
    WriteOut();
    if (n + kSlack > buffer_.size()) {
        buffer_.resize(n + kSlack);
    }
}

void Output::Write(std::string_view text) {
    char* p = Reserve(text.size());
    std::memcpy(p, text.data(), text.size());
    Advance(text.size());
}

bool Output::Flush() {
    if (error_ == 0) {
        WriteOut();
    }
    return error_ == 0;
}

} // namespace cli
