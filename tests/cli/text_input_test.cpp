// The input read as text when it arrives in pieces of any size: a byte-order mark split between
// reads, a UTF-16 unit or a surrogate pair split between reads, and a reader that takes the text
// a byte at a time. Every byte of the text is compared, so a character lost or doubled at a seam
// shows wherever it stands.
#include "text_input.h"
#include "utf16_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// `bytes` handed over at most `piece` bytes a read, then the end.
cli::ReadFunction InPieces(const std::string& bytes, std::size_t piece) {
    return [&bytes, piece, at = std::size_t{0}](char* data, std::size_t size) mutable {
        const std::size_t n = std::min({size, piece, bytes.size() - at});
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return cli::Transfer{n, 0};
    };
}

std::string ReadAll(cli::TextInput& input, std::size_t readSize) {
    std::string text;
    std::string buffer(readSize, '\0');
    for (;;) {
        const cli::Transfer read = input.Read(buffer.data(), buffer.size());
        EXPECT_EQ(read.error, 0);
        if (read.bytes == 0 || read.error != 0) {
            return text;
        }
        text.append(buffer.data(), read.bytes);
    }
}

// ASCII, two- and three-byte characters, pairs beyond the first plane (one after another, too),
// a high surrogate without its low one, a low one alone, CRLF and LF.
constexpr std::u16string_view kUnits = u"2012345\r\n"
                                       u"\u010D\u20AC\U0001F600\U0001D11Ea\r\n"
                                       u"\U0001F600\U0001F600\n"
                                       u"\xD83Dx\xDE00\n";
// The same in UTF-8, by hand: each half of a pair alone is U+FFFD (EF BF BD).
const std::string kText = "2012345\r\n"
                          "\xC4\x8D"         // U+010D
                          "\xE2\x82\xAC"     // U+20AC
                          "\xF0\x9F\x98\x80" // U+1F600
                          "\xF0\x9D\x84\x9E" // U+1D11E
                          "a\r\n"
                          "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\n"
                          "\xEF\xBF\xBD"
                          "x"
                          "\xEF\xBF\xBD\n";

TEST(TextInput, ReadsTheSameTextWhateverThePiecesItArrivesIn) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-16 LE", Utf16WithMark(kUnits, false), kText},
        {"UTF-16 BE", Utf16WithMark(kUnits, true), kText},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + kText, kText},
        {"UTF-8 without a mark", kText, kText},
        {"UTF-16 LE ending in half a pair", Utf16WithMark(u"12\xD83D", false), "12\xEF\xBF\xBD"},
        {"UTF-16 BE, a mark alone", "\xFE\xFF", ""},
        {"a byte that starts a UTF-16 mark, then text",
         "\xFF"
         "12\n",
         "\xFF"
         "12\n"},
        {"the start of a UTF-8 mark, then text",
         "\xEF\xBB"
         "12\n",
         "\xEF\xBB"
         "12\n"},
    };
    for (const auto& c : cases) {
        // Every piece size up to a few pairs long meets every seam: the mark's two or three bytes,
        // each unit's two, each pair's four.
        for (std::size_t piece = 1; piece <= 48; ++piece) {
            for (const std::size_t readSize : {1, 2, 7, 4096}) {
                SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece) + " bytes, read " +
                             std::to_string(readSize) + " at a time");
                cli::TextInput input(InPieces(c.bytes, piece));
                ASSERT_EQ(ReadAll(input, readSize), c.text);
            }
        }
    }
}

// `bytes` handed over at most `piece` bytes a read, then a read that fails with `error`.
cli::ReadFunction FailingAfter(const std::string& bytes, std::size_t piece, int error) {
    return [read = InPieces(bytes, piece), error](char* data, std::size_t size) mutable {
        const cli::Transfer t = read(data, size);
        return t.bytes == 0 ? cli::Transfer{0, error} : t;
    };
}

// A read that fails in mid-stream is an error, never the end of the input: taken for the end,
// the lines after it would be lost without a word and the run would end well.
TEST(TextInput, AReadThatFailsAfterSomeTextIsReportedAfterThatText) {
    constexpr int kError = 5; // EIO, as a disk or a pipe's writer may give it
    const struct {
        const char* name;
        std::string bytes;
        std::string text; // what comes before the error
    } cases[] = {
        {"UTF-16 LE", Utf16WithMark(u"2012345\r\n12", false), "2012345\r\n12"},
        {"UTF-16 BE", Utf16WithMark(u"2012345\r\n12", true), "2012345\r\n12"},
        {"UTF-16 LE, the mark alone", Utf16WithMark(u"", false), ""},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "2012345\n12",
         "2012345\n12"},
        {"UTF-8 without a mark", "2012345\n12", "2012345\n12"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {1, 3, 4096}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece) + " bytes");
            cli::TextInput input(FailingAfter(c.bytes, piece, kError));
            std::string text;
            char buffer[7];
            cli::Transfer read;
            // A bound on the reads, so that a reader that never reports the error ends the loop.
            for (int reads = 0; reads < 1000; ++reads) {
                read = input.Read(buffer, sizeof buffer);
                if (read.bytes == 0) {
                    break;
                }
                text.append(buffer, read.bytes);
            }
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(read.bytes, 0U);
            EXPECT_EQ(read.error, kError);
        }
    }
}

// A person at a terminal gets the answer to each line as it is typed: bytes that cannot start a
// mark, or that already show they start none, are handed over without another read, which would
// wait for the next line. An empty line is one byte.
TEST(TextInput, HandsOverTheFirstLineOnceItsBytesTellTheEncoding) {
    // A line of a byte that might start a mark, then its line end, tells the encoding too.
    const std::string lines[] = {"\n", "7\n", "\xEF\n", "\xFF\n", "\xFE\n"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        int reads = 0;
        cli::TextInput input([&](char* data, std::size_t size) {
            ++reads;
            // The next line would come only after the answer to this one.
            const std::size_t n = reads == 1 ? std::min(size, line.size()) : 0;
            std::memcpy(data, line.data(), n);
            return cli::Transfer{n, 0};
        });
        char buffer[16];
        const cli::Transfer read = input.Read(buffer, sizeof buffer);
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(std::string(buffer, read.bytes), line);
    }
}

} // namespace
