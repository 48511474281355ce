#include "check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using subr::CheckVerdict;

TEST(CheckReference, GivesTheVerdictAndItsReasonInPlainEnglish) {
    struct {
        std::string_view reference;
        CheckVerdict verdict;
        std::string description;
    } cases[] = {
        {"2012345", CheckVerdict::Valid, "valid"},
        {"11AB12C", CheckVerdict::Valid, "valid"},
        {"11ab12c", CheckVerdict::Valid, "valid"}, // lower case counts as upper
        {"20 123-45", CheckVerdict::Valid, "valid"},
        {" 2-0 12345 ", CheckVerdict::Valid, "valid"}, // separators also inside the control number
        {"980", CheckVerdict::Valid, "valid"},         // leading zeros of the data do not count
        {"0232", CheckVerdict::Valid, "valid"},        // control 02, with its zero
        {"9765", CheckVerdict::Valid, "valid"},        // control 97
        {"9897", CheckVerdict::Valid, "valid"},        // control 98 for data that is a multiple of 97
        {"68A", CheckVerdict::Valid, "valid"},
        {"2112345", CheckVerdict::WrongControl, "invalid: wrong control number 21, expected 20"},
        {"0112345", CheckVerdict::WrongControl, "invalid: wrong control number 01, expected 20"},
        // ISO 7064 alone would accept these: 99 = 02 + 97, 00 = 97 - 97, 01 = 98 - 97.
        {"9932", CheckVerdict::WrongControl, "invalid: wrong control number 99, expected 02"},
        {"0065", CheckVerdict::WrongControl, "invalid: wrong control number 00, expected 97"},
        {"0197", CheckVerdict::WrongControl, "invalid: wrong control number 01, expected 98"},
        {"01", CheckVerdict::NoData, "invalid: no data after the control number"},
        // Control digits alone identify no payment, although 98 is the control number of nothing.
        {"98", CheckVerdict::NoData, "invalid: no data after the control number"},
        {" 9-8 -", CheckVerdict::NoData, "invalid: no data after the control number"},
        {"21", CheckVerdict::NoData, "invalid: no data after the control number"},
        {"", CheckVerdict::TooShort, "invalid: too short"},
        {"7", CheckVerdict::TooShort, "invalid: too short"},
        {" - 7 -", CheckVerdict::TooShort, "invalid: too short"},
        {"20123/45", CheckVerdict::ForeignCharacter,
         "invalid: character '/' at position 6 cannot stand in a reference"},
        {"2012345.", CheckVerdict::ForeignCharacter,
         "invalid: character '.' at position 8 cannot stand in a reference"},
        {"20\t12345", CheckVerdict::ForeignCharacter, // a tab is no separator
         "invalid: character 0x09 at position 3 cannot stand in a reference"},
        {"20 12\xC4\x8D", CheckVerdict::ForeignCharacter, // the first byte of a UTF-8 letter
         "invalid: character 0xC4 at position 6 cannot stand in a reference"},
        {"2'1", CheckVerdict::ForeignCharacter,
         "invalid: character 0x27 at position 2 cannot stand in a reference"},
        {"/", CheckVerdict::ForeignCharacter,
         "invalid: character '/' at position 1 cannot stand in a reference"},
        {"A12345", CheckVerdict::ControlNotDigit,
         "invalid: character 'A' at position 1 cannot stand in the control number"},
        {"2a12345", CheckVerdict::ControlNotDigit,
         "invalid: character 'a' at position 2 cannot stand in the control number"},
        {"a", CheckVerdict::ControlNotDigit, // the first fault in reading order wins
         "invalid: character 'a' at position 1 cannot stand in the control number"},
        {"2/a", CheckVerdict::ForeignCharacter,
         "invalid: character '/' at position 2 cannot stand in a reference"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference));
        const subr::CheckResult result = subr::CheckReference(c.reference);
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(result.valid(), c.verdict == CheckVerdict::Valid);
        EXPECT_EQ(subr::DescribeCheck(result), c.description);
    }
}

TEST(CheckReference, ReportsTheWrittenAndTheExpectedControlNumber) {
    const subr::CheckResult wrong = subr::CheckReference("2 1-ab12c");
    EXPECT_EQ(wrong.control, "21");
    EXPECT_EQ(wrong.expected, "11");
    const subr::CheckResult foreign = subr::CheckReference("11ab+12c");
    EXPECT_EQ(foreign.position, 5U);
    EXPECT_EQ(foreign.character, '+');
}

// Guards against a fault at the seams of chunked arithmetic: each piece's remainder must be
// shifted by the length of the pieces after it, a letter counting two digits.
TEST(ControlNumberBuilder, EqualsControlNumber97OfThePiecesJoined) {
    // The control numbers were worked out apart from this code, with big-number arithmetic.
    const struct {
        std::string text;
        std::string control;
    } cases[] = {
        {"", "98"},
        {"32", "02"},
        {"ab-12 c", "11"},
        {std::string(1000, '9') + "A", "34"},
        {std::string("zZ") + std::string(97, '0') + "x/\xC4 1", "78"},
        {std::string(3000, 'q') + "0123456789", "20"},
    };
    for (const auto& c : cases) {
        for (const std::size_t size : {1, 2, 5, 96, 97, 4096}) {
            SCOPED_TRACE(c.text.substr(0, 20) + " in pieces of " + std::to_string(size));
            subr::ControlNumberBuilder builder;
            for (std::size_t at = 0; at < c.text.size(); at += size) {
                builder.Feed(std::string_view(c.text).substr(at, size));
            }
            EXPECT_EQ(builder.Control(), c.control);
        }
    }
}

// Guards against a fault at the seams: the remainder of data split into pieces must be joined
// with the right power of ten, letters counting two digits, and positions must go on counting.
TEST(ReferenceChecker, GivesTheSameResultWhateverThePiecesAre) {
    const std::string references[] = {
        "11AB12C",
        "9932",
        "98",
        std::string("2012 345-67zz9") + std::string(300, '7') + "Q",
        std::string("4") + std::string(200, '-') + "0" + std::string(1000, 'x') + "12/",
        "92" + std::string(500, 'z') + "01234-56789", // 92 worked out apart from this code
    };
    for (const std::string& reference : references) {
        const subr::CheckResult whole = subr::CheckReference(reference);
        for (const std::size_t size : {1, 2, 3, 7, 64, 97}) {
            SCOPED_TRACE(reference.substr(0, 20) + " in pieces of " + std::to_string(size));
            subr::ReferenceChecker checker;
            for (std::size_t at = 0; at < reference.size(); at += size) {
                checker.Feed(std::string_view(reference).substr(at, size));
            }
            const subr::CheckResult pieces = checker.Result();
            EXPECT_EQ(pieces.verdict, whole.verdict);
            EXPECT_EQ(pieces.position, whole.position);
            EXPECT_EQ(pieces.expected, whole.expected);
            EXPECT_EQ(subr::DescribeCheck(pieces), subr::DescribeCheck(whole));
        }
    }
    EXPECT_TRUE(subr::CheckReference(references[5]).valid());
}

} // namespace
