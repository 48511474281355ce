// The reference-number arithmetic written a second time, apart from the library, so that the
// window is checked against an opinion of its own: only the ASCII letters (a-z upper-cased
// first) and digits survive a cleaning, a letter counts as the two digits 10..35, and the
// remainder comes from long division by 97, digit by digit. Texts are whole characters, one
// char32_t each, whatever the toolkit stores them as.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The ASCII letters and digits of text, in order, a-z as A-Z; every other character goes.
std::u32string LettersAndDigits(std::u32string_view text);
// The digits 0-9 of text, in order.
std::u32string Digits(std::u32string_view text);
// text without the characters below 33 at its start and end.
std::u32string Trimmed(std::u32string_view text);
// A classifier field's text once the focus leaves it: its digits, cut or filled with '0' to
// width; fillOnRight keeps the first digits and fills on the right, else the last digits and
// fills on the left.
std::u32string NormalisedClassifier(std::u32string_view text, int width, bool fillOnRight);
// The two-digit control number (02..98) of data, which is cleaned first.
std::u32string ControlNumber(std::u32string_view data);

// The drivers speak UTF-8; the model counts characters. A malformed sequence reads as U+FFFD,
// so a window that stores broken text shows up as a difference rather than a crash.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

} // namespace model
