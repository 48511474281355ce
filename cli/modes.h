// The three modes of pozmod-cli, over command-line operands or over the lines of a stream.
// Each operand or input line gives exactly one output line, in order, so that the output can be
// pasted beside the input.
#pragma once

#include "options.h"
#include "output.h"
#include "text_input.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct RunResult {
    bool invalid = false;              // a line or operand was named on standard error, or failed --check
    bool usage = false;                // the input does not fit the command line (a CSV column not found)
    int readError = 0;                 // errno of a failed read; 0 when the input was read to its end
    std::size_t outOfMemoryAtLine = 0; // the line that did not fit into memory; the run stopped there
    std::string notText;               // what the input looks like when it is not text; the run stopped there
};

// An ordinary operand without a letter or digit gives an empty line and is named on standard
// error; an operand before `firstAfterDashes` that names an existing file gets a hint on how to
// read the file (after "--" the user has said that the arguments are data). A classifier code
// that is not sound is named and makes no reference.
RunResult RunOperands(Mode mode, const std::vector<std::string_view>& operands, std::size_t firstAfterDashes,
                      Output& out);

// Reads `source` (or `fd`) to its end with buffers of `bufferSize` bytes; lines longer than that
// are handled in pieces. A malformed classifier line, or in the ordinary mode a line that has no letter or
// digit but is not blank, is named by its number on standard error and gives an empty output
// line. The answers are flushed before each read that may wait, and before each message.
RunResult RunStream(Mode mode, const ReadFunction& source, Output& out,
                    std::size_t bufferSize = std::size_t{1} << 20);
inline RunResult RunStream(Mode mode, int fd, Output& out, std::size_t bufferSize = std::size_t{1} << 20) {
    return RunStream(mode, ReadingFrom(fd), out, bufferSize);
}

} // namespace cli
