// One input line of the classifier mode: five codes separated by ';' or a tab, or by blanks
// when the line holds neither, read in pieces of any size with constant memory. A code is
// checked, not guessed: a character that is not a digit, or more digits than its field holds,
// makes no reference, since in a billing run a guessed code is a payment to the wrong account.
#pragma once

#include "classifiers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The fields' names as the window labels them, in joining order.
inline constexpr std::array<std::string_view, subr::kClassifierCount> kClassifierNames = {
    "Ind.kor.", "Ek.konto", "P.ek.kl", "Izv.fin", "Fun.kl."};

// What is wrong with `code` as the code of field `field` (0 to 4), as "Ek.konto: 7 digits, at
// most 6"; empty when it is sound. Blanks around the code are fine, and so is a short or empty
// code (it is filled with zeros).
std::string ClassifierCodeFault(std::size_t field, std::string_view code);

class ClassifierLine {
public:
    void Feed(std::string_view piece);

    // Nothing but blanks came (a tab is one too: a line of blanks is empty in every mode).
    bool Blank() const noexcept { return blank_; }

    // What is wrong with the line: the number of codes, or the first faulty code; empty when
    // the line is five sound codes.
    std::string Fault() const;

    // The 20-digit reference of the five codes; meaningful only when Fault() is empty.
    std::string Reference() const;

private:
    // What a code needs to be judged, whatever its length: its first character that is not a
    // digit (a blank inside it included), how many digits it has, and the first of them.
    struct Code {
        void Take(char c, std::size_t width);
        void Blank(char c);
        std::string Fault(std::size_t field) const;

        bool begun = false;
        char pendingBlank = 0; // a blank after the code's last character so far
        char bad = 0;
        std::size_t digits = 0;
        std::string kept; // at most the field's width
    };

    // Both readings of the line are kept until its end tells which holds: split at ';' and
    // tab, or, if it has neither, at runs of blanks.
    bool Separated() const { return separators_ > 0; }
    std::array<Code, subr::kClassifierCount> separated_;
    std::size_t separators_ = 0;
    std::array<Code, subr::kClassifierCount> spaced_;
    std::size_t words_ = 0;
    bool inWord_ = false;
    bool blank_ = true;
};

} // namespace cli
