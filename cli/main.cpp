// pozmod-cli: the reference-number routines on the command line, for billing runs and scripts.
// options.* reads the command line, modes.* runs a mode over operands or standard input with
// the core's routines, line_reader.h and output.* do the buffered I/O, and system_io.h with its one
// implementation per platform is all that touches the operating system.
#include "help.h"
#include "modes.h"
#include "options.h"
#include "output.h"
#include "system_io.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kInvalid = 1;
constexpr int kUsage = 2;
constexpr int kIoError = 3;

int Finish(cli::Output& out, int status) {
    if (!out.Flush()) {
        std::fprintf(stderr, "pozmod-cli: write error: %s\n", std::strerror(out.error()));
        return kIoError;
    }
    return status;
}

int Run(int argc, const char* const* argv) {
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
    const cli::RunResult result = options.operands.empty()
                                      ? cli::RunStream(options.mode, cli::kStandardInput, out)
                                      : cli::RunOperands(options.mode, options.operands, out);
    int status = result.invalid ? kInvalid : 0;
    if (result.readError != 0) {
        std::fprintf(stderr, "pozmod-cli: read error: %s\n", std::strerror(result.readError));
        status = kIoError;
    }
    return Finish(out, status);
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
