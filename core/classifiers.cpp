/*
 * Builds a payment reference in three layers: clean each code, join them, prefix the control
 * number.
 */
#include "classifiers.h"

#include "subr.h"

#include <cstddef>

namespace subr {

std::string NormaliseClassifier(const ClassifierField& field, std::string_view text) {
    // Filtering comes before filling so that the width counts digits only: "12-3" in a five-digit
    // left-filled field becomes "123", then "00123"; padding first would leave "0123".
    const std::string digits = DigitsOnly(Trim(text));
    return field.fill == ClassifierField::Fill::Right ? PadRight(digits, field.width, '0')
                                                      : PadLeft(digits, field.width, '0');
}

std::string ClassifierString(const ClassifierTexts& texts) {
    std::string s;
    s.reserve(kClassifierStringLength);
    for (std::size_t i = 0; i < kClassifierFields.size(); ++i) {
        s += NormaliseClassifier(kClassifierFields[i], texts[i]);
    }
    return s;
}

std::string ClassifierReference(const ClassifierTexts& texts) {
    const std::string s = ClassifierString(texts);
    return ControlNumber97(s) + s;
}

} // namespace subr
