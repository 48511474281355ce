// Buffered output to a file descriptor with write(2), for millions of short lines.
//
// Write errors (a closed pipe, a full disk, a closed descriptor) are remembered, not thrown:
// after the first one nothing more is written, failed() turns true and error() holds errno, so
// the caller can stop early and report it. SIGPIPE must be ignored by the program for a closed
// pipe to show up here as EPIPE instead of ending the process silently.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace cli {

class Output {
public:
    // Bytes past a Reserve'd area that may be written too; a vector kernel stores whole blocks.
    static constexpr std::size_t kSlack = 64;

    // The capacity is a few times the reader's buffer, so that a block of lines, whose output
    // can be three times as large, rarely needs more than one flush.
    explicit Output(int fd, std::size_t capacity = std::size_t{4} << 20);

    // Room for at least `n` bytes, plus kSlack, at the end of the content; flushes the content,
    // or grows the buffer if `n` exceeds its capacity. The pointer is valid until the next call
    // of Reserve, Write or Flush.
    char* Reserve(std::size_t n) {
        if (size_ + n + kSlack > buffer_.size()) {
            MakeRoom(n);
        }
        return buffer_.data() + size_;
    }
    // The first `n` reserved bytes become content.
    void Advance(std::size_t n) noexcept { size_ += n; }
    void Write(std::string_view text);

    // Writes all content out. False once any write has failed.
    bool Flush();

    bool failed() const noexcept { return error_ != 0; }
    int error() const noexcept { return error_; }

private:
    void MakeRoom(std::size_t n);
    void WriteOut(); // writes all content and empties the buffer

    int fd_;
    std::vector<char> buffer_;
    std::size_t size_ = 0;
    int error_ = 0;
};

} // namespace cli
