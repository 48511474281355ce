// The cleaning routines on any bytes: what each may output, that it loses nothing it must keep,
// and that applying it again changes nothing.
#include "fuzz_check.h"
#include "subr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsBlank(unsigned char c) {
    return c < 33;
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z');
}

template <typename Predicate> std::size_t CountBytes(std::string_view text, Predicate predicate) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [&](char c) { return predicate(static_cast<unsigned char>(c)); }));
}

bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t i = 0;
    for (std::size_t j = 0; i < part.size() && j < whole.size(); ++j) {
        if (part[i] == whole[j]) {
            ++i;
        }
    }
    return i == part.size();
}

// Kept in order, of the right alphabet, and as many as the text holds: together these say that
// the filter kept exactly the bytes it should.
template <typename Predicate>
void CheckFilter(std::string_view text, const std::string& result, Predicate keeps) {
    POZMOD_CHECK(CountBytes(result, keeps) == result.size());
    POZMOD_CHECK(result.size() == CountBytes(text, keeps));
    POZMOD_CHECK(IsSubsequence(result, text));
}

void CheckUpperCase(std::string_view text) {
    const std::string upper = subr::UpperCase(text);
    POZMOD_CHECK(upper.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool lower = c >= 'a' && c <= 'z';
        POZMOD_CHECK(static_cast<unsigned char>(upper[i]) == (lower ? c - 'a' + 'A' : c));
    }
    POZMOD_CHECK(subr::UpperCase(upper) == upper);
}

void CheckTrim(std::string_view text) {
    const std::string trimmed = subr::Trim(text);
    if (trimmed.empty()) {
        POZMOD_CHECK(CountBytes(text, IsBlank) == text.size());
        return;
    }
    POZMOD_CHECK(!IsBlank(static_cast<unsigned char>(trimmed.front())));
    POZMOD_CHECK(!IsBlank(static_cast<unsigned char>(trimmed.back())));
    // Only blanks stand before the result, so its first occurrence is where it was cut from.
    const std::size_t at = text.find(trimmed);
    POZMOD_CHECK(at != std::string_view::npos);
    const std::string_view before = text.substr(0, at);
    const std::string_view after = text.substr(at + trimmed.size());
    POZMOD_CHECK(CountBytes(before, IsBlank) == before.size());
    POZMOD_CHECK(CountBytes(after, IsBlank) == after.size());
    POZMOD_CHECK(subr::Trim(trimmed) == trimmed);
}

void CheckDigitsOnly(std::string_view text) {
    const std::string digits = subr::DigitsOnly(text);
    CheckFilter(text, digits, IsDigit);
    POZMOD_CHECK(subr::DigitsOnly(digits) == digits);
}

void CheckLettersAndDigits(std::string_view text) {
    const std::string cleaned = subr::LettersAndDigits(text);
    CheckFilter(subr::UpperCase(text), cleaned, IsLetterOrDigit);
    POZMOD_CHECK(subr::LettersAndDigits(cleaned) == cleaned);
    // Blanks never survive, so trimming first changes nothing; digits survive both filters.
    POZMOD_CHECK(subr::LettersAndDigits(subr::Trim(text)) == cleaned);
    POZMOD_CHECK(subr::DigitsOnly(cleaned) == subr::DigitsOnly(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    CheckUpperCase(text);
    CheckTrim(text);
    CheckDigitsOnly(text);
    CheckLettersAndDigits(text);
    return 0;
}
