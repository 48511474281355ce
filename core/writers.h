// The per-line routines of pozmod-cli in a form that writes into the caller's buffer instead of
// returning a fresh text, so that millions of lines cost no allocation. Each gives exactly the
// bytes of its counterpart in subr.h or check.h, which is built on it.
//
// Internal: used by the library's sources and by pozmod-cli, not installed.
#pragma once

#include "char_class.h"
#include "check.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

namespace subr {

// The reference number of `data`: ControlNumber97(LettersAndDigits(data)) followed by
// LettersAndDigits(data), written at the start of `out`; returns its length. `out` needs room
// for data.size() + 2 bytes; with less, nothing is written and 0 is returned.
std::size_t WriteReference(std::string_view data, std::span<char> out) noexcept;

// DescribeCheck(result), handed over in a few pieces: append(std::string_view) is called for
// each in turn.
template <class Append> void DescribeCheckTo(const CheckResult& result, Append&& append) {
    switch (result.verdict) {
    case CheckVerdict::Valid:
        append("valid");
        return;
    case CheckVerdict::TooShort:
        append("invalid: too short");
        return;
    case CheckVerdict::NoData:
        append("invalid: no data after the control number");
        return;
    case CheckVerdict::ControlNotDigit:
    case CheckVerdict::ForeignCharacter: {
        // A blank (a space or a control character), a byte of 127 or above, or a quote is shown
        // by its hexadecimal code: never raw, so that no control character reaches a terminal.
        const auto c = static_cast<unsigned char>(result.character);
        constexpr std::string_view kHex = "0123456789ABCDEF";
        const bool plain = !chars::IsBlank(result.character) && c < 127 && c != '\'';
        const std::array<char, 4> shown = plain ? std::array<char, 4>{'\'', result.character, '\''}
                                                : std::array<char, 4>{'0', 'x', kHex[c >> 4], kHex[c & 15]};
        std::array<char, 20> position{}; // the largest std::size_t has 20 digits
        const char* end =
            std::to_chars(position.data(), position.data() + position.size(), result.position).ptr;
        append("invalid: character ");
        append(std::string_view(shown.data(), plain ? 3 : 4));
        append(" at position ");
        append(std::string_view(position.data(), static_cast<std::size_t>(end - position.data())));
        append(result.verdict == CheckVerdict::ControlNotDigit ? " cannot stand in the control number"
                                                               : " cannot stand in a reference");
        return;
    }
    case CheckVerdict::WrongControl:
        append("invalid: wrong control number ");
        append(result.control);
        append(", expected ");
        append(result.expected);
        return;
    }
    append("invalid");
}

} // namespace subr
