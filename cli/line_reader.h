// Reads a file descriptor in large blocks with read(2) and hands its lines to a sink, without
// copying them and with constant memory whatever the input.
//
// The sink provides
//   void Lines(std::string_view block); // whole lines, each ending in '\n' (see ForEachLine)
//   void Line(std::string_view line);   // the last part of a long line, or a last line that
//                                       // has no '\n'; without the '\n' and a '\r' before it
//   void Piece(std::string_view part);  // a part of a line longer than the buffer; more follows
//   bool Stopped() const;               // checked after each block: true ends the reading
// Empty input gives no line. Every view stays valid only during the call, and at least kSlack
// bytes after its end may be read, whatever they hold.
#pragma once

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

// A line as the modes see it: without a '\r' that ends it (CRLF input).
inline std::string_view WithoutCarriageReturn(std::string_view line) noexcept {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Bit i set when p[i] is '\n', for the 64 bytes from p. Lines in billing runs are short, so
// finding their ends by masks of 64 bytes beats a memchr call per line.
inline std::uint64_t NewlineMask(const char* p) noexcept {
#if defined(__SSE2__)
    const __m128i nl = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        mask |=
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nl))))
            << (16 * i);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        mask |= static_cast<std::uint64_t>(p[i] == '\n') << i;
    }
    return mask;
#endif
}

// Calls f(line) for each line of `block` (whole lines, each ending in '\n'; 64 bytes past its
// end readable), the line without its '\n' and a '\r' before it.
template <class F> void ForEachLine(std::string_view block, F&& f) {
    const char* begin = block.data();
    const char* const end = block.data() + block.size();
    for (const char* chunk = begin; chunk < end; chunk += 64) {
        std::uint64_t mask = NewlineMask(chunk);
        const auto left = static_cast<std::size_t>(end - chunk);
        if (left < 64) {
            mask &= (std::uint64_t{1} << left) - 1;
        }
        for (; mask != 0; mask &= mask - 1) {
            const char* nl = chunk + std::countr_zero(mask);
            f(WithoutCarriageReturn(std::string_view(begin, static_cast<std::size_t>(nl - begin))));
            begin = nl + 1;
        }
    }
}

class LineReader {
public:
    static constexpr std::size_t kSlack = 64;

    // A capacity below 2 would leave no room to hold back a '\r'; it is raised to 2.
    explicit LineReader(int fd, std::size_t capacity = std::size_t{1} << 20)
        : fd_(fd), buffer_((capacity < 2 ? 2 : capacity) + kSlack) {}

    // Reads to the end of the input, or until the sink stops. False on a read error (error()).
    template <class Sink> bool Run(Sink& sink);

    int error() const noexcept { return error_; }

private:
    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
};

template <class Sink> bool LineReader::Run(Sink& sink) {
    const std::size_t capacity = buffer_.size() - kSlack;
    char* const data = buffer_.data();
    std::size_t have = 0;    // bytes in the buffer, from its start
    bool inLongLine = false; // pieces of the current line have been handed over
    for (;;) {
        const ssize_t n = ::read(fd_, data + have, capacity - have);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error_ = errno;
            return false;
        }
        if (n == 0) {
            if (have > 0 || inLongLine) {
                sink.Line(WithoutCarriageReturn(std::string_view(data, have)));
            }
            return true;
        }
        have += static_cast<std::size_t>(n);
        const char* begin = data;
        const char* const end = data + have;
        const char* lastNl = end;
        if (inLongLine) {
            if (const auto* nl = static_cast<const char*>(std::memchr(begin, '\n', have))) {
                sink.Line(
                    WithoutCarriageReturn(std::string_view(begin, static_cast<std::size_t>(nl - begin))));
                inLongLine = false;
                begin = nl + 1;
            } else {
                lastNl = begin; // no line end at all: no need to look for the last one
            }
        }
        while (lastNl > begin && lastNl[-1] != '\n') {
            --lastNl;
        }
        if (lastNl > begin) {
            sink.Lines(std::string_view(begin, static_cast<std::size_t>(lastNl - begin)));
            begin = lastNl;
        }
        std::size_t rest = static_cast<std::size_t>(end - begin);
        if (rest == capacity) {
            // A full buffer without a line end: hand it over as a piece, but keep a final '\r'
            // back so that a CRLF split across two reads is still seen as one line end.
            const std::size_t part = data[rest - 1] == '\r' ? rest - 1 : rest;
            sink.Piece(std::string_view(data, part));
            inLongLine = true;
            begin += part;
            rest -= part;
        }
        std::memmove(data, begin, rest);
        have = rest;
        if (sink.Stopped()) {
            return true;
        }
    }
}

} // namespace cli
