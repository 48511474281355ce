// The command line of pozmod-cli: which mode, and the operands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Mode { Ordinary, Classifiers, Check };

struct Options {
    Mode mode = Mode::Ordinary;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> operands; // none: read standard input, or the input file
    std::size_t firstAfterDashes = 0;       // operands from this one on came after "--"
    std::optional<std::string_view> input;  // --input FILE: the file to read instead ("-": standard input)
    bool csv = false;                       // --csv: rows of a CSV file, one field appended
    std::string_view column;                // --column: header text, or number from 1
    char delimiter = 0;                     // --delimiter; 0: found from the header line
};

struct ParsedCommandLine {
    Options options;
    std::string error; // a usage error, in one line; empty when the command line is sound
};

// Options may stand anywhere before "--"; everything after "--", and every argument that does
// not start with '-' (a lone "-" included), is an operand. --input takes the next argument, or
// the rest of "--input=FILE", as its file, whatever it starts with ("-" is standard input).
// --help and --version win over every fault but an unknown option.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace cli
