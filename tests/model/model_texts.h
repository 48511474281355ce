// The reference-number arithmetic written a second time, apart from the library, so that the
// window is checked against an opinion of its own: only the ASCII letters (a-z upper-cased
// first) and digits survive a cleaning, a letter counts as the two digits 10..35, and the
// remainder comes from long division by 97, digit by digit. Texts are whole characters
// (one QChar each: the tests type and paste nothing outside the Basic Multilingual Plane).
#pragma once

#include <QString>

namespace model {

// The ASCII letters and digits of text, in order, a-z as A-Z; every other character goes.
QString LettersAndDigits(const QString& text);
// The digits 0-9 of text, in order.
QString Digits(const QString& text);
// text without the characters below 33 at its start and end.
QString Trimmed(const QString& text);
// A classifier field's text once the focus leaves it: its digits, cut or filled with '0' to
// width; fillOnRight keeps the first digits and fills on the right, else the last digits and
// fills on the left.
QString NormalisedClassifier(const QString& text, int width, bool fillOnRight);
// The two-digit control number (02..98) of data, which is cleaned first.
QString ControlNumber(const QString& data);

} // namespace model
