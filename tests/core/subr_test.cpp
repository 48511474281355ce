#include "subr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string_literals::operator""s;

TEST(Trim, RemovesBlanksAtBothEndsOnly) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\r\n\x01\x1f ", ""},
        {"  a b  ", "a b"},
        {"\x7f x \xa0", "\x7f x \xa0"}, // DEL and NBSP are not blanks: codes 127 and 160
        {"\0abc\0"s, "abc"},            // NUL is a blank like any control character
        {"!", "!"},                     // code 33, the first non-blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(subr::Trim(c.text), c.expected);
    }
}

TEST(UpperCase, ChangesOnlyAsciiLowerCaseLetters) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"abc xyz", "ABC XYZ"},
        {"aZ09-_`{", "AZ09-_`{"}, // '`' and '{' stand just outside a..z
        {"\xe8\xe6", "\xe8\xe6"}, // Windows-1250 'č', 'ć' stay as they are
        {"\xc4\x8d", "\xc4\x8d"}, // UTF-8 'č' stays as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(subr::UpperCase(c.text), c.expected);
    }
}

TEST(Pad, FillsOrCutsTheTrimmedTextToExactlyTheWidth) {
    const struct {
        std::string text;
        int width;
        std::string left;
        std::string right;
    } cases[] = {
        {"", 5, "00000", "00000"},
        {"", 6, "000000", "000000"},
        {"7", 2, "07", "70"},
        {" 7 ", 2, "07", "70"},
        {"123456", 5, "23456", "12345"},
        {"1234567", 6, "234567", "123456"},
        {"4231", 6, "004231", "423100"},
        {"12345", 5, "12345", "12345"},
        {"  12345\t", 5, "12345", "12345"},
        {"ab cd", 3, " cd", "ab "}, // the cut is not trimmed again
        {" cd", 3, "0cd", "cd0"},
        {"abc", 0, "", ""},
        {"abc", -1, "", ""},
        {"", -2147483647 - 1, "", ""},
        {"", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "' to " + std::to_string(c.width));
        EXPECT_EQ(subr::PadLeft(c.text, c.width, '0'), c.left);
        EXPECT_EQ(subr::PadRight(c.text, c.width, '0'), c.right);
    }
}

TEST(Pad, UsesTheGivenFill) {
    EXPECT_EQ(subr::PadLeft("x", 3, '*'), "**x");
    EXPECT_EQ(subr::PadRight("x", 3, ' '), "x  ");
}

// Guards against reading past the view that is passed, e.g. on to the end of the text it is cut
// from, as a routine that took the view for a C string would.
TEST(Pad, ReadsOnlyTheViewItIsGiven) {
    const std::string line = " 42  7;9";
    const std::string_view field = std::string_view(line).substr(0, 5); // " 42  ", more follows
    EXPECT_EQ(subr::Trim(field), "42");
    EXPECT_EQ(subr::PadLeft(field, 5, '0'), "00042");
    EXPECT_EQ(subr::PadRight(field, 5, '0'), "42000");
    EXPECT_EQ(subr::PadLeft(std::string_view(line).substr(1, 2), 1, '0'), "2");
    EXPECT_EQ(subr::PadRight(std::string_view(line).substr(1, 0), 2, '0'), "00");
}

TEST(DigitsOnly, KeepsTheDigitsInOrder) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"12a-3 4", "1234"},
        {" 12 ", "12"},
        {"abc-/ ", ""},
        {"/0:9", "09"},       // '/' and ':' stand on either side of the digits
        {"\xb2\xb3\xd9", ""}, // superscript and other high bytes are not digits
        {"1\0002"s, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(subr::DigitsOnly(c.text), c.expected);
    }
}

TEST(LettersAndDigits, KeepsUpperCasedLettersAndDigitsInOrder) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"ab-12 c", "AB12C"},
        {"  ,.;-/  ", ""},
        {"\xe8"
         "a",
         "A"}, // Windows-1250 'č' is dropped, not upper-cased
        {"\xc4\x8d"
         "evap",
         "EVAP"},             // UTF-8 'č' likewise
        {"@AZ[`az{", "AZAZ"}, // neighbours of the alphabet stay out
        {"Poziv 97/2024-01", "POZIV97202401"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(subr::LettersAndDigits(c.text), c.expected);
    }
}

TEST(ControlNumber97, GivesTheModel97ControlDigits) {
    const struct {
        std::string data;
        std::string expected;
    } cases[] = {
        {"12345", "20"},
        {"ab-12 c", "11"},
        {"AB12C", "11"},
        {"ab12c", "11"},
        {"A", "68"},
        {"a", "68"},
        {"32", "02"},                 // remainder 96: the leading zero stays
        {"000014231000101001", "69"}, // a classifier string
        {"", "98"},
        {"   ", "98"},
        {"-/.,", "98"},
        {"\xe8\xe6\xc4\x8d", "98"}, // accented letters count for nothing
        {"0", "98"},
        {"00", "98"},
        {"012345", "20"}, // leading zeros do not change the result
        {"1-2/3 4\xe8"
         "5",
         "20"},       // neither do separators and accented letters
        {"ZZ", "66"}, // 3535 00: letters expand to two digits
        {"97", "98"}, // a multiple of 97 gives the largest control number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(subr::ControlNumber97(c.data), c.expected);
    }
}

} // namespace
