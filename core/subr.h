// Text routines behind every reference number: cleaning an entry, bringing it to a fixed
// width and computing its model 97 control number.
//
// A text is a sequence of bytes; an empty text is valid everywhere. Characters are classified
// by their unsigned byte value only, so no locale and no encoding can change a result:
//   digit  '0'..'9'  (48..57)
//   letter 'A'..'Z'  (65..90); lower-case 'a'..'z' become letters only after UpperCase
//   blank  any byte below 33 (space and the control characters)
// A byte of 128 or above (an accented letter, a piece of a UTF-8 sequence) is never a letter
// or a digit. Every routine is total: it accepts every input and returns a fresh text.
#pragma once

#include <string>
#include <string_view>

namespace subr {

// The text without the blanks at its start and end; blanks inside stay.
std::string Trim(std::string_view text);

// 'a'..'z' mapped onto 'A'..'Z'; every other byte, accented ones included, unchanged.
std::string UpperCase(std::string_view text);

// Exactly `width` characters (none for a width of 0 or below): the trimmed text, filled with
// `fill` on the left when short, or reduced to its last `width` characters when long. The cut
// is not trimmed again, so an inner blank can come to stand first.
std::string PadLeft(std::string_view text, int width, char fill);

// As PadLeft, but filled on the right and cut to the first `width` characters.
std::string PadRight(std::string_view text, int width, char fill);

// The digits of the text, in their order.
std::string DigitsOnly(std::string_view text);

// The digits and the letters A..Z of the upper-cased text, in their order.
std::string LettersAndDigits(std::string_view text);

// The two-digit control number ("02".."98") of the data under model 97 (ISO 7064 MOD 97-10):
// the data is cleaned as by LettersAndDigits, each letter becomes its alphabet position + 9
// ('A' = 10 .. 'Z' = 35), and the control digits c make the digit string followed by c leave
// remainder 1 modulo 97. Linear in the length of the data, for data of any length.
std::string ControlNumber97(std::string_view data);

} // namespace subr
