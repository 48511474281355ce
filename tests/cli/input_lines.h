// The lines of an input as pozmod-cli must see them, written plainly for the tests and the
// fuzzer to hold the tool's output against: split at '\n', a last line without one included,
// a '\r' before the line end removed.
#pragma once

#include <string_view>
#include <vector>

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
