// UTF-8 and UTF-16: a code point written as UTF-8 and read back, and UTF-16 decoded into UTF-8 as
// it arrives, in pieces of any size. Hand-written because the standard library's converters
// (codecvt_utf8_utf16) are deprecated and iconv is not part of Windows' C runtime; the rules are
// a few lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf {

// What stands for half a character: a surrogate without its other half, an odd last byte.
inline constexpr char32_t kReplacement = 0xFFFD;

// UTF-16's surrogates: the two halves in which a character above U+FFFF travels.
constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t FromSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
constexpr char16_t HighSurrogateOf(char32_t c) {
    return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t c) {
    return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// Appends the code point `c` (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
std::string ToUtf8(char32_t c);

// The one character that `text` holds in UTF-8, by the length its first byte gives; nullopt when
// text is empty or longer or shorter than that (a key's name such as "Shift", or two characters).
std::optional<char32_t> SingleCharacter(std::string_view text);

// UTF-8 (well formed, as Utf16Decoder writes it) to UTF-16 in the given byte order, appended
// to `out`; what a cut-off last character holds is written as far as it goes.
void AppendUtf16(std::string_view utf8, bool bigEndian, std::string& out);

// UTF-16 (after its byte-order mark) to UTF-8, fed in pieces of any size: half a unit, or the
// first half of a surrogate pair, at the end of one piece waits for the next. A surrogate without
// its other half, and at the end an odd byte, each become kReplacement.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian = false) : bigEndian_(bigEndian) {}

    // Appends the text of `bytes` to `out`.
    void Feed(std::string_view bytes, std::string& out);
    // The input has ended: appends what stands for a half character still waiting.
    void Finish(std::string& out);

private:
    void Unit(char16_t unit, std::string& out);

    bool bigEndian_;
    int oddByte_ = -1;  // the first byte of a unit whose second is to come; -1 for none
    char16_t high_ = 0; // the first half of a pair whose second is to come; 0 for none
};

} // namespace utf
