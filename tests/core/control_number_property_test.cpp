// Random texts against an oracle written apart from the library: the digit string is built
// explicitly and divided digit by digit, as the rule is stated.
#include "subr.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string ExpandedDigits(const std::string& text) {
    std::string digits;
    for (const unsigned char c : text) {
        if (c >= '0' && c <= '9') {
            digits += static_cast<char>(c);
        } else if (c >= 'A' && c <= 'Z') {
            digits += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            digits += std::to_string(c - 'a' + 10);
        }
    }
    return digits;
}

int Mod97(const std::string& digits) {
    int r = 0;
    for (const char d : digits) {
        r = (r * 10 + (d - '0')) % 97;
    }
    return r;
}

std::string RandomText(std::mt19937_64& rng) {
    static const std::string kPool =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz -/.,;\t\r\n";
    // Mostly short texts, some long enough to cross the library's block boundaries many times.
    std::uniform_int_distribution<int> length_kind(0, 9);
    const int kind = length_kind(rng);
    const std::size_t length = kind < 6 ? rng() % 40 : kind < 9 ? rng() % 300 : rng() % 5000;
    // Some texts are pure digits, so that whole blocks of digits are exercised too.
    const bool digits_only = rng() % 3 == 0;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const auto pick = rng() % 100;
        if (digits_only || pick < 50) {
            text += static_cast<char>('0' + rng() % 10);
        } else if (pick < 90) {
            text += kPool[rng() % kPool.size()];
        } else {
            text += static_cast<char>(128 + rng() % 128); // accented letters, UTF-8 pieces
        }
        // A rare stray byte inside a run of digits breaks a block in the middle.
        if (digits_only && rng() % 500 == 0) {
            text += static_cast<char>(rng() % 256);
        }
    }
    return text;
}

class ControlNumberProperty : public ::testing::TestWithParam<unsigned> {};

TEST_P(ControlNumberProperty, AgreesWithLongDivisionOverTheExpandedDigits) {
    std::mt19937_64 rng(GetParam());
    for (int i = 0; i < 500; ++i) {
        const std::string text = RandomText(rng);
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", text " + std::to_string(i) + ", length " +
                     std::to_string(text.size()));
        const std::string control = subr::ControlNumber97(text);

        ASSERT_EQ(control.size(), 2u);
        const int value = std::stoi(control);
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 98);
        EXPECT_EQ(Mod97(ExpandedDigits(text) + control), 1);

        const std::string cleaned = subr::LettersAndDigits(text);
        EXPECT_EQ(subr::ControlNumber97(cleaned), control);
        EXPECT_EQ(subr::LettersAndDigits(cleaned), cleaned);
        const std::string digits = subr::DigitsOnly(text);
        EXPECT_EQ(subr::DigitsOnly(digits), digits);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ControlNumberProperty, ::testing::Range(1u, 9u));

TEST(ControlNumberLongData, DigitRunsOfEveryLengthAroundTheBlockSize) {
    // Lengths 0..200 cross the 64-byte blocks at every offset; the tail is where an off-by-one
    // in chunked arithmetic would drop or double digits.
    std::mt19937_64 rng(97);
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>('0' + rng() % 10);
        }
        SCOPED_TRACE(text);
        EXPECT_EQ(Mod97(text + subr::ControlNumber97(text)), 1);
    }
}

TEST(ControlNumberLongData, AllNinesDoNotOverflow) {
    // The largest digit everywhere drives every partial sum to its maximum.
    for (const std::size_t length : {63u, 64u, 65u, 128u, 100000u}) {
        const std::string nines(length, '9');
        const std::string zees(length, 'z');
        SCOPED_TRACE(length);
        EXPECT_EQ(Mod97(nines + subr::ControlNumber97(nines)), 1);
        EXPECT_EQ(Mod97(ExpandedDigits(zees) + subr::ControlNumber97(zees)), 1);
    }
}

} // namespace
