#include "subr.h"

#include "char_class.h"
#include "remainder97.h"
#include "writers.h"

#include <array>
#include <cstddef>

namespace subr {
namespace {

// Per byte: the byte upper-cased if it is a letter or a digit, else 0.
constexpr std::array<char, 256> kKept = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char upper = chars::ToUpper(static_cast<char>(b));
        t[static_cast<std::size_t>(b)] = chars::IsDigit(upper) || chars::IsLetter(upper) ? upper : '\0';
    }
    return t;
}();

// Writes the letters and digits of `text`, upper-cased, to `out`, which has room for
// text.size() bytes; returns how many. Every byte is stored and only a kept one advances, so
// the loop has no branch that depends on the text: references mix letters, digits and dashes
// at random.
std::size_t CleanInto(std::string_view text, char* out) noexcept {
    std::size_t n = 0;
    for (const char c : text) {
        const char kept = kKept[static_cast<unsigned char>(c)];
        out[n] = kept;
        n += kept != '\0' ? 1 : 0;
    }
    return n;
}

} // namespace

std::string Trim(std::string_view text) {
    return std::string(chars::TrimBlanks(text));
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = chars::ToUpper(c);
    }
    return result;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    const std::string t = Trim(text);
    const auto n = static_cast<long long>(t.size());
    if (n < width) {
        return std::string(static_cast<std::size_t>(width - n), fill) + t;
    }
    if (width <= 0) {
        return {};
    }
    return t.substr(t.size() - static_cast<std::size_t>(width));
}

std::string PadRight(std::string_view text, int width, char fill) {
    const std::string t = Trim(text);
    const auto n = static_cast<long long>(t.size());
    if (n < width) {
        return t + std::string(static_cast<std::size_t>(width - n), fill);
    }
    if (width <= 0) {
        return {};
    }
    return t.substr(0, static_cast<std::size_t>(width));
}

std::string DigitsOnly(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (chars::IsDigit(c)) {
            result.push_back(c);
        }
    }
    return result;
}

std::string LettersAndDigits(std::string_view text) {
    // Upper-casing and then trimming before the filter would change nothing: blanks never
    // survive it. So one pass does all three.
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (const char kept = kKept[static_cast<unsigned char>(c)]; kept != '\0') {
            result.push_back(kept);
        }
    }
    return result;
}

std::string ControlNumber97(std::string_view data) {
    const std::array<char, 2> control = ControlDigits(Remainder97(data));
    return std::string(control.data(), control.size());
}

std::size_t WriteReference(std::string_view data, std::span<char> out) noexcept {
    if (out.size() < data.size() + 2) {
        return 0;
    }
    const std::size_t n = CleanInto(data, out.data() + 2);
    // The cleaned text has the same digit string as the data: the dropped bytes add nothing.
    const std::array<char, 2> control = ControlDigits(Remainder97(std::string_view(out.data() + 2, n)));
    out[0] = control[0];
    out[1] = control[1];
    return n + 2;
}

} // namespace subr
