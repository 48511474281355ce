/*
 * Runs the command line parser in-process on small argument lists and compares the mode, operands
 * and option values it returns, or the one message it gives instead. Every case goes through one
 * helper that puts a program name in front, so the tables list only what a user would type.
 * Accepted lines must leave the error text empty; for refused lines nothing but the exact message
 * is compared. The cases share no state, so their order is free.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Mode;

// The parser gets a count and a pointer array, as from main, but no null pointer follows the last
// argument here, so it must stop by the count. The array dies on return; the strings are literals
// and outlive it, so a result may point into the strings but not into the array.
cli::ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pozmod-cli");
    return cli::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// A lone "-" is an operand, and after "--" even "--check" is one, leaving the mode ordinary. An
// empty argument counts too: the "" among the classifier codes is the third of the five.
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
        // The first case has no arguments, so args[0] may be read only after the check for empty.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.operands, c.operands);
    }
}

// The word after --input is taken unread: in "--input --check" it becomes the file name, and the
// mode staying ordinary shows it was not also read as an option.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.input, c.input);
        EXPECT_TRUE(parsed.options.operands.empty());
    }
    // Without --input the field holds no value at all, which differs from holding "-".
    EXPECT_EQ(Parse({"12345"}).options.input, std::nullopt);
}

// The hint about "--" comes for a single dash, as in "-12", but not for "--bogus". An empty value,
// "--input=", gets the same message as a missing one. An unknown option is refused even beside
// --help.
TEST(ParseCommandLine, RefusesAWrongCommandLineInOneLine) {
    struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-12"}, "unknown option '-12'; data that starts with '-' goes after '--': pozmod-cli -- -12"},
        {{"--help", "-x"},
         "unknown option '-x'; data that starts with '-' goes after '--': pozmod-cli -- -x"},
        {{"--input="}, "option '--input' needs a file name"},
        {{"--input", "a.txt", "--input", "b.txt"}, "--input may be given only once"},
        {{"--csv"}, "--csv needs --column NAME or NUMBER: the column that holds the data"},
        {{"--csv", "--column", "1", "12345"},
         "--csv reads its rows from standard input or --input: it takes no operands"},
        {{"--csv", "--classifiers", "--column=1"},
         "--csv takes one column: it cannot be used with --classifiers"},
        {{"--column", "1"}, "--column and --delimiter go with --csv"},
        {{"--csv", "--column", "1", "--delimiter", "|"}, "--delimiter takes ';', ',' or tab, not '|'"},
        {{"--csv", "--column"}, "option '--column' needs a value"},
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

TEST(ParseCommandLine, ReadsTheCsvOptions) {
    struct {
        std::vector<const char*> args;
        Mode mode;
        std::string_view column;
        // 0 means that no delimiter was given; the word "tab" must arrive as the tab character
        // itself.
        char delimiter;
    } cases[] = {
        {{"--csv", "--column", "Faktura"}, Mode::Ordinary, "Faktura", 0},
        {{"--check", "--csv", "--column=2", "--delimiter", ";"}, Mode::Check, "2", ';'},
        {{"--csv", "--column", "1", "--delimiter=,"}, Mode::Ordinary, "1", ','},
        {{"--csv", "--column", "1", "--delimiter", "tab"}, Mode::Ordinary, "1", '\t'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_TRUE(parsed.options.csv);
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.column, c.column);
        EXPECT_EQ(parsed.options.delimiter, c.delimiter);
    }
}

// After "--" the user has said that the arguments are data: no hint that one names a file.
TEST(ParseCommandLine, CountsTheOperandsBeforeTheDashes) {
    // Options are not counted: "a" and "b" stand before the dashes, "--check" is skipped, so "c"
    // has index 2 among the operands. With no dashes the value equals the number of operands.
    EXPECT_EQ(Parse({"a", "--check", "b", "--", "c", "d"}).options.firstAfterDashes, 2U);
    EXPECT_EQ(Parse({"--", "a"}).options.firstAfterDashes, 0U);
    EXPECT_EQ(Parse({"a", "b"}).options.firstAfterDashes, 2U);
}

// Both lines would be refused without the last argument: one code instead of five, then two modes
// that exclude each other.
TEST(ParseCommandLine, LetsHelpAndVersionWinOverAWrongMode) {
    const cli::ParsedCommandLine help = Parse({"--classifiers", "1", "-h"});
    EXPECT_EQ(help.error, "");
    EXPECT_TRUE(help.options.help);
    const cli::ParsedCommandLine version = Parse({"--check", "--classifiers", "--version"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
}

} // namespace
