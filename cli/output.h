// Buffered output to a file descriptor, for millions of short lines.
//
// Write errors (a closed pipe, a full disk, a closed descriptor) are remembered, not thrown:
// after the first one nothing more is written, failed() turns true and error() holds errno, so
// the caller can stop early and report it. For a closed pipe to show up here as EPIPE instead of
// ending the process silently, the program calls PrepareStandardStreams (system_io.h) first.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace cli {

class Output {
public:
    // Large enough that a write call carries thousands of lines; small enough that a short run
    // does not pay for touching megabytes of fresh memory. A line larger than the capacity grows
    // the buffer to its size.
    explicit Output(int fd, std::size_t capacity = std::size_t{256} << 10);

    // Room for at least `n` bytes at the end of the content; flushes the content, or grows the
    // buffer if `n` exceeds its capacity. The pointer is valid until the next call of Reserve,
    // Write or Flush.
    char* Reserve(std::size_t n) {
        if (size_ + n > buffer_.size()) {
            MakeRoom(n);
        }
        return buffer_.data() + size_;
    }
    // The first `n` reserved bytes become content.
    void Advance(std::size_t n) noexcept { size_ += n; }
    // Unlike Reserve, never grows the buffer: a text larger than the room left goes out in parts.
    // So the held parts of a long line are written without asking for memory, and running out of
    // memory can never leave half a line written.
    void Write(std::string_view text) {
        if (size_ + text.size() <= buffer_.size()) {
            std::memcpy(buffer_.data() + size_, text.data(), text.size());
            size_ += text.size();
        } else {
            WriteInParts(text);
        }
    }

    // Writes all content out. False once any write has failed.
    bool Flush();

    bool failed() const noexcept { return error_ != 0; }
    int error() const noexcept { return error_; }

private:
    void MakeRoom(std::size_t n);
    void WriteInParts(std::string_view text);
    void WriteOut(); // writes all content and empties the buffer

    int fd_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
    int error_ = 0;
};

} // namespace cli
