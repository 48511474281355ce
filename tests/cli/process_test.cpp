// pozmod-cli as a process: operands, standard input, exit statuses and error reports.
#include "process.h"

#include "check.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using testing_process::Result;
using testing_process::Stdin;
using testing_process::Stdout;

const std::string kHint = "Try 'pozmod-cli --help' for more information.\n";

Result Cli(std::vector<std::string> args, const std::string& input = {}, Stdout out = Stdout::Capture,
           Stdin in = Stdin::Bytes) {
    args.insert(args.begin(), POZMOD_CLI);
    return testing_process::Run(args, input, out, in);
}

std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) {
        s += "'" + a + "' ";
    }
    return s;
}

TEST(PozmodCli, ComputesAndChecksTheOperands) {
    struct {
        std::vector<std::string> args;
        std::string out;
        int status;
    } cases[] = {
        {{"ab-12 c", "12345"}, "11AB12C\n2012345\n", 0},
        {{""}, "98\n", 0},
        {{"32", "65", "97"}, "0232\n9765\n9897\n", 0}, // control numbers 02, 97 and 98
        {{"--", "-12-34"}, "821234\n", 0},
        {{"--classifiers", "1", "4231", "1", "1", "1"}, "69000014231000101001\n", 0},
        {{"--classifiers", "", "", "", "", ""}, "98000000000000000000\n", 0},
        {{"--check", "2012345", "11ab-12c", "98"}, "valid\nvalid\nvalid\n", 0},
        {{"--check", "2012345", "2112345", "20123/45", "7", "A1"},
         "valid\n"
         "invalid: wrong control number 21, expected 20\n"
         "invalid: character '/' at position 6 cannot stand in a reference\n"
         "invalid: too short\n"
         "invalid: character 'A' at position 1 cannot stand in the control number\n",
         1},
        {{"--check", "01"}, "invalid: wrong control number 01, expected 98\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Result r = Cli(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(PozmodCli, WritesOneLineForEachInputLineInOrder) {
    struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
    } cases[] = {
        {{}, "ab-12 c\n\n12345\n", "11AB12C\n98\n2012345\n", 0},
        {{}, "ab-12 c\r\n\r\n12345\r\n", "11AB12C\n98\n2012345\n", 0}, // CRLF
        {{}, "12345", "2012345\n", 0},                                 // no final line end
        {{}, "12345\r", "2012345\n", 0},
        {{}, "", "", 0},
        {{"--check"},
         "2012345\r\n2112345\n\n98",
         "valid\ninvalid: wrong control number 21, expected 20\n"
         "invalid: too short\nvalid\n",
         1},
        {{"--check"}, "20 12345\n11ab12c\n", "valid\nvalid\n", 0},
        {{"--check"},
         "20\t12345\n",
         "invalid: character 0x09 at position 3 cannot stand in a reference\n",
         1},
        {{"--classifiers"},
         "1;4231;1;1;1\r\n1\t4231\t1\t1\t1\n;;;;\n\t;\t;\n",
         "69000014231000101001\n69000014231000101001\n98000000000000000000\n98000000000000000000\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args) + "< '" + c.input + "'");
        const Result r = Cli(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(PozmodCli, NamesAMalformedClassifierLineAndKeepsTheOutputAligned) {
    const Result r = Cli({"--classifiers"}, "1;4231;1;1;1\n1;2;3;4\n\n;;;;\n1;2;3;4;5;6");
    EXPECT_EQ(r.out, "69000014231000101001\n\n\n98000000000000000000\n\n");
    EXPECT_EQ(r.err, "pozmod-cli: line 2: expected 5 classifier codes separated by ';' or a tab, found 4\n"
                     "pozmod-cli: line 3: expected 5 classifier codes separated by ';' or a tab, found 1\n"
                     "pozmod-cli: line 5: expected 5 classifier codes separated by ';' or a tab, found 6\n");
    EXPECT_EQ(r.status, 1);
}

// Many lines of every kind, across the seams of the read blocks and of the output buffer.
TEST(PozmodCli, ComputesWhatTheLibraryComputesForManyLines) {
    std::mt19937 random(5);
    const std::string alphabet = "01234567890123456789abcXYZ- /";
    std::string input;
    std::string expected;
    std::string references;
    for (int i = 0; i < 200000; ++i) {
        std::string line(random() % 40, ' ');
        for (char& c : line) {
            c = alphabet[random() % alphabet.size()];
        }
        input += line + "\n";
        const std::string cleaned = subr::LettersAndDigits(line);
        expected += subr::ControlNumber97(cleaned) + cleaned + "\n";
    }
    const Result computed = Cli({}, input);
    ASSERT_EQ(computed.out, expected);
    const Result checked = Cli({"--check"}, computed.out);
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out.size(), 200000 * std::string("valid\n").size());
}

TEST(PozmodCli, HandlesALineLargerThanItsBuffers) {
    std::string line;
    for (int i = 0; i < 3'000'000; ++i) {
        line += "12-ab"[i % 5];
    }
    const std::string cleaned = subr::LettersAndDigits(line);
    const std::string reference = subr::ControlNumber97(cleaned) + cleaned;
    const Result computed = Cli({}, line + "\r\n12345\n");
    EXPECT_EQ(computed.out, reference + "\n2012345\n");
    const Result checked = Cli({"--check"}, reference + "\n" + reference + "/\n");
    EXPECT_EQ(checked.out, "valid\ninvalid: character '/' at position " +
                               std::to_string(reference.size() + 1) + " cannot stand in a reference\n");
    EXPECT_EQ(checked.status, 1);
}

TEST(PozmodCli, PrintsCompleteHelpAndTheVersion) {
    const Result help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"Usage:", "--classifiers", "--check", "--help", "--version", "standard input",
                             "CRLF", "Exit status", "Examples:", "69000014231000101001"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(help.out.find(part), std::string::npos);
    }
    EXPECT_EQ(Cli({"-h"}).out, help.out);
    const Result version = Cli({"--version"});
    EXPECT_EQ(version.out, "pozmod-cli " POZMOD_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

TEST(PozmodCli, RefusesAWrongCommandLineWithAHint) {
    struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "pozmod-cli: unknown option '--bogus'\n"},
        {{"-12"}, "pozmod-cli: unknown option '-12'\n"},
        {{"--classifiers", "1", "2"},
         "pozmod-cli: --classifiers takes exactly five codes (BK EK PEK IZ FUN), not 2\n"},
        {{"--check", "--classifiers"}, "pozmod-cli: --classifiers and --check cannot be used together\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Result r = Cli(c.args, "12345\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message + kHint);
    }
}

// A failure to write must never end in a silent success.
TEST(PozmodCli, ReportsWriteErrors) {
    struct {
        std::vector<std::string> args;
        std::string input;
        Stdout out;
        std::string message;
    } cases[] = {
        {{"12345"}, "", Stdout::DevFull, "pozmod-cli: write error: No space left on device\n"},
        {{}, "12345\n", Stdout::DevFull, "pozmod-cli: write error: No space left on device\n"},
        {{"--check"}, "2012345\n", Stdout::DevFull, "pozmod-cli: write error: No space left on device\n"},
        {{"--help"}, "", Stdout::DevFull, "pozmod-cli: write error: No space left on device\n"},
        {{"12345"}, "", Stdout::ClosedPipe, "pozmod-cli: write error: Broken pipe\n"},
        {{},
         std::string(5'000'000, '7') + "\n",
         Stdout::ClosedPipe,
         "pozmod-cli: write error: Broken pipe\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args) + (c.out == Stdout::DevFull ? "> /dev/full" : "| closed pipe"));
        const Result r = Cli(c.args, c.input, c.out);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(PozmodCli, ReportsAnInputThatCannotBeRead) {
    const Result r = Cli({}, "", Stdout::Capture, Stdin::Directory);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "pozmod-cli: read error: Is a directory\n");
}

} // namespace
