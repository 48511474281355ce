// The classes of bytes that every routine of the library and pozmod-cli reads text by, written
// once. A byte is classified by its unsigned value only, so no locale and no encoding can change
// a result, and a byte of 128 or above is never a letter or a digit.
//
// Internal: used by the library's sources and by pozmod-cli, not installed.
#pragma once

#include <string_view>

namespace subr::chars {

// Space and the control characters: any byte below 33.
constexpr bool IsBlank(char c) noexcept {
    return static_cast<unsigned char>(c) < 33;
}

// '0'..'9'.
constexpr bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// 'A'..'Z' only.
constexpr bool IsLetter(char c) noexcept {
    return c >= 'A' && c <= 'Z';
}

// 'a'..'z' mapped onto 'A'..'Z'; every other byte unchanged.
constexpr char ToUpper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// A letter once upper-cased: 'A'..'Z' or 'a'..'z'.
constexpr bool IsLetterAnyCase(char c) noexcept {
    return IsLetter(ToUpper(c));
}

// `s` without the blanks at its start and its end; blanks inside stay.
constexpr std::string_view TrimBlanks(std::string_view s) noexcept {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace subr::chars
