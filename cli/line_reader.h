// Reads its input (a ReadFunction: a file descriptor, or the tests' pieces) in large blocks and
// hands its lines to a sink, without copying them and with constant memory whatever the input.
//
// The sink provides
//   void Lines(std::string_view block); // whole lines, each ending in '\n' (see ForEachLine)
//   void Line(std::string_view line);   // the last part of a long line, or a last line that
//                                       // has no '\n'; without the '\n' and a '\r' before it
//   void Piece(std::string_view part);  // a part of a line longer than the buffer; more follows
//   void Flush();                       // writes out what is answered: called before each read,
//                                       // which may wait (a person typing, a program that
//                                       // waits for the answer before it sends more)
//   bool Stopped() const;               // checked before each read: true ends the reading
// Empty input gives no line. Every view stays valid only during the call. The input is read as
// text (text_input.h): a byte-order mark is skipped, UTF-16 becomes UTF-8.
#pragma once

#include "system_io.h"
#include "text_input.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// A line as the modes see it: without a '\r' that ends it (CRLF input).
inline std::string_view WithoutCarriageReturn(std::string_view line) noexcept {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// Calls f(line) for each line of `block`, whole lines each ending in '\n', the line without its
// '\n' and a '\r' before it. A last line without a '\n' is handed over all the same.
template <class F> void ForEachLine(std::string_view block, F&& f) {
    while (!block.empty()) {
        const std::size_t nl = block.find('\n');
        f(WithoutCarriageReturn(block.substr(0, nl)));
        block.remove_prefix(nl == block.npos ? block.size() : nl + 1);
    }
}

class LineReader {
public:
    // A capacity below 2 would leave no room to hold back a '\r'; it is raised to 2.
    explicit LineReader(ReadFunction source, std::size_t capacity = std::size_t{1} << 20)
        : input_(std::move(source)), buffer_(capacity < 2 ? 2 : capacity) {}

    // Reads to the end of the input, or until the sink stops. False on a read error (error()).
    template <class Sink> bool Run(Sink& sink);

    int error() const noexcept { return error_; }
    // What the input looks like when error() is kNotText.
    const std::string& refusal() const noexcept { return input_.refusal(); }
    bool refusedNul() const noexcept { return input_.refusedNul(); }

private:
    TextInput input_;
    std::vector<char> buffer_;
    int error_ = 0;
};

template <class Sink> bool LineReader::Run(Sink& sink) {
    const std::size_t capacity = buffer_.size();
    char* const data = buffer_.data();
    std::size_t have = 0;    // bytes in the buffer, from its start
    bool inLongLine = false; // pieces of the current line have been handed over
    for (;;) {
        // Flushing before every read rather than per line keeps a large file's speed: a read of
        // a file comes only once per buffer, and only a read may wait.
        sink.Flush();
        if (sink.Stopped()) {
            return true;
        }
        const Transfer read = input_.Read(data + have, capacity - have);
        if (read.error != 0) {
            error_ = read.error;
            return false;
        }
        if (read.bytes == 0) {
            if (have > 0 || inLongLine) {
                sink.Line(WithoutCarriageReturn(std::string_view(data, have)));
            }
            return true;
        }
        have += read.bytes;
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
    }
}

} // namespace cli
