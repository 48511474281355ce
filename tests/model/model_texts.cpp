/*
 * Restates the text rules on whole code points, so that the model can work out its expected
 * results. ControlNumber cleans its data through LettersAndDigits; NormalisedClassifier goes
 * through Trimmed and Digits before it fills or cuts. FromUtf8 and ToUtf8 convert between bytes
 * and code points. No function keeps state between calls.
 */
#include "model_texts.h"

namespace model {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

char32_t AsciiUpper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// Appends one decimal digit to a number known only by its remainder. From 0..96 the sum stays
// below 970, however long the number.
int Remainder97(int remainder, int digit) {
    return (remainder * 10 + digit) % 97;
}

} // namespace

std::u32string LettersAndDigits(std::u32string_view text) {
    std::u32string kept;
    for (const char32_t c : text) {
        const char32_t upper = AsciiUpper(c);
        if (IsDigit(upper) || IsAsciiLetter(upper)) {
            kept += upper;
        }
    }
    return kept;
}

std::u32string Digits(std::u32string_view text) {
    std::u32string kept;
    for (const char32_t c : text) {
        if (IsDigit(c)) {
            kept += c;
        }
    }
    return kept;
}

std::u32string Trimmed(std::u32string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] < 33) {
        ++first;
    }
    while (end > first && text[end - 1] < 33) {
        --end;
    }
    return std::u32string(text.substr(first, end - first));
}

// Cutting drops digits on the side where filling adds them: at width 6 with fillOnRight, "1234567"
// gives "123456" and "4231" gives "423100"; otherwise "234567" and "004231". A negative width
// would become huge in the cast.
std::u32string NormalisedClassifier(std::u32string_view text, int width, bool fillOnRight) {
    const std::u32string digits = Digits(Trimmed(text));
    const auto w = static_cast<std::size_t>(width);
    if (digits.size() >= w) {
        return fillOnRight ? digits.substr(0, w) : digits.substr(digits.size() - w);
    }
    const std::u32string fill(w - digits.size(), U'0');
    return fillOnRight ? digits + fill : fill + digits;
}

std::u32string ControlNumber(std::u32string_view data) {
    int r = 0;
    for (const char32_t c : LettersAndDigits(data)) {
        if (IsDigit(c)) {
            r = Remainder97(r, static_cast<int>(c - U'0'));
        } else {
            const int value = static_cast<int>(c - U'A') + 10; // 'A' is 10, 'Z' 35: always two digits
            r = Remainder97(Remainder97(r, value / 10), value % 10);
        }
    }
    r = Remainder97(Remainder97(r, 0), 0); // the two places the control digits will take
    // r is 0..96, so control is 2..98 and fits two digits. For "A", 1000 leaves 30 and gives 68;
    // empty data leaves 0 and gives 98.
    const int control = 98 - r;
    return {static_cast<char32_t>(U'0' + control / 10), static_cast<char32_t>(U'0' + control % 10)};
}

// Written out here because the standard library's converters are deprecated and the model may
// use nothing of the program it checks.
std::u32string FromUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A stray continuation byte, or a lead byte whose sequence runs past the end, gives one
        // replacement and costs one byte.
        if (length == 0 || i + length > text.size()) {
            decoded += kReplacement;
            ++i;
            continue;
        }
        // The mask strips the length bits, leaving 0x1F for two bytes: C4 8D starts as 4 and
        // becomes 0x10D.
        char32_t c = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        bool wellFormed = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = wellFormed && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // The least code point that needs each length; below it the form is overlong, as C0 80 for
        // 0.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        wellFormed = wellFormed && c >= kLeast[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        decoded += wellFormed ? c : kReplacement;
        // Only the lead byte of a malformed sequence is skipped, so E2 41 42 gives a replacement,
        // then "AB".
        i += wellFormed ? length : 1;
    }
    return decoded;
}

// Input is not checked: a surrogate comes out as three bytes, which FromUtf8 reads back as three
// replacements.
std::string ToUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (c >> 18));
            encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

} // namespace model
