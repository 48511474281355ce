#include "classifier_line.h"

#include "char_class.h"
#include "classifiers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace cli {
namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && subr::chars::IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && subr::chars::IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("character ") + hex;
}

// The fields of `text` between the characters for which `separates` is true.
template <class Separates> std::vector<std::string_view> Split(std::string_view text, Separates separates) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto at = std::find_if(text.begin(), text.end(), separates);
        fields.emplace_back(text.begin(), at);
        if (at == text.end()) {
            return fields;
        }
        text.remove_prefix(static_cast<std::size_t>(at - text.begin()) + 1);
    }
}

// The codes of the kept text: split at ';' when there is one, else at the (single) blanks.
std::vector<std::string_view> Codes(std::string_view text) {
    if (text.find(';') != std::string_view::npos) {
        return Split(text, [](char c) { return c == ';'; });
    }
    return Split(text, subr::chars::IsBlank);
}

} // namespace

std::string ClassifierCodeFault(std::size_t field, std::string_view code) {
    code = Trimmed(code);
    const std::string name(kClassifierNames[field]);
    const auto bad = std::find_if(code.begin(), code.end(), [](char c) { return !subr::chars::IsDigit(c); });
    if (bad != code.end()) {
        return name + ": " + Shown(*bad) + " is not a digit";
    }
    const auto width = static_cast<std::size_t>(subr::kClassifierFields[field].width);
    if (code.size() > width) {
        return name + ": " + std::to_string(code.size()) + " digits, at most " + std::to_string(width);
    }
    return {};
}

void ClassifierLine::Feed(std::string_view piece) {
    for (const char c : piece) {
        blank_ = blank_ && subr::chars::IsBlank(c);
        if (overlong_) {
            continue;
        }
        if (c == ';' || c == '\t') {
            text_.push_back(';');
            pendingBlank_ = 0;
        } else if (subr::chars::IsBlank(c)) {
            if (pendingBlank_ == 0 && !text_.empty() && text_.back() != ';') {
                pendingBlank_ = c;
            }
        } else {
            if (pendingBlank_ != 0) {
                text_.push_back(pendingBlank_);
                pendingBlank_ = 0;
            }
            text_.push_back(c);
        }
        if (text_.size() > kCap) {
            overlong_ = true;
            text_.clear();
        }
    }
}

std::string ClassifierLine::Fault() const {
    if (overlong_) {
        return "too long for five classifier codes";
    }
    const std::vector<std::string_view> codes = Codes(text_);
    if (codes.size() != subr::kClassifierFields.size()) {
        return "expected 5 classifier codes separated by ';', a tab or blanks, found " +
               std::to_string(codes.size());
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (std::string fault = ClassifierCodeFault(i, codes[i]); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

std::string ClassifierLine::Reference() const {
    const std::vector<std::string_view> codes = Codes(text_);
    return subr::ClassifierReference({codes[0], codes[1], codes[2], codes[3], codes[4]});
}

} // namespace cli
