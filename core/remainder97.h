// The model 97 arithmetic, written once: the control number of a text and the check of a
// written reference both come down to these two routines.
//
// Internal: used by the library's sources, not installed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace subr {

// The remainder modulo 97 of the digit string of `data` written after a digit string whose
// remainder is `before`: a digit stands for itself, a letter of either case for its alphabet
// position + 9 ('A' = 10 .. 'Z' = 35, two digits), every other byte for nothing. Feeding a text
// piece by piece, each piece with the remainder of those before it, gives the remainder of the
// whole. Linear in the length of the data; any `before` is accepted.
std::uint32_t Remainder97(std::string_view data, std::uint32_t before = 0) noexcept;

// For each remainder r, the control number 98 - (100 r mod 97) as two characters: the digit
// string is followed by "00".
inline constexpr std::array<std::array<char, 2>, 97> kControlDigits = [] {
    std::array<std::array<char, 2>, 97> t{};
    for (std::uint32_t r = 0; r < 97; ++r) {
        const std::uint32_t control = 98 - r * 100 % 97;
        t[r] = {static_cast<char>('0' + control / 10), static_cast<char>('0' + control % 10)};
    }
    return t;
}();

// The control number ("02".."98") of a digit string whose remainder modulo 97 is `remainder`:
// the two digits c that make the string followed by c leave remainder 1.
inline std::array<char, 2> ControlDigits(std::uint32_t remainder) noexcept {
    return kControlDigits[remainder % 97];
}

} // namespace subr
