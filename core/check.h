// Checking a reference number as someone wrote it: control number first, then the data.
//
// Reading rules:
//   - a space or a '-' is a separator that people write for legibility; it is skipped;
//   - 'a'..'z' count as 'A'..'Z';
//   - every other byte that is not a digit or a letter A..Z (a tab, '/', '.', an accented
//     letter, any byte of 128 or above) makes the reference invalid: it is never skipped,
//     because a check must not call a corrupted reference valid;
//   - the first two characters that are not separators are the control number and must be
//     digits; the rest is the data;
//   - there must be data: control digits with nothing after them ("98", "98-") are invalid,
//     since a reference of nothing identifies no payment;
//   - the reference is valid when its control number is exactly ControlNumber97 of the data,
//     so "00", "01" and "99" never are, even where the bare remainder rule of ISO 7064 would
//     accept them.
// The first fault in reading order is reported. Positions count bytes of the text as written,
// separators included, from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace subr {

enum class CheckVerdict {
    Valid,
    TooShort,         // the text ends before two characters other than separators
    ControlNotDigit,  // a letter stands where a control digit belongs
    ForeignCharacter, // a byte that is neither a digit, a letter nor a separator
    NoData,           // the control number is all there is
    WrongControl,     // well formed, but the control number is not the one the data calls for
};

struct CheckResult {
    CheckVerdict verdict = CheckVerdict::TooShort;
    std::size_t position = 0; // ControlNotDigit, ForeignCharacter: where the byte stands
    char character = '\0';    // ControlNotDigit, ForeignCharacter: the byte found there
    std::string control;      // Valid, WrongControl: the control number as written
    std::string expected;     // Valid, WrongControl: ControlNumber97 of the data

    bool valid() const noexcept { return verdict == CheckVerdict::Valid; }
};

// Checks a whole reference number.
CheckResult CheckReference(std::string_view reference);

// One line of plain English for the result: "valid", or "invalid: " and the reason, e.g.
// "invalid: wrong control number 21, expected 20". A byte that is not printable ASCII is shown
// as a hexadecimal code (0x09), never written raw.
std::string DescribeCheck(const CheckResult& result);

// The control number of data that arrives in pieces (a line far larger than a read buffer):
// Control() equals ControlNumber97 of all the pieces fed, joined. Memory stays constant.
class ControlNumberBuilder {
public:
    void Feed(std::string_view piece);
    std::string Control() const;

private:
    std::uint32_t remainder_ = 0; // of the digit string of the data so far, modulo 97
};

// The same check for a reference that arrives in pieces (a line far larger than a read buffer):
// Feed the pieces in order, then ask for the Result, which equals CheckReference of the pieces
// joined. Memory stays constant whatever the length.
class ReferenceChecker {
public:
    void Feed(std::string_view piece);
    CheckResult Result() const;

private:
    // Plain values rather than texts: a billing run checks millions of short references.
    std::size_t consumed_ = 0;      // bytes fed so far
    std::size_t faultPosition_ = 0; // of the first fault found; 0 while there is none
    CheckVerdict faultVerdict_ = CheckVerdict::Valid;
    char faultCharacter_ = '\0';
    char control_[2] = {};          // the control digits read so far
    std::size_t controlDigits_ = 0; // how many (at most two)
    bool data_ = false;             // a digit or a letter has come after the control number
    std::uint32_t remainder_ = 0;   // of the digit string of the data so far, modulo 97
};

} // namespace subr
