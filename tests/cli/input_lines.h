// An input as pozmod-cli must read it, written plainly for the tests and the fuzzer to hold the
// tool's output against.
#pragma once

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
