#include "classifier_line.h"
#include "classifiers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using subr::ClassifierField;
using subr::kClassifierFields;

TEST(ClassifierFields, AreTheFiveCodesInJoiningOrderWithTheirWidthsAndFillSides) {
    struct {
        int width;
        ClassifierField::Fill fill;
    } expected[] = {
        {5, ClassifierField::Fill::Left},  // BK
        {6, ClassifierField::Fill::Right}, // EK
        {2, ClassifierField::Fill::Left},  // PEK
        {2, ClassifierField::Fill::Left},  // IZ
        {3, ClassifierField::Fill::Left},  // FUN
    };
    ASSERT_EQ(kClassifierFields.size(), std::size(expected));
    for (std::size_t i = 0; i < kClassifierFields.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kClassifierFields[i].width, expected[i].width);
        EXPECT_EQ(kClassifierFields[i].fill, expected[i].fill);
    }
}

TEST(NormaliseClassifier, KeepsTheDigitsAndFillsOrCutsThemOnTheFieldsSide) {
    const ClassifierField& ebk = kClassifierFields[0];
    const ClassifierField& eek = kClassifierFields[1];
    const ClassifierField& epek = kClassifierFields[2];
    struct {
        const ClassifierField& field;
        std::string_view text;
        std::string expected;
    } cases[] = {
        {ebk, "", "00000"},
        {eek, "", "000000"},
        {ebk, "1", "00001"},
        {eek, "4231", "423100"}, // the one field filled on the right
        {epek, "7", "07"},
        {epek, " 7 ", "07"},
        {epek, "a5", "05"},           // letters are dropped, not converted
        {ebk, "1 2", "00012"},        // so are inner blanks
        {ebk, "123456", "23456"},     // too long: the last digits stay
        {eek, "1234567", "123456"},   // too long on the right: the first digits stay
        {ebk, "12-3a4/5x6", "23456"}, // cut after the non-digits are gone
        {eek, "\t42\n", "420000"},
        {ebk,
         "\xC4\x8D"
         "9",
         "00009"}, // bytes of a UTF-8 letter are no digits
        {epek, "ab", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.field.width) + " '" + std::string(c.text) + "'");
        EXPECT_EQ(subr::NormaliseClassifier(c.field, c.text), c.expected);
    }
}

TEST(ClassifierReference, IsTheControlNumberFollowedByTheEighteenDigitString) {
    // The control numbers were worked out apart from this code, with big-number arithmetic.
    struct {
        std::array<std::string_view, 5> texts;
        std::string string;
        std::string reference;
    } cases[] = {
        {{"1", "4231", "1", "1", "1"}, "000014231000101001", "69000014231000101001"},
        {{"", "", "", "", ""}, "000000000000000000", "98000000000000000000"},
        {{"123456", "1234567", "a5", "1 2", "7"}, "234561234560512007", "83234561234560512007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.string);
        EXPECT_EQ(subr::ClassifierString(c.texts), c.string);
        EXPECT_EQ(subr::ClassifierReference(c.texts), c.reference);
    }
}

// A line of the classifier mode judged code by code, fed whole or a byte at a time: the reading
// must not depend on where the pieces end.
TEST(ClassifierLine, JudgesEachCodeHoweverTheLineArrives) {
    const std::string ok = "69000014231000101001";
    struct {
        std::string line;
        std::string fault; // empty: the line gives `ok`
    } cases[] = {
        {"1;4231;1;1;1", ""},
        {" 1 ;  4231 ;1; 1 ;1 ", ""},
        {"1\t 4231 \t1\t1\t1", ""},
        {"  1 4231\v1  1 1  ", ""},
        {"12\x01"
         "3;1;1;1;1",
         "Ind.kor.: character 0x01 is not a digit"},
        {"12 3;1;1;1;1", "Ind.kor.: ' ' is not a digit"},
        {"1;4231;1;1\x7f;1", "Izv.fin: character 0x7F is not a digit"}, // DEL is no printable character
        {"1;4231;1;1;x1", "Fun.kl.: 'x' is not a digit"},
        {"1;4231;1;1;1234", "Fun.kl.: 4 digits, at most 3"},
        {"1;1234567;1;1;1", "Ek.konto: 7 digits, at most 6"},
        {"1;4231;1;1", "expected 5 classifier codes separated by ';', a tab or blanks, found 4"},
        {"1 2 3 4 5 6", "expected 5 classifier codes separated by ';', a tab or blanks, found 6"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, c.line.size()}) {
            SCOPED_TRACE(c.line + ", pieces of " + std::to_string(piece));
            cli::ClassifierLine line;
            for (std::size_t at = 0; at < c.line.size(); at += piece) {
                line.Feed(std::string_view(c.line).substr(at, piece));
            }
            EXPECT_FALSE(line.Blank());
            EXPECT_EQ(line.Fault(), c.fault);
            if (c.fault.empty()) {
                EXPECT_EQ(line.Reference(), ok);
            }
        }
    }
    cli::ClassifierLine blank;
    blank.Feed(" \t \r");
    EXPECT_TRUE(blank.Blank());
}

} // namespace
