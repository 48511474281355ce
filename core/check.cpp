#include "check.h"

#include "subr.h"

#include <array>

namespace subr {
namespace {

constexpr bool IsSeparator(unsigned char c) noexcept {
    return c == ' ' || c == '-';
}
constexpr bool IsDigit(unsigned char c) noexcept {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(unsigned char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// 10^e mod 97 for e = 0..95; 10^96 = 1 (mod 97), so exponents are taken modulo 96.
constexpr std::array<std::uint32_t, 96> kPowersOf10 = [] {
    std::array<std::uint32_t, 96> p{};
    std::uint32_t v = 1;
    for (std::uint32_t& x : p) {
        x = v;
        v = v * 10 % 97;
    }
    return p;
}();

// The remainder modulo 97 of the digit string that `data` expands to, recovered from the
// core's control number: c = 98 - (100 r mod 97), and 65 is the inverse of 100 modulo 97. So
// the one implementation of the arithmetic serves pieces as well as whole texts.
std::uint32_t PieceRemainder(std::string_view data) {
    const std::string c = ControlNumber97(data);
    const auto control = static_cast<std::uint32_t>((c[0] - '0') * 10 + (c[1] - '0'));
    return (98 - control) * 65 % 97;
}

std::string Shown(char character) {
    const auto c = static_cast<unsigned char>(character);
    if (c > ' ' && c < 127 && c != '\'') {
        return std::string{'\'', character, '\''};
    }
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string{'0', 'x', kHex[c >> 4], kHex[c & 15]};
}

} // namespace

void ControlNumberBuilder::Feed(std::string_view piece) {
    std::size_t length = 0; // of the piece's digit string
    for (const char c : piece) {
        const auto b = static_cast<unsigned char>(c);
        length += IsDigit(b) ? 1 : IsLetter(b) ? 2 : 0;
    }
    remainder_ = (remainder_ * kPowersOf10[length % 96] + PieceRemainder(piece)) % 97;
}

std::string ControlNumberBuilder::Control() const {
    const std::uint32_t control = 98 - remainder_ * 100 % 97;
    return {static_cast<char>('0' + control / 10), static_cast<char>('0' + control % 10)};
}

void ReferenceChecker::Feed(std::string_view piece) {
    const std::size_t base = consumed_;
    consumed_ += piece.size();
    if (found_) {
        return;
    }
    std::size_t dataBegin = piece.size(); // where the data starts in this piece
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto c = static_cast<unsigned char>(piece[i]);
        if (IsSeparator(c)) {
            continue;
        }
        const bool digit = IsDigit(c);
        if (!digit && !IsLetter(c)) {
            fault_.verdict = CheckVerdict::ForeignCharacter;
        } else if (control_.size() < 2 && !digit) {
            fault_.verdict = CheckVerdict::ControlNotDigit;
        } else if (control_.size() < 2) {
            control_.push_back(piece[i]);
            continue;
        } else {
            dataBegin = i < dataBegin ? i : dataBegin;
            continue;
        }
        fault_.position = base + i + 1;
        fault_.character = piece[i];
        found_ = true;
        return;
    }
    if (dataBegin < piece.size()) {
        data_.Feed(piece.substr(dataBegin));
    }
}

CheckResult ReferenceChecker::Result() const {
    if (found_) {
        return fault_;
    }
    CheckResult result;
    if (control_.size() < 2) {
        return result; // too short
    }
    result.control = control_;
    result.expected = data_.Control();
    result.verdict = result.control == result.expected ? CheckVerdict::Valid : CheckVerdict::WrongControl;
    return result;
}

CheckResult CheckReference(std::string_view reference) {
    ReferenceChecker checker;
    checker.Feed(reference);
    return checker.Result();
}

std::string DescribeCheck(const CheckResult& result) {
    switch (result.verdict) {
    case CheckVerdict::Valid:
        return "valid";
    case CheckVerdict::TooShort:
        return "invalid: too short";
    case CheckVerdict::ControlNotDigit:
        return "invalid: character " + Shown(result.character) + " at position " +
               std::to_string(result.position) + " cannot stand in the control number";
    case CheckVerdict::ForeignCharacter:
        return "invalid: character " + Shown(result.character) + " at position " +
               std::to_string(result.position) + " cannot stand in a reference";
    case CheckVerdict::WrongControl:
        return "invalid: wrong control number " + result.control + ", expected " + result.expected;
    }
    return "invalid";
}

} // namespace subr
