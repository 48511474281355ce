// pozmod-cli as a process: operands, standard input, exit statuses and error reports.
#include "process.h"
#include "utf16_bytes.h"

#include "check.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using testing_process::Result;
using testing_process::Stdin;
using testing_process::Stdout;

const std::string kHint = "Try 'pozmod-cli --help' for more information.\n";

Result Cli(std::vector<std::string> args, const std::string& input = {}, Stdout out = Stdout::Capture,
           Stdin in = Stdin::Bytes, std::size_t memoryLimit = 0) {
    args.insert(args.begin(), POZMOD_CLI);
    return testing_process::Run(args, input, out, in, memoryLimit);
}

std::string Joined(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) {
        s += "'" + a + "' ";
    }
    return s;
}

TEST(PozmodCli, ComputesAndChecksTheOperands) {
    const std::string noData = ": no letter or digit to make a reference of\n";
    struct {
        std::vector<std::string> args;
        std::string out;
        int status;
        std::string err = {};
    } cases[] = {
        {{"ab-12 c", "12345"}, "11AB12C\n2012345\n", 0},
        {{"32", "65", "97", "0"}, "0232\n9765\n9897\n980\n", 0}, // control numbers 02, 97 and 98
        {{"--", "-12-34"}, "821234\n", 0},
        // A missing invoice number must not become a reference: an empty line, named, status 1.
        {{"--", "12345", "", "---", "\xC4\x8D\xC4\x91\xC5\xBE", " "}, // "čđž"
         "2012345\n\n\n\n\n",
         1,
         "pozmod-cli: argument 2" + noData + "pozmod-cli: argument 3" + noData + "pozmod-cli: argument 4" +
             noData + "pozmod-cli: argument 5" + noData},
        {{"--classifiers", "1", "4231", "1", "1", "1"}, "69000014231000101001\n", 0},
        {{"--classifiers", "", "", "", "", ""}, "98000000000000000000\n", 0}, // codes keep their zeros
        {{"--check", "2012345", "11ab-12c", "980"}, "valid\nvalid\nvalid\n", 0},
        {{"--check", "2012345", "2112345", "20123/45", "7", "A1"},
         "valid\n"
         "invalid: wrong control number 21, expected 20\n"
         "invalid: character '/' at position 6 cannot stand in a reference\n"
         "invalid: too short\n"
         "invalid: character 'A' at position 1 cannot stand in the control number\n",
         1},
        {{"--check", "98", "01", "98 -"},
         "invalid: no data after the control number\ninvalid: no data after the control number\n"
         "invalid: no data after the control number\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Result r = Cli(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(PozmodCli, WritesOneLineForEachInputLineInOrder) {
    struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
        std::string err = {};
    } cases[] = {
        // A line of blanks stays an empty line, without a message: files often end with one.
        {{}, "ab-12 c\n\n \t\n12345\n", "11AB12C\n\n\n2012345\n", 0},
        // The same in every mode, so that what one step leaves empty the next does not flag.
        {{"--check"}, "2012345\n\n \t\r\n", "valid\n\n\n", 0},
        {{"--classifiers"}, "1;4231;1;1;1\n\n \t\r\n", "69000014231000101001\n\n\n", 0},
        {{}, "ab-12 c\r\n\r\n12345\r\n", "11AB12C\n\n2012345\n", 0}, // CRLF
        // Any other line without a letter or digit is named: it would be a reference of nothing.
        {{},
         "12345\n---\n\xC4\x8D\xC4\x91\xC5\xBE\r\nab-12 c\n", // "čđž"
         "2012345\n\n\n11AB12C\n",
         1,
         "pozmod-cli: line 2: no letter or digit to make a reference of\n"
         "pozmod-cli: line 3: no letter or digit to make a reference of\n"},
        {{}, "12345", "2012345\n", 0}, // no final line end
        {{}, "12345\r", "2012345\n", 0},
        {{}, "", "", 0},
        {{"--check"},
         "2012345\r\n2112345\n\n980",
         "valid\ninvalid: wrong control number 21, expected 20\n"
         "\nvalid\n",
         1},
        {{"--check"}, "20 12345\n11ab12c\n", "valid\nvalid\n", 0},
        {{"--check"},
         "20\t12345\n",
         "invalid: character 0x09 at position 3 cannot stand in a reference\n",
         1},
        {{"--check"}, "98\n", "invalid: no data after the control number\n", 1},
        {{"--classifiers"},
         "1;4231;1;1;1\r\n1\t4231\t1\t1\t1\n;;;;\n\t;\t;\n",
         "69000014231000101001\n69000014231000101001\n98000000000000000000\n98000000000000000000\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args) + "< '" + c.input + "'");
        const Result r = Cli(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(PozmodCli, NamesAMalformedClassifierLineAndKeepsTheOutputAligned) {
    const Result r = Cli({"--classifiers"}, "1;4231;1;1;1\n1;2;3;4\n\n;;;;\n1;2;3;4;5;6");
    EXPECT_EQ(r.out, "69000014231000101001\n\n\n98000000000000000000\n\n");
    EXPECT_EQ(r.err,
              "pozmod-cli: line 2: expected 5 classifier codes separated by ';', a tab or blanks, found 4\n"
              "pozmod-cli: line 5: expected 5 classifier codes separated by ';', a tab or blanks, found 6\n");
    EXPECT_EQ(r.status, 1);
}

// A byte-order mark and UTF-16 with a mark, as Windows tools write text files: Notepad puts a
// UTF-8 mark in front, PowerShell 5's '>' writes UTF-16 LE with a mark and CRLF line ends.

TEST(PozmodCli, ReadsTextAsWindowsToolsSaveIt) {
    const std::string noData = ": no letter or digit to make a reference of\n";
    struct {
        std::string what;
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
        std::string err = {};
    } cases[] = {
        {"UTF-16 LE, as PowerShell 5 writes it",
         {},
         Utf16WithMark(u"ab-12 c\r\n12345\r\n"),
         "11AB12C\n2012345\n",
         0},
        {"UTF-16 BE", {}, Utf16WithMark(u"ab-12 c\r\n12345\r\n", true), "11AB12C\n2012345\n", 0},
        {"UTF-16 LE, checked", {"--check"}, Utf16WithMark(u"2012345\r\n20 123-45\r\n"), "valid\nvalid\n", 0},
        {"UTF-16 LE, classifiers",
         {"--classifiers"},
         Utf16WithMark(u"1;4231;1;1;1\r\n"),
         "69000014231000101001\n",
         0},
        {"UTF-16 LE without a last line end", {}, Utf16WithMark(u"12345"), "2012345\n", 0},
        {"UTF-16 LE, a line of letters outside A-Z",
         {},
         Utf16WithMark(u"12345\r\n\u010D\u0111\u017E\r\n"),
         "2012345\n\n",
         1,
         "pozmod-cli: line 2" + noData},
        // Read as the UTF-8 it becomes, so a check names the same byte as in a UTF-8 file.
        {"UTF-16 LE, a letter outside A-Z checked",
         {"--check"},
         Utf16WithMark(u"20 12\u010D\n"),
         "invalid: character 0xC4 at position 6 cannot stand in a reference\n",
         1},
        {"UTF-16 LE, a character beyond the first plane",
         {"--check"},
         Utf16WithMark(u"20\U0001F60012345\n"),
         "invalid: character 0xF0 at position 3 cannot stand in a reference\n",
         1},
        {"UTF-16 LE, half a surrogate pair",
         {"--check"},
         Utf16WithMark(u"2012345") + std::string("\x00\xD8", 2) + Utf16WithMark(u"\n").substr(2),
         "invalid: character 0xEF at position 8 cannot stand in a reference\n",
         1},
        // Cut short: the half character, and the line it is in, are no text to answer.
        {"UTF-16 LE, an odd byte at the end",
         {"--check"},
         Utf16WithMark(u"2012345\r\n2012345") + "7",
         "valid\n",
         3,
         "pozmod-cli: standard input: ends in the middle of a UTF-16 character (an odd number of bytes): it "
         "is "
         "cut short or not UTF-16\n"},
        {"UTF-16, a mark alone", {}, Utf16WithMark(u""), "", 0},
        {"UTF-8 with a mark, as Notepad saves it",
         {},
         "\xEF\xBB\xBF"
         "ab-12 c\r\n",
         "11AB12C\n",
         0},
        {"UTF-8 with a mark, checked",
         {"--check"},
         "\xEF\xBB\xBF"
         "2012345\r\n",
         "valid\n",
         0},
        {"UTF-8 with a mark, classifiers",
         {"--classifiers"},
         "\xEF\xBB\xBF"
         "1;4231;1;1;1\n",
         "69000014231000101001\n",
         0},
        {"UTF-8, a mark alone", {}, "\xEF\xBB\xBF", "", 0},
        // Only a whole mark at the very start is one.
        {"half a UTF-8 mark",
         {"--check"},
         "\xEF\xBB"
         "2012345\n",
         "invalid: character 0xEF at position 1 cannot stand in a reference\n",
         1},
        {"a UTF-8 mark further on",
         {"--check"},
         "2012345\n\xEF\xBB\xBF"
         "2012345\n",
         "valid\ninvalid: character 0xEF at position 1 cannot stand in a reference\n",
         1},
        {"a byte that starts a UTF-16 mark alone",
         {"--check"},
         "\xFF"
         "2012345\n",
         "invalid: character 0xFF at position 1 cannot stand in a reference\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Cli(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// Guards the seams of the conversion: a character split between two reads, a surrogate pair
// split between two units of conversion. A UTF-16 file answers exactly as its UTF-8 form does.
TEST(PozmodCli, AnswersAUtf16FileAsItsUtf8Form) {
    std::u16string text16;
    std::string text8;
    for (int i = 0; i < 100000; ++i) {
        const std::string number = std::to_string(i);
        const std::u16string number16(number.begin(), number.end());
        text16 += u"INV-" + number16 + (i % 3 == 0 ? u"\u010D" : u"") + (i % 7 == 0 ? u"\U0001F600" : u"") +
                  u"\r\n";
        text8 += "INV-" + number + (i % 3 == 0 ? "\xC4\x8D" : "") + (i % 7 == 0 ? "\xF0\x9F\x98\x80" : "") +
                 "\r\n";
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--check"}}) {
        SCOPED_TRACE(Joined(args));
        const Result utf8 = Cli(args, text8);
        const Result utf16 = Cli(args, Utf16WithMark(text16));
        EXPECT_EQ(utf16.out, utf8.out);
        EXPECT_EQ(utf16.status, utf8.status);
        EXPECT_EQ(utf8.out.substr(0, 12), args.empty() ? "95INV0\n92INV" : "invalid: cha");
    }
}

// A person at a terminal, or a program that sends a line and waits for its answer, must get
// each answer before it sends the next line: output held back until the end would hang both.
TEST(PozmodCli, AnswersEachLineBeforeTheNextArrives) {
    struct {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> exchanges;
    } cases[] = {
        {{},
         {{"ab-12 c\n", "11AB12C"}, {"12345\r\n", "2012345"}, {"\n", ""}, {"INV000001\n", "19INV000001"}}},
        {{"--check"}, {{"2012345\n", "valid"}, {"98\n", "invalid: no data after the control number"}}},
        {{"--classifiers"}, {{"1;4231;1;1;1\n", "69000014231000101001"}, {"1;2\n", ""}}},
        // First lines shorter than a file signature, one that starts like a zip file's: the look
        // at the first bytes waits for no more than the line typed.
        {{}, {{"7\n", "777"}, {"8\n", "748"}}},
        {{}, {{"P\n", "23P"}, {"7\n", "777"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), POZMOD_CLI);
        testing_process::Conversation conversation(args);
        for (const auto& [request, answer] : c.exchanges) {
            SCOPED_TRACE(request);
            const std::optional<std::string> got = conversation.Ask(request, 10000);
            ASSERT_TRUE(got.has_value()) << "no answer within 10 s";
            EXPECT_EQ(*got, answer);
        }
        const Result r = conversation.Finish();
        EXPECT_EQ(r.out, "");
    }
}

// Under 2>&1 a message stands right after the answer to the line before it.
TEST(PozmodCli, KeepsMessagesInOrderWithTheAnswers) {
    struct {
        std::vector<std::string> args;
        std::string input;
        std::string both;
    } cases[] = {
        {{},
         "12345\n---\n12345\n",
         "2012345\npozmod-cli: line 2: no letter or digit to make a reference of\n\n2012345\n"},
        {{"--classifiers"},
         "1;4231;1;1;1\n1;2\n;;;;\n",
         "69000014231000101001\npozmod-cli: line 2: expected 5 classifier codes separated by ';', a tab or "
         "blanks, "
         "found "
         "2\n\n98000000000000000000\n"},
        {{"12345", "-", "12345"},
         "",
         "2012345\npozmod-cli: argument 2: no letter or digit to make a reference of\n\n2012345\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args) + "< '" + c.input + "'");
        const Result r = Cli(c.args, c.input, Stdout::WithStderr);
        EXPECT_EQ(r.out, c.both);
        EXPECT_EQ(r.status, 1);
    }
}

// Arguments are data, even one that names a file; but the user most likely meant the file, and
// the note tells the command that reads it, in a form the user's shell passes on as it stands:
// POSIX shells there; cmd and PowerShell on Windows, where one form serves both unless the name
// holds what PowerShell expands inside double quotes.
TEST(PozmodCli, HintsHowToReadAFileThatAnArgumentNames) {
    const std::string note = "' is taken as text, but it is also the name of a file; to read the file: ";
    struct {
        std::vector<std::string> args;
        std::string name; // of the file, in the current folder
        std::string out;
        std::string command;
    } cases[] = {
        {{}, "invoices.txt", "75INVOICESTXT\n", "pozmod-cli --input invoices.txt"},
#if defined(_WIN32)
        {{}, "invoices 2026.txt", "30INVOICES2026TXT\n", "pozmod-cli --input \"invoices 2026.txt\""},
        {{"--check"},
         "it's.txt",
         "invalid: character 'i' at position 1 cannot stand in the control number\n",
         "pozmod-cli --check --input \"it's.txt\""},
        {{},
         "$HOME `x`.txt",
         "03HOMEXTXT\n",
         "pozmod-cli --input \"$HOME `x`.txt\" (in cmd), pozmod-cli --input '$HOME `x`.txt' (in PowerShell)"},
#else
        {{}, "invoices 2026.txt", "30INVOICES2026TXT\n", "pozmod-cli --input 'invoices 2026.txt'"},
        {{"--check"},
         "it's.txt",
         "invalid: character 'i' at position 1 cannot stand in the control number\n",
         "pozmod-cli --check --input 'it'\\''s.txt'"},
        {{}, "$HOME `x`.txt", "03HOMEXTXT\n", "pozmod-cli --input '$HOME `x`.txt'"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* file = std::fopen(c.name.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("2012345\n", file);
        std::fclose(file);
        std::vector<std::string> args = c.args;
        args.push_back(c.name);
        const Result r = Cli(args);
        EXPECT_EQ(r.err, "pozmod-cli: note: '" + c.name + note + c.command + "\n");
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.args.empty() ? 0 : 1);
#if !defined(_WIN32)
        // The command as printed, run by a POSIX shell, reads the file.
        const std::string program = "pozmod-cli";
        const std::string command = "'" POZMOD_CLI "'" + c.command.substr(program.size());
        const Result read = testing_process::Run({"/bin/sh", "-c", command});
        EXPECT_EQ(read.out, c.args.empty() ? "522012345\n" : "valid\n");
        EXPECT_EQ(read.err, "");
#endif
        std::remove(c.name.c_str());
    }
    ASSERT_TRUE(std::filesystem::create_directory("invoices"));
    const Result directory = Cli({"invoices"});
    std::filesystem::remove("invoices");
    EXPECT_EQ(directory.err, ""); // a directory is no file to read
    EXPECT_EQ(directory.out, "29INVOICES\n");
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
        if (!cleaned.empty()) {
            expected += subr::ControlNumber97(cleaned) + cleaned;
            references += subr::ControlNumber97(cleaned) + cleaned + "\n";
        }
        expected += "\n"; // no reference of nothing
    }
    const Result computed = Cli({}, input);
    ASSERT_EQ(computed.out, expected);
    const Result checked = Cli({"--check"}, references);
    EXPECT_EQ(checked.status, 0);
    const auto count = static_cast<std::size_t>(std::count(references.begin(), references.end(), '\n'));
    EXPECT_EQ(checked.out.size(), count * std::string("valid\n").size());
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
    for (const char* part :
         {"Usage:", "--classifiers", "--check", "--input FILE", "--help", "--version", "standard input",
          "CRLF", "UTF-16", "byte-order mark", "Exit status", "Examples:", "69000014231000101001"}) {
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
        {{"-12"},
         "pozmod-cli: unknown option '-12'; data that starts with '-' goes after '--': pozmod-cli -- -12\n"},
        {{"--classifiers", "1", "2"},
         "pozmod-cli: --classifiers takes exactly five codes (BK EK PEK IZ FUN), not 2\n"},
        {{"--check", "--classifiers"}, "pozmod-cli: --classifiers and --check cannot be used together\n"},
        {{"--input", "invoices.txt", "12345"},
         "pozmod-cli: --input reads its items from the file: it takes no operands\n"},
        {{"12345", "--input"}, "pozmod-cli: option '--input' needs a file name\n"},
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
        // Invalid lines and a write error: the write error decides the status.
        {{},
         "---\n12345\n",
         Stdout::DevFull,
         "pozmod-cli: line 1: no letter or digit to make a reference of\n"
         "pozmod-cli: write error: No space left on device\n"},
        {{"--classifiers"},
         "1;2\n",
         Stdout::DevFull,
         "pozmod-cli: line 1: expected 5 classifier codes separated by ';', a tab or blanks, found 2\n"
         "pozmod-cli: write error: No space left on device\n"},
        {{"--check"}, "98\n", Stdout::DevFull, "pozmod-cli: write error: No space left on device\n"},
        {{"12345", ""},
         "",
         Stdout::ClosedPipe,
         "pozmod-cli: argument 2: no letter or digit to make a reference of\n"
         "pozmod-cli: write error: Broken pipe\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args) + (c.out == Stdout::DevFull ? "> /dev/full" : "| closed pipe"));
        const Result r = Cli(c.args, c.input, c.out);
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, c.message);
    }
}

// A line too long for the memory there is (made real by a limit on the child's memory): a clear
// message and status 3, the lines before it answered whole, nothing of it written, no abort.
TEST(PozmodCli, ReportsALineTooLongForTheMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows";
#endif
    const std::size_t limit = std::size_t{64} << 20;
    for (const std::string& last : {std::string("\n"), std::string()}) {
        SCOPED_TRACE(last.empty() ? "the line has no line end" : "the line has a line end");
        const std::string input = "12345\nab-12 c\n" + std::string(2 * limit, '7') + last + "12345\n";
        const Result r = Cli({}, input, Stdout::Capture, Stdin::Bytes, limit);
        EXPECT_EQ(r.out, "2012345\n11AB12C\n");
        EXPECT_EQ(r.err,
                  "pozmod-cli: line 3: out of memory: the line is too long to hold; stopped before it\n");
        EXPECT_EQ(r.status, 3);
    }
}

TEST(PozmodCli, ReportsAnInputFileThatCannotBeOpened) {
    const Result r = Cli({"--check", "--input", "no such file.txt"}, "2012345\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "pozmod-cli: cannot open 'no such file.txt': No such file or directory\n");
}

TEST(PozmodCli, ReportsAnInputThatCannotBeRead) {
    const Result r = Cli({}, "", Stdout::Capture, Stdin::Directory);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "pozmod-cli: read error: Is a directory\n");
}

// A program that has gone wrong and writes without end fails its test: the test stops reading
// and ends it, rather than holding the output until the machine runs out of memory.
#if !defined(_WIN32)
TEST(TestProcess, EndsAProgramThatWritesWithoutEnd) {
    const Result r = testing_process::Run({"/usr/bin/yes"});
    EXPECT_EQ(r.status, 128 + SIGKILL);
    EXPECT_NE(r.err.find("more than 256 MiB of output"), std::string::npos);
}
#endif

} // namespace
