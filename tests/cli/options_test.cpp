#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Mode;

cli::ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pozmod-cli");
    return cli::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, ReadsTheModeAndTheOperands) {
    struct {
        std::vector<const char*> args;
        Mode mode;
        std::vector<std::string_view> operands;
    } cases[] = {
        {{}, Mode::Ordinary, {}},
        {{"ab-12 c", "12345"}, Mode::Ordinary, {"ab-12 c", "12345"}},
        {{"-"}, Mode::Ordinary, {"-"}},
        {{"--", "-12-34", "--check"}, Mode::Ordinary, {"-12-34", "--check"}},
        {{"--check"}, Mode::Check, {}},
        {{"2012345", "--check", "98"}, Mode::Check, {"2012345", "98"}}, // options anywhere before --
        {{"--classifiers"}, Mode::Classifiers, {}},
        {{"--classifiers", "1", "4231", "", "1", "1"}, Mode::Classifiers, {"1", "4231", "", "1", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.operands, c.operands);
    }
}

TEST(ParseCommandLine, TakesTheFileToReadWhateverItsName) {
    struct {
        std::vector<const char*> args;
        Mode mode;
        std::string_view input;
    } cases[] = {
        {{"--input", "invoices.txt"}, Mode::Ordinary, "invoices.txt"},
        {{"--check", "--input=refs.txt"}, Mode::Check, "refs.txt"},
        {{"--input", "--check"}, Mode::Ordinary, "--check"},
        {{"--input", "-", "--classifiers"}, Mode::Classifiers, "-"},
        {{"--input="}, Mode::Ordinary, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.input, c.input);
        EXPECT_TRUE(parsed.options.operands.empty());
    }
    EXPECT_EQ(Parse({"12345"}).options.input, std::nullopt);
}

TEST(ParseCommandLine, RefusesAWrongCommandLineInOneLine) {
    struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-12"}, "unknown option '-12'"},
        {{"--help", "-x"}, "unknown option '-x'"},
        {{"--classifiers", "--check"}, "--classifiers and --check cannot be used together"},
        {{"--classifiers", "1", "2"}, "--classifiers takes exactly five codes (BK EK PEK IZ FUN), not 2"},
        {{"--classifiers", "1", "2", "3", "4", "5", "6"},
         "--classifiers takes exactly five codes (BK EK PEK IZ FUN), not 6"},
        {{"--input"}, "option '--input' needs a file name"},
        {{"--check", "--input", "refs.txt", "2012345"},
         "--input reads its items from the file: it takes no operands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Parse(c.args).error, c.error);
    }
}

TEST(ParseCommandLine, LetsHelpAndVersionWinOverAWrongMode) {
    const cli::ParsedCommandLine help = Parse({"--classifiers", "1", "-h"});
    EXPECT_EQ(help.error, "");
    EXPECT_TRUE(help.options.help);
    const cli::ParsedCommandLine version = Parse({"--check", "--classifiers", "--version"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
}

} // namespace
