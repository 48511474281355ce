// pozmod-cli: the reference-number routines on the command line, for billing runs and scripts.
// options.* reads the command line, modes.* runs a mode over operands or standard input with
// the core's routines, csv.* runs one over a column of CSV rows, line_reader.h and output.* do the buffered
// I/O, and system_io.h with its one implementation per platform is all that touches the operating system.
#include "csv.h"
#include "help.h"
#include "modes.h"
#include "options.h"
#include "output.h"
#include "system_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr int kInvalid = 1;
constexpr int kUsage = 2;
constexpr int kIoError = 3;

int Finish(cli::Output& out, int status) {
    if (!out.Flush()) {
        // Whatever else was reported: output that did not all arrive must never look like a
        // success, nor like a run with merely some invalid lines.
        std::fprintf(stderr, "pozmod-cli: write error: %s\n", std::strerror(out.error()));
        return kIoError;
    }
    return status;
}

int RunCommandLine(int argc, const char* const* argv) {
    // A closed pipe is then a write error (EPIPE) that is reported, not a silent death.
    cli::PrepareStandardStreams();

    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pozmod-cli: %s\nTry 'pozmod-cli --help' for more information.\n",
                     parsed.error.c_str());
        return kUsage;
    }
    const cli::Options& options = parsed.options;
    cli::Output out(cli::kStandardOutput);
    if (options.help || options.version) {
        out.Write(options.help ? cli::HelpText() : cli::VersionText());
        return Finish(out, 0);
    }
    // "-" is standard input, as in most tools; a file of that name is read as ./-
    const bool fromFile = options.input && *options.input != "-";
    std::string name = "standard input";
    if (fromFile) {
        name.assign(1, '\'').append(*options.input).push_back('\'');
    }
    int in = cli::kStandardInput;
    if (fromFile) {
        if (cli::IsDirectory(*options.input)) {
            std::fprintf(stderr, "pozmod-cli: cannot read %s: it is a folder, not a file\n", name.c_str());
            return kIoError;
        }
        in = cli::OpenForReading(*options.input);
        if (in < 0) {
            std::fprintf(stderr, "pozmod-cli: cannot open %s: %s\n", name.c_str(), std::strerror(errno));
            return kIoError;
        }
    }
    cli::RunResult result;
    if (options.csv) {
        result = cli::RunCsv({options.mode, options.column, options.delimiter}, cli::ReadingFrom(in), out);
    } else if (options.operands.empty()) {
        result = cli::RunStream(options.mode, in, out);
    } else {
        result = cli::RunOperands(options.mode, options.operands, options.firstAfterDashes, out);
    }
    if (fromFile) {
        cli::CloseFile(in);
    }
    int status = result.usage ? kUsage : result.invalid ? kInvalid : 0;
    if (result.readError != 0 || result.outOfMemoryAtLine != 0 || !result.notText.empty()) {
        out.Flush(); // the answers before the message, as they came
        status = kIoError;
    }
    if (result.readError != 0) {
        std::fprintf(stderr, "pozmod-cli: read error: %s%s%s\n", fromFile ? name.c_str() : "",
                     fromFile ? ": " : "", std::strerror(result.readError));
    }
    if (!result.notText.empty()) {
        std::fprintf(stderr, "pozmod-cli: %s: %s\n", name.c_str(), result.notText.c_str());
    }
    if (result.outOfMemoryAtLine != 0) {
        std::fprintf(stderr,
                     "pozmod-cli: line %zu: out of memory: the line is too long to hold; stopped before it\n",
                     result.outOfMemoryAtLine);
    }
    return Finish(out, status);
}

// Memory runs out in practice only for a line too long to hold, which the modes report with its
// number; anywhere else (the first buffers) it is still a message and a status, never an abort.
int Run(int argc, const char* const* argv) {
    try {
        return RunCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("pozmod-cli: out of memory\n", stderr);
        return kIoError;
    }
}

} // namespace

#if defined(_WIN32)
// Windows passes the arguments in UTF-16 (wmain, linked with -municode).
int wmain(int argc, wchar_t** argv) {
    const cli::Utf8Arguments arguments(argc, argv);
    return Run(arguments.argc(), arguments.argv());
}
#else
int main(int argc, char** argv) {
    return Run(argc, argv);
}
#endif
