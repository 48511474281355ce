#include "output.h"

#include "system_io.h"

#include <algorithm>
#include <cerrno>

namespace cli {

// Never empty, so that Reserve always gives a real address, even for nothing.
Output::Output(int fd, std::size_t capacity) : fd_(fd), buffer_(capacity > 0 ? capacity : 1) {}

void Output::WriteOut() {
    std::size_t done = 0;
    while (done < size_ && error_ == 0) {
        const Transfer written = WriteSome(fd_, buffer_.data() + done, size_ - done);
        done += written.bytes;
        if (written.error != 0) {
            error_ = written.error;
        } else if (written.bytes == 0) {
            error_ = EIO; // a write that makes no progress would loop for ever
        }
    }
    size_ = 0; // after an error too: nothing more will be written, so the buffer stays small
}

void Output::MakeRoom(std::size_t n) {
    WriteOut();
    if (n > buffer_.size()) {
        buffer_.resize(n);
    }
}

void Output::WriteInParts(std::string_view text) {
    while (!text.empty()) {
        if (size_ == buffer_.size()) {
            WriteOut();
        }
        const std::size_t n = std::min(text.size(), buffer_.size() - size_);
        std::memcpy(buffer_.data() + size_, text.data(), n);
        size_ += n;
        text.remove_prefix(n);
    }
}

bool Output::Flush() {
    if (error_ == 0) {
        WriteOut();
    }
    return error_ == 0;
}

} // namespace cli
