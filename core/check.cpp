#include "check.h"

#include "char_class.h"
#include "remainder97.h"
#include "writers.h"

#include <array>

namespace subr {
namespace {

constexpr bool IsSeparator(char c) noexcept {
    return c == ' ' || c == '-';
}

// Per byte: true when it cannot stand in a reference at all. One look-up per byte keeps the
// loop over the data free of branches that the text decides.
constexpr std::array<bool, 256> kForeign = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        t[static_cast<std::size_t>(b)] = !chars::IsDigit(c) && !chars::IsLetterAnyCase(c) && !IsSeparator(c);
    }
    return t;
}();

} // namespace

void ControlNumberBuilder::Feed(std::string_view piece) {
    remainder_ = Remainder97(piece, remainder_);
}

std::string ControlNumberBuilder::Control() const {
    const std::array<char, 2> control = ControlDigits(remainder_);
    return std::string(control.data(), control.size());
}

void ReferenceChecker::Feed(std::string_view piece) {
    const std::size_t base = consumed_;
    consumed_ += piece.size();
    if (faultPosition_ != 0) {
        return; // a fault is known; the rest of the text no longer matters
    }
    const auto fail = [this, base](CheckVerdict verdict, std::size_t offset, char character) {
        faultVerdict_ = verdict;
        faultPosition_ = base + offset + 1;
        faultCharacter_ = character;
    };
    std::size_t i = 0;
    for (; i < piece.size() && controlDigits_ < 2; ++i) {
        const char c = piece[i];
        if (chars::IsDigit(c)) {
            control_[controlDigits_++] = c;
        } else if (!IsSeparator(c)) {
            fail(chars::IsLetterAnyCase(c) ? CheckVerdict::ControlNotDigit : CheckVerdict::ForeignCharacter,
                 i, c);
            return;
        }
    }
    const std::string_view data = piece.substr(i);
    for (std::size_t j = 0; j < data.size(); ++j) {
        if (kForeign[static_cast<unsigned char>(data[j])]) {
            fail(CheckVerdict::ForeignCharacter, i + j, data[j]);
            return;
        }
    }
    data_ = data_ || data.find_first_not_of(" -") != std::string_view::npos;
    remainder_ = Remainder97(data, remainder_); // the separators add nothing to the digit string
}

CheckResult ReferenceChecker::Result() const {
    CheckResult result;
    if (faultPosition_ != 0) {
        result.verdict = faultVerdict_;
        result.position = faultPosition_;
        result.character = faultCharacter_;
    } else if (controlDigits_ == 2 && !data_) {
        result.verdict = CheckVerdict::NoData;
    } else if (controlDigits_ == 2) {
        const std::array<char, 2> expected = ControlDigits(remainder_);
        result.control.assign(control_, 2);
        result.expected.assign(expected.data(), expected.size());
        const bool same = control_[0] == expected[0] && control_[1] == expected[1];
        result.verdict = same ? CheckVerdict::Valid : CheckVerdict::WrongControl;
    } // else too short: the verdict a CheckResult starts with
    return result;
}

CheckResult CheckReference(std::string_view reference) {
    ReferenceChecker checker;
    checker.Feed(reference);
    return checker.Result();
}

std::string DescribeCheck(const CheckResult& result) {
    std::string text;
    DescribeCheckTo(result, [&text](std::string_view piece) { text += piece; });
    return text;
}

} // namespace subr
