// An input as pozmod-cli must read it, written plainly for the tests and the fuzzer to hold the
// tool's output against.
#pragma once

#include "classifiers.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The lines: split at '\n', a last line without one included, a '\r' before the line end removed.
inline std::vector<std::string_view> InputLines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t nl = input.find('\n');
        std::string_view line = input.substr(0, nl);
        input.remove_prefix(nl == input.npos ? input.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// The codes of a classifier line: split at every ';' and tab, empty codes included.
inline std::vector<std::string_view> ClassifierCodes(std::string_view line) {
    std::vector<std::string_view> codes;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ';' || line[i] == '\t') {
            codes.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return codes;
}

inline bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) < 33;
}

inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlankByte(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlankByte(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The classifier codes of a line, written out plainly: split at ';' and tab, or, in a line with
// neither, at runs of blanks.
inline std::vector<std::string_view> PlainClassifierCodes(std::string_view line) {
    if (line.find_first_of(";\t") != std::string_view::npos) {
        return ClassifierCodes(line);
    }
    std::vector<std::string_view> codes;
    std::string_view rest = TrimBlanks(line);
    while (true) {
        std::size_t end = 0;
        while (end < rest.size() && !IsBlankByte(rest[end])) {
            ++end;
        }
        codes.push_back(rest.substr(0, end));
        rest = TrimBlanks(rest.substr(end));
        if (rest.empty()) {
            return codes;
        }
    }
}

// What is wrong with a classifier line, as the program says it; empty when it is sound.
inline std::string PlainClassifierFault(std::string_view line) {
    const std::vector<std::string_view> codes = PlainClassifierCodes(line);
    if (codes.size() != 5) {
        return "expected 5 classifier codes separated by ';', a tab or blanks, found " +
               std::to_string(codes.size());
    }
    static const char* const names[] = {"Ind.kor.", "Ek.konto", "P.ek.kl", "Izv.fin", "Fun.kl."};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string_view code = TrimBlanks(codes[i]);
        for (const char c : code) {
            if (c < '0' || c > '9') {
                char shown[32];
                const auto byte = static_cast<unsigned char>(c);
                if (byte >= 0x20 && byte < 0x7F) {
                    std::snprintf(shown, sizeof shown, "'%c'", c);
                } else {
                    std::snprintf(shown, sizeof shown, "character 0x%02X", byte);
                }
                return std::string(names[i]) + ": " + shown + " is not a digit";
            }
        }
        if (code.size() > static_cast<std::size_t>(subr::kClassifierFields[i].width)) {
            return std::string(names[i]) + ": " + std::to_string(code.size()) + " digits, at most " +
                   std::to_string(subr::kClassifierFields[i].width);
        }
    }
    return {};
}
