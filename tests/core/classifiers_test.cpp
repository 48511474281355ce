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

} // namespace
