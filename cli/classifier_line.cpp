/*
 * Judges a line of classifier codes while it streams in, then builds the reference from it. Feed
 * gives each character to two readings at once, one split at separators and one at blanks, and a
 * Code keeps only its first fault, a digit count and its leading digits. Fault and Reference,
 * called after the last piece, choose the reading by whether a separator came.
 */
#include "classifier_line.h"

#include "char_class.h"
#include "classifiers.h"

#include <algorithm>
#include <cstdio>

namespace cli {
namespace {

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    char hex[8];
    // Without the unsigned cast a byte such as 0xC4 could be negative and print as more than two
    // hex digits.
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("character ") + hex;
}

std::size_t Width(std::size_t field) {
    return static_cast<std::size_t>(subr::kClassifierFields[field].width);
}

std::string Fault(std::size_t field, char bad, std::size_t digits) {
    const std::string name(kClassifierNames[field]);
    // A stray character is reported ahead of surplus digits; 0 stands for none found.
    if (bad != 0) {
        return name + ": " + Shown(bad) + " is not a digit";
    }
    if (digits > Width(field)) {
        return name + ": " + std::to_string(digits) + " digits, at most " + std::to_string(Width(field));
    }
    return {};
}

} // namespace

std::string ClassifierCodeFault(std::size_t field, std::string_view code) {
    code = subr::chars::TrimBlanks(code);
    const auto bad = std::find_if(code.begin(), code.end(), [](char c) { return !subr::chars::IsDigit(c); });
    return Fault(field, bad != code.end() ? *bad : '\0', code.size());
}

void ClassifierLine::Code::Take(char c, std::size_t width) {
    // A blank becomes a fault only once something follows it: "12 " stays sound, "12 3" does not.
    if (pendingBlank != 0 && bad == 0) {
        bad = pendingBlank; // a blank inside the code
    }
    pendingBlank = 0;
    begun = true;
    if (!subr::chars::IsDigit(c)) {
        bad = bad != 0 ? bad : c;
    } else if (++digits <= width) {
        kept.push_back(c);
    }
}

void ClassifierLine::Code::Blank(char c) {
    if (begun && pendingBlank == 0) {
        pendingBlank = c;
    }
}

std::string ClassifierLine::Code::Fault(std::size_t field) const {
    return cli::Fault(field, bad, digits);
}

void ClassifierLine::Feed(std::string_view piece) {
    for (const char c : piece) {
        const bool isBlank = subr::chars::IsBlank(c);
        blank_ = blank_ && isBlank;
        if (c == ';' || c == '\t') {
            ++separators_;
        } else if (separators_ < separated_.size()) {
            Code& code = separated_[separators_];
            if (isBlank) {
                code.Blank(c);
            } else {
                code.Take(c, Width(separators_));
            }
        }
        if (isBlank || c == ';') {
            inWord_ = false;
        } else {
            // Counting at a word's first character keeps words_ at 1 or more before the index
            // below subtracts 1.
            words_ += inWord_ ? 0 : 1;
            inWord_ = true;
            if (words_ <= spaced_.size()) {
                spaced_[words_ - 1].Take(c, Width(words_ - 1));
            }
        }
    }
}

std::string ClassifierLine::Fault() const {
    const bool separated = Separated();
    // Four separators make five codes, empty ones included.
    const std::size_t count = separated ? separators_ + 1 : words_;
    if (count != subr::kClassifierCount) {
        return "expected " + std::to_string(subr::kClassifierCount) +
               " classifier codes separated by ';', a tab or blanks, found " + std::to_string(count);
    }
    const std::array<Code, subr::kClassifierCount>& codes = separated ? separated_ : spaced_;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (std::string fault = codes[i].Fault(i); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

std::string ClassifierLine::Reference() const {
    const std::array<Code, subr::kClassifierCount>& codes = Separated() ? separated_ : spaced_;
    subr::ClassifierTexts texts;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        texts[i] = codes[i].kept;
    }
    return subr::ClassifierReference(texts);
}

} // namespace cli
