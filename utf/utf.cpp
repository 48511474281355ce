/*
 * Converts text between UTF-8 and UTF-16 in either byte order. Reading UTF-8 rests on LeadOf, and
 * writing it on AppendUtf8, which the UTF-16 decoder uses as well. The decoder takes its input in
 * pieces cut anywhere: a lone byte or a first surrogate waits in its members for the next Feed, so
 * Finish has to follow the last piece.
 */
#include "utf.h"

namespace utf {
namespace {

unsigned Byte(char c) {
    return static_cast<unsigned char>(c);
}

// What a UTF-8 character's first byte gives: its length in bytes and its own bits of the code
// point, which each following byte extends by six.
struct Lead {
    std::size_t length;
    char32_t bits;
};

// Tested from the highest range down, so each test needs only a lower bound: 0xE2 gives length 3
// and bits 2. The input is taken to be valid UTF-8; the lead is not checked further.
Lead LeadOf(unsigned lead) {
    if (lead >= 0xF0) {
        return {4, lead & 0x07};
    }
    if (lead >= 0xE0) {
        return {3, lead & 0x0F};
    }
    if (lead >= 0xC0) {
        return {2, lead & 0x1F};
    }
    return {1, lead};
}

} // namespace

// U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c);
    return out;
}

std::optional<char32_t> SingleCharacter(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto [length, bits] = LeadOf(Byte(text[0]));
    char32_t c = bits;
    // Refuses a second character as well as a cut-off one, and keeps the loop below inside the
    // text.
    if (text.size() != length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        c = (c << 6) | (Byte(text[i]) & 0x3F);
    }
    return c;
}

void AppendUtf16(std::string_view utf8, bool bigEndian, std::string& out) {
    const auto unit = [&](char16_t u) {
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        out.push_back(bigEndian ? hi : lo);
        out.push_back(bigEndian ? lo : hi);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [length, bits] = LeadOf(Byte(utf8[i]));
        char32_t c = bits;
        // The second bound stops at the end of a text that breaks off inside a character.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (Byte(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (c >= 0x10000) {
            unit(HighSurrogateOf(c));
            unit(LowSurrogateOf(c));
        } else {
            unit(static_cast<char16_t>(c));
        }
    }
}

void Utf16Decoder::Feed(std::string_view bytes, std::string& out) {
    const auto unit = [this](unsigned first, unsigned second) {
        return static_cast<char16_t>(bigEndian_ ? first << 8 | second : second << 8 | first);
    };
    std::size_t i = 0;
    // A byte left over from the last piece is the first half of this one's first unit. None is
    // marked by -1, as 0 is a valid byte.
    if (oddByte_ >= 0 && !bytes.empty()) {
        Unit(unit(static_cast<unsigned>(oddByte_), Byte(bytes[0])), out);
        oddByte_ = -1;
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2) {
        Unit(unit(Byte(bytes[i]), Byte(bytes[i + 1])), out);
    }
    if (i < bytes.size()) {
        oddByte_ = static_cast<int>(Byte(bytes[i]));
    }
}

void Utf16Decoder::Unit(char16_t unit, std::string& out) {
    if (high_ != 0 && IsLowSurrogate(unit)) {
        AppendUtf8(out, FromSurrogates(high_, unit));
        high_ = 0;
        return;
    }
    // The waiting half is replaced, but the current unit still has to be handled below; it may
    // itself be a first half.
    if (high_ != 0) {
        AppendUtf8(out, kReplacement); // a first half without its second
        high_ = 0;
    }
    if (IsHighSurrogate(unit)) {
        high_ = unit;
    } else {
        AppendUtf8(out, IsLowSurrogate(unit) ? kReplacement : char32_t{unit});
    }
}

// Both can be pending: big-endian D8 3D D8 leaves a first surrogate and an odd byte, giving two
// replacement characters.
void Utf16Decoder::Finish(std::string& out) {
    if (high_ != 0) {
        AppendUtf8(out, kReplacement);
        high_ = 0;
    }
    if (oddByte_ >= 0) {
        AppendUtf8(out, kReplacement);
        oddByte_ = -1;
    }
}

} // namespace utf
