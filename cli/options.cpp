/*
 * Turns the argument vector into a mode, options and operands, or into one line of error text. A
 * single pass over the arguments sorts each into an operand, a flag or an option with a value, and
 * stops at the first one it cannot place. Rules about which options go together wait until that
 * pass is over, so the order in which they were typed does not matter. The mode is settled last,
 * from the flags gathered on the way.
 */
#include "options.h"

#include "classifiers.h"

namespace cli {

// The operands, input and column are views into `argv`, so its strings must outlive the result.
// Callers look at `error` first: an early return leaves `mode` at its default.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    bool classifiers = false;
    bool check = false;
    bool operandsOnly = false;
    bool twoInputs = false;
    std::optional<std::string_view> delimiter;
    // An option that takes a value: the next argument, or the rest of "--name=VALUE".
    const auto value = [&](int& i, std::string_view name) -> std::optional<std::string_view> {
        // Taking the next argument moves the caller's `i`, so the loop does not see the value
        // again as an operand or option. "--input=" gives an empty value, while a final "--input"
        // gives none.
        const std::string_view arg = argv[i];
        if (arg == name && i + 1 < argc) {
            return argv[++i];
        }
        if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
            return arg.substr(name.size() + 1);
        }
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> given;
        // An empty argument and a lone "-" are operands; past this test `arg` has at least two
        // characters, so `arg[1]` below is in range.
        if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
            o.operands.push_back(arg);
            if (!operandsOnly) {
                // Stops growing at "--": for `a -- b c` it stays 1, the index of `b`. Without "--"
                // it ends as the operand count.
                o.firstAfterDashes = o.operands.size();
            }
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
        } else if (arg == "--csv") {
            o.csv = true;
        } else if ((given = value(i, "--input"))) {
            // Only noted here; the error is chosen after the loop.
            twoInputs = twoInputs || o.input.has_value();
            o.input = given;
            if (given->empty()) {
                parsed.error = "option '--input' needs a file name";
                return parsed;
            }
        } else if ((given = value(i, "--column"))) {
            o.column = *given;
        } else if ((given = value(i, "--delimiter"))) {
            delimiter = given;
        } else if (arg == "--input" || arg == "--column" || arg == "--delimiter") {
            // Reached only when the name is the last argument, since `value` found nothing to
            // take.
            parsed.error = "option '" + std::string(arg) +
                           (arg == "--input" ? "' needs a file name" : "' needs a value");
            return parsed;
        } else {
            parsed.error = "unknown option '" + std::string(arg) + "'";
            if (arg[1] != '-') {
                // Most likely data, such as a reference that starts with a dash.
                parsed.error +=
                    "; data that starts with '-' goes after '--': pozmod-cli -- " + std::string(arg);
            }
            return parsed;
        }
    }
    // When the option is absent, `o.delimiter` stays 0, which means it is found from the header
    // line.
    if (delimiter) {
        if (*delimiter == ";" || *delimiter == ",") {
            o.delimiter = (*delimiter)[0];
        } else if (*delimiter == "tab" || *delimiter == "\t") {
            o.delimiter = '\t';
        } else {
            parsed.error = "--delimiter takes ';', ',' or tab, not '" + std::string(*delimiter) + "'";
            return parsed;
        }
    }
    if (o.help || o.version) {
        // Asking for help must work even on a command line that is otherwise wrong.
    } else if (classifiers && check) {
        parsed.error = "--classifiers and --check cannot be used together";
    } else if (twoInputs) {
        parsed.error = "--input may be given only once";
    } else if (o.csv && classifiers) {
        parsed.error = "--csv takes one column: it cannot be used with --classifiers";
    } else if (o.csv && o.column.empty()) {
        parsed.error = "--csv needs --column NAME or NUMBER: the column that holds the data";
    } else if (!o.csv && (!o.column.empty() || delimiter)) {
        parsed.error = "--column and --delimiter go with --csv";
    } else if (o.csv && !o.operands.empty()) {
        parsed.error = "--csv reads its rows from standard input or --input: it takes no operands";
    } else if (o.input && !o.operands.empty()) {
        parsed.error = "--input reads its items from the file: it takes no operands";
    } else if (classifiers && !o.operands.empty() && o.operands.size() != subr::kClassifierCount) {
        // RunOperands indexes operands 0 to 4 unchecked, so a partial set must not pass. No
        // operands at all is accepted: the codes then come from the input.
        parsed.error = "--classifiers takes exactly five codes (BK EK PEK IZ FUN), not " +
                       std::to_string(o.operands.size());
    }
    o.mode = classifiers ? Mode::Classifiers : check ? Mode::Check : Mode::Ordinary;
    return parsed;
}

} // namespace cli
