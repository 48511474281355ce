// A character of each UTF-8 length, written and read back; one above U+FFFF in UTF-16's halves;
// an odd byte at the end of UTF-16; UTF-16 read in pieces of any size.
#include "utf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Utf8, WritesAndReadsACharacterOfEachLength) {
    const struct {
        char32_t c;
        const char* utf8;
    } cases[] = {{U'A', "A"},
                 // Each side of each change of length.
                 {U'\x7F', "\x7F"},
                 {U'\u0080', "\xC2\x80"},
                 {U'\u010D', "\xC4\x8D"},
                 {U'\u07FF', "\xDF\xBF"},
                 {U'\u0800', "\xE0\xA0\x80"},
                 {U'\u20AC', "\xE2\x82\xAC"},
                 {U'\uFFFF', "\xEF\xBF\xBF"},
                 {U'\U00010000', "\xF0\x90\x80\x80"},
                 {U'\U0001F600', "\xF0\x9F\x98\x80"},
                 {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
                 // A continuation byte whose low bits are clear: a stray bit shows there.
                 {U'\u0100', "\xC4\x80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf::ToUtf8(c.c), c.utf8);
        EXPECT_EQ(utf::SingleCharacter(c.utf8), c.c);
    }
}

TEST(Utf8, ASingleCharacterIsExactlyOne) {
    // "\xC4" is a lead byte without its second byte. The "a" after "\xC4\x8D" is a literal of its
    // own because it is also a hex digit, which the escape would otherwise take in.
    for (const char* text : {"", "ab", "\xC4",
                             "\xC4\x8D"
                             "a",
                             "Shift"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf::SingleCharacter(text), std::nullopt);
    }
}

TEST(Utf16, SplitsAndJoinsACharacterAboveTheFirstPlane) {
    // The first and last characters of the range, one at a block of 1024, and one in between.
    const struct {
        char32_t c;
        char16_t high, low;
    } rows[] = {
        {U'\U00010000', u'\xD800', u'\xDC00'},
        {U'\U00010400', u'\xD801', u'\xDC00'},
        {U'\U0001F600', u'\xD83D', u'\xDE00'},
        {U'\U0010FFFF', u'\xDBFF', u'\xDFFF'},
    };
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<unsigned long>(row.c));
        EXPECT_EQ(utf::HighSurrogateOf(row.c), row.high);
        EXPECT_EQ(utf::LowSurrogateOf(row.c), row.low);
        EXPECT_EQ(utf::FromSurrogates(row.high, row.low), row.c);
    }
    EXPECT_TRUE(utf::IsHighSurrogate(0xD800) && utf::IsHighSurrogate(0xDBFF));
    // The neighbours just outside the range; joined by ||, either one accepted fails the line.
    EXPECT_FALSE(utf::IsHighSurrogate(0xD7FF) || utf::IsHighSurrogate(0xDC00));
    EXPECT_TRUE(utf::IsLowSurrogate(0xDC00) && utf::IsLowSurrogate(0xDFFF));
    EXPECT_FALSE(utf::IsLowSurrogate(0xDBFF) || utf::IsLowSurrogate(0xE000));
}

// An odd byte left at the end stands for half a character whatever its value, a zero included.
TEST(Utf16, AnOddLastByteBecomesAReplacementWhateverItsValue) {
    for (const char odd : {'\0', '7', '\xFF'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(odd)));
        utf::Utf16Decoder decoder;
        std::string out;
        decoder.Feed(std::string_view("A\0", 2), out);
        decoder.Feed(std::string_view(&odd, 1), out);
        decoder.Finish(out);
        EXPECT_EQ(out, "A\xEF\xBF\xBD");
    }
}

TEST(Utf16, ReadsTheSameTextWhateverThePiecesAndReplacesWhatIsLeftHalf) {
    using namespace std::string_literals;
    const struct {
        bool bigEndian;
        std::string bytes, utf8;
    } cases[] = {
        {false, "\x00\x01"s, "\xC4\x80"},                 // a unit whose first byte is zero
        {true, "\x01\x00"s, "\xC4\x80"},                  // the same, the high byte first
        {false, "A\x00\x00"s, "A\xEF\xBF\xBD"},           // an odd zero byte at the end
        {false, "\x3D\xD8"s, "\xEF\xBF\xBD"},             // a first half with no second at the end
        {false, "\x00\xDC\x41\x00"s, "\xEF\xBF\xBD\x41"}, // a second half with no first, then A
        {false, "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string whole;
        utf::Utf16Decoder atOnce(c.bigEndian);
        atOnce.Feed(c.bytes, whole);
        atOnce.Finish(whole);
        EXPECT_EQ(whole, c.utf8);
        std::string byByte;
        utf::Utf16Decoder inBytes(c.bigEndian);
        for (const char b : c.bytes) {
            inBytes.Feed(std::string_view(&b, 1), byByte);
        }
        inBytes.Finish(byByte);
        EXPECT_EQ(byByte, c.utf8);
    }
}

// UTF-8 to UTF-16 in each byte order: written as Windows writes it, and read back whole.
TEST(Utf16, WritesWhatItReadsInEachByteOrder) {
    using namespace std::string_literals;
    const struct {
        const char* utf8;
        std::string little;
    } cases[] = {
        {"A", "A\x00"s},
        {"\xC4\x8D", "\x0D\x01"s},                 // U+010D, two bytes
        {"\xE2\x80\x9E", "\x1E\x20"s},             // U+201E, three bytes
        {"\xF0\x9F\x98\x80", "\x3D\xD8\x00\xDE"s}, // U+1F600, a surrogate pair
        {"\xF0\x90\x80\x80", "\x00\xD8\x00\xDC"s}, // U+10000, the first that needs a pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string little;
        utf::AppendUtf16(c.utf8, false, little);
        EXPECT_EQ(little, c.little);
        std::string big;
        utf::AppendUtf16(c.utf8, true, big);
        std::string swapped = c.little;
        for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) {
            std::swap(swapped[i], swapped[i + 1]);
        }
        EXPECT_EQ(big, swapped);
        std::string back;
        utf::Utf16Decoder decoder(true);
        decoder.Feed(big, back);
        decoder.Finish(back);
        EXPECT_EQ(back, c.utf8);
    }
}

// A character cut off at the end is written as far as its bytes go, and nothing past them is
// read.
TEST(Utf16, WritesACutOffLastCharacterFromItsOwnBytesOnly) {
    using namespace std::string_literals;
    const std::string text = "A\xE2\x80\x9E"s;
    std::string out;
    utf::AppendUtf16(std::string_view(text).substr(0, 3), false, out);
    EXPECT_EQ(out, "A\x00\x80\x00"s); // the lead's bits and the one byte after it, not the next
}

} // namespace
