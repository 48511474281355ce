// The three modes of pozmod-cli, over command-line operands or over the lines of a stream.
// Each operand or input line gives exactly one output line, in order, so that the output can be
// pasted beside the input.
#pragma once

#include "options.h"
#include "output.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace cli {

struct RunResult {
    bool invalid = false; // a reference failed --check, or a classifier line was malformed
    int readError = 0;    // errno of a failed read; 0 when the input was read to its end
};

RunResult RunOperands(Mode mode, const std::vector<std::string_view>& operands, Output& out);

// Reads `fd` to its end with buffers of `bufferSize` bytes; lines longer than that are handled
// in pieces. A malformed classifier line is named by its number on standard error and gives an
// empty output line.
RunResult RunStream(Mode mode, int fd, Output& out, std::size_t bufferSize = std::size_t{1} << 20);

} // namespace cli
