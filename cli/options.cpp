/*
 * Walks the arguments once, left to right, gathering flags and operands, and only then checks how
 * they combine, so a conflict is found whichever option came first. The operands and the input
 * name are views into argv, whose strings must outlive the result.
 */
#include "options.h"

#include "classifiers.h"

namespace cli {

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    bool classifiers = false;
    bool check = false;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The size test comes first: it keeps arg[0] off an empty argument, which counts as an
        // operand just as "-" does.
        if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
            o.operands.push_back(arg);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (arg == "-h" || arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--classifiers") {
            classifiers = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--input" && i + 1 < argc) {
            // Consumes two arguments, so in "--input -- x" the file is "--" and x is an operand. A
            // repeated --input replaces the earlier one.
            o.input = argv[++i];
        } else if (arg.starts_with("--input=")) {
            o.input = arg.substr(std::string_view("--input=").size());
        } else if (arg == "--input") {
            parsed.error = "option '--input' needs a file name";
            return parsed;
        } else {
            parsed.error = "unknown option '" + std::string(arg) + "'";
            return parsed;
        }
    }
    if (o.help || o.version) {
        // Asking for help must work even on a command line that is otherwise wrong.
    } else if (classifiers && check) {
        parsed.error = "--classifiers and --check cannot be used together";
    } else if (o.input && !o.operands.empty()) {
        // No operands at all is accepted, since the codes then come from a stream. Otherwise
        // RunOperands indexes operands[0] to operands[4] unchecked and relies on this test.
        parsed.error = "--input reads its items from the file: it takes no operands";
    } else if (classifiers && !o.operands.empty() && o.operands.size() != subr::kClassifierFields.size()) {
        parsed.error = "--classifiers takes exactly five codes (BK EK PEK IZ FUN), not " +
                       std::to_string(o.operands.size());
    }
    o.mode = classifiers ? Mode::Classifiers : check ? Mode::Check : Mode::Ordinary;
    return parsed;
}

} // namespace cli
