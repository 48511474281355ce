// The five budget classifier codes of a payment and the 18-digit classifier string made of them.
// One definition, read by the window and by the command-line tool alike, so that both clean a
// code and join the codes in exactly the same way. The codes are, in order, the budget user (BK),
// the economic account (EK), the source of finance (PEK), the source (IZ) and the function (FUN).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace subr {

struct ClassifierField {
    enum class Fill { Left, Right };

    int width; // digits in the classifier string
    Fill fill; // the side on which a short code is filled with '0'
};

// How many codes a payment has; everything that holds one thing per code is sized by it.
inline constexpr std::size_t kClassifierCount = 5;

// The codes BK, EK, PEK, IZ and FUN in the order in which they are joined. EK alone is filled on
// the right (and so cut to its first six digits); the others are filled on the left and cut to
// their last digits.
inline constexpr std::array<ClassifierField, kClassifierCount> kClassifierFields = {{
    {5, ClassifierField::Fill::Left},  // BK
    {6, ClassifierField::Fill::Right}, // EK
    {2, ClassifierField::Fill::Left},  // PEK
    {2, ClassifierField::Fill::Left},  // IZ
    {3, ClassifierField::Fill::Left},  // FUN
}};

// Length of the classifier string: the widths added up.
inline constexpr int kClassifierStringLength = [] {
    int n = 0;
    for (const ClassifierField& f : kClassifierFields) {
        n += f.width;
    }
    return n;
}();
static_assert(kClassifierStringLength == 18);

// The code as the field shows it once normalised: the digits of the trimmed text, filled with '0'
// or cut to exactly `field.width` digits on the field's side. Every other character is dropped,
// so any text, empty or not, yields `field.width` digits.
std::string NormaliseClassifier(const ClassifierField& field, std::string_view text);

// The codes' texts, in the order of kClassifierFields.
using ClassifierTexts = std::array<std::string_view, kClassifierCount>;

// The texts, each normalised and then joined: always kClassifierStringLength digits.
std::string ClassifierString(const ClassifierTexts& texts);

// The reference number of the classifier mode: ControlNumber97 of the classifier string followed
// by that string (20 digits).
std::string ClassifierReference(const ClassifierTexts& texts);

} // namespace subr
