// Every input a billing run must not turn into references, through the real program: what it
// writes, what it says and its exit status. Run on Linux and, through the Windows process
// helper, as pozmod-cli.exe under Wine.
#include "cli_cases.h"
#include "process.h"
#include "utf16_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Its own namespace: the process tests are built as one unit, beside helpers of the same names.
namespace {
namespace bad_input {

namespace fs = std::filesystem;
using testing_process::Result;

using cli_cases::RunCli;

// A folder of its own for the files a case reads, removed at the end.
class Files {
public:
    Files()
        : dir_(fs::temp_directory_path() / ("pozmod-bad-input-" + std::to_string(std::random_device{}()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Files() { fs::remove_all(dir_); }
    std::string Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    std::string Folder() const { return dir_.string(); }

private:
    fs::path dir_;
};

const std::string kHint = "Try 'pozmod-cli --help' for more information.\n";
const std::string kSpreadsheet =
    "looks like a spreadsheet or another zip file (xlsx, ods), not text: save it as CSV\n";

TEST(PozmodCliBadInput, AnswersEachWithNoReferenceAMessageAndAStatus) {
    const std::string nul("\0", 1);
    cli_cases::ExpectEach({
        // Classifier codes are checked, not guessed: a guessed code pays the wrong account.
        {"letters for codes",
         {"--classifiers", "x", "1", "1", "1", "v"},
         "",
         "\n",
         "pozmod-cli: argument 1: Ind.kor.: 'x' is not a digit\npozmod-cli: argument 5: Fun.kl.: 'v' is not "
         "a digit\n",
         1},
        {"a code longer than its field",
         {"--classifiers", "123456", "1", "1", "1", "1"},
         "",
         "\n",
         "pozmod-cli: argument 1: Ind.kor.: 6 digits, at most 5\n",
         1},
        {"codes with blanks around them",
         {"--classifiers", " 1 ", "4231", "1", "1", "1"},
         "",
         "69000014231000101001\n",
         "",
         0},
        {"classifier lines",
         {"--classifiers"},
         "a;b;c;d;e\n1;1234567;1;1;1\n 1 ; 4231 ;1;1;1\r\n1 4231 1  1 1\n1;42 "
         "31;1;1;1\n1;4231;1;1;1x\n1;4231;123;1;1\n",
         "\n\n69000014231000101001\n69000014231000101001\n\n\n\n",
         "pozmod-cli: line 1: Ind.kor.: 'a' is not a digit\n"
         "pozmod-cli: line 2: Ek.konto: 7 digits, at most 6\n"
         "pozmod-cli: line 5: Ek.konto: ' ' is not a digit\n"
         "pozmod-cli: line 6: Fun.kl.: 'x' is not a digit\n"
         "pozmod-cli: line 7: P.ek.kl: 3 digits, at most 2\n",
         1},
        {"a classifier line of too many codes",
         {"--classifiers"},
         "1 4231 1 1 1 1\n",
         "\n",
         "pozmod-cli: line 1: expected 5 classifier codes separated by ';', a tab or blanks, found 6\n",
         1},
        // Not text: what was answered before stays answered, the rest gets no reference.
        {"a NUL byte further on",
         {},
         "12345\n678\nab" + nul + "c\n9\n",
         "2012345\n04678\n",
         "pozmod-cli: standard input: line 3: a NUL byte, so this is not text\n",
         3},
        // Third in the input, a zero is no sign of UTF-16, which has one first or second.
        {"a NUL byte as the third byte",
         {},
         "ab" + nul + "c\n",
         "",
         "pozmod-cli: standard input: line 1: a NUL byte, so this is not text\n",
         3},
        {"a program",
         {"--check"},
         "\x7f"
         "ELF\x02\x01\x01" +
             nul + nul + "\n2012345\n",
         "",
         "pozmod-cli: standard input: line 1: a NUL byte, so this is not text\n",
         3},
        {"a spreadsheet on standard input",
         {},
         std::string("PK\x03\x04\x14", 5) + nul + "\n",
         "",
         "pozmod-cli: standard input: " + kSpreadsheet,
         3},
        {"UTF-16 LE without a mark",
         {},
         std::string("1\0"
                     "2\0\r\0\n\0",
                     8),
         "",
         "pozmod-cli: standard input: looks like UTF-16 (little-endian) without a byte-order mark: save it "
         "as "
         "UTF-8, or as UTF-16 with a mark\n",
         3},
        {"UTF-16 BE without a mark",
         {"--check"},
         std::string("\0"
                     "2\0"
                     "0\0\n",
                     6),
         "",
         "pozmod-cli: standard input: looks like UTF-16 (big-endian) without a byte-order mark: save it as "
         "UTF-8, or as UTF-16 with a mark\n",
         3},
        {"UTF-16 with an odd last byte",
         {},
         Utf16WithMark(u"12345\n678") + "9",
         "2012345\n",
         "pozmod-cli: standard input: ends in the middle of a UTF-16 character (an odd number of bytes): it "
         "is cut "
         "short or not UTF-16\n",
         3},
        // The command line.
        {"data that starts with a dash",
         {"-12-34"},
         "",
         "",
         "pozmod-cli: unknown option '-12-34'; data that starts with '-' goes after '--': pozmod-cli -- "
         "-12-34\n" +
             kHint,
         2},
        {"two input files",
         {"--input", "a.txt", "--input=b.txt"},
         "",
         "",
         "pozmod-cli: --input may be given only once\n" + kHint,
         2},
        {"an empty input file name",
         {"--input="},
         "",
         "",
         "pozmod-cli: option '--input' needs a file name\n" + kHint,
         2},
        {"'-' for standard input", {"--check", "--input", "-"}, "2012345\n", "valid\n", "", 0},
    });
}

TEST(PozmodCliBadInput, NamesTheFileThatIsNotText) {
    const Files files;
    const std::string nul("\0", 1);
    const auto refused = [&files](const std::string& name, const std::string& bytes, const std::string& out,
                                  const std::string& refusal) {
        const std::string path = files.Put(name, bytes);
        return cli_cases::Case{name, {"--input", path}, "", out, "pozmod-cli: '" + path + "': " + refusal, 3};
    };
    cli_cases::ExpectEach({
        refused("invoices.xlsx", std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "[Content_Types].xml", "",
                kSpreadsheet),
        refused("invoices.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "",
                "looks like an old Office file (xls, doc), not text: save it as CSV\n"),
        refused("invoices.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", "", "looks like a PDF document, not text\n"),
        refused("invoices.txt", "12345\r\n" + nul, "2012345\n", "line 2: a NUL byte, so this is not text\n"),
    });
}

TEST(PozmodCliBadInput, NamesAFolderGivenAsTheInputFile) {
    const Files files;
    const Result r = RunCli({"--input", files.Folder()});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "pozmod-cli: cannot read '" + files.Folder() + "': it is a folder, not a file\n");
    EXPECT_EQ(r.status, 3);
}

// One rule for a line of blanks in every mode: what the compute step leaves empty, the check
// flags not, and the lines stay aligned.
TEST(PozmodCliBadInput, LeavesALineOfBlanksEmptyInEveryStep) {
    const Result computed = RunCli({}, "12345\n\n \t\n678\n");
    EXPECT_EQ(computed.out, "2012345\n\n\n04678\n");
    EXPECT_EQ(computed.status, 0);
    const Result checked = RunCli({"--check"}, computed.out);
    EXPECT_EQ(checked.out, "valid\n\n\nvalid\n");
    EXPECT_EQ(checked.err, "");
    EXPECT_EQ(checked.status, 0);
    const Result classified = RunCli({"--classifiers"}, "1;4231;1;1;1\n\n \t \r\n");
    EXPECT_EQ(classified.out, "69000014231000101001\n\n\n");
    EXPECT_EQ(classified.err, "");
    EXPECT_EQ(classified.status, 0);
}

// After "--" the arguments are data by the user's own word: no note that one names a file.
TEST(PozmodCliBadInput, GivesNoFileNoteAfterTheDashes) {
    const Files files;
    const std::string path = files.Put("f.txt", "");
    const Result noted = RunCli({path});
    EXPECT_NE(noted.err.find("is also the name of a file"), std::string::npos);
    const Result r = RunCli({"--", path});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, noted.out);
    EXPECT_EQ(r.status, 0);
}

} // namespace bad_input
} // namespace
