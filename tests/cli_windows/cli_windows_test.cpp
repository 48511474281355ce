// pozmod-cli.exe as a Windows program: the command line as UTF-16, and the line ends of its
// standard streams. The behaviour it shares with the Linux tool is proven by the same process
// tests (tests/cli/process_test.cpp), run here through the Windows process helper.
#include "process.h"
#include "utf16_bytes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_process::Result;

Result Cli(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), POZMOD_CLI);
    return testing_process::Run(args, input);
}

// Regression: the arguments must not go through the ANSI code page, whose best-fit mapping makes
// 'č' a 'c' and so a different reference number. As UTF-8 a non-Latin letter is dropped (or, in a
// check, named by its first byte), as on Linux.
TEST(PozmodCliWindows, TakesNonLatinArgumentsAsUtf8) {
    struct {
        std::vector<std::string> args;
        std::string out; // what a best-fit conversion would give instead, in the comment
        int status;
        std::string err = {};
    } cases[] = {
        {{"\xC4\x8D\xC4\x87\xC4\x91"
          "1"},
         "951\n",
         0},                                  // "čćđ1": not 41CCD1
        {{"\xD0\x96-12345"}, "2012345\n", 0}, // "Ж-12345"
        {{"\xF0\x9F\x98\x80 7"}, "777\n", 0}, // an emoji, beyond UTF-16's first plane
        {{"--check", "951\xC4\x8D"},
         "invalid: character 0xC4 at position 4 cannot stand in a reference\n",
         1},
        // "1š": its first byte is named, where best-fit would name an 's'
        {{"--classifiers", "1\xC5\xA1", "4231", "1", "1", "1"},
         "\n",
         1,
         "pozmod-cli: argument 1: Ind.kor.: character 0xC5 is not a digit\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = Cli(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// Output in binary mode: each line ends in "\n" alone, as on Linux, whatever the input's line
// ends; in text mode the C runtime would write "\r\n", and a "\r" that reached it "\r\r\n".
TEST(PozmodCliWindows, WritesLinuxLineEndsForCrlfInput) {
    struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, "ab-12 c\r\n12345\r\n", "11AB12C\n2012345\n", ""},
        {{"--check"}, "2012345\r\n2112345\r\n", "valid\ninvalid: wrong control number 21, expected 20\n", ""},
        {{"--classifiers"},
         "1;4231;1;1;1\r\n1;2\r\n",
         "69000014231000101001\n\n",
         "pozmod-cli: line 2: expected 5 classifier codes separated by ';', a tab or blanks, found 2\n"},
        {{"--version"}, "", "pozmod-cli " POZMOD_VERSION "\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Result r = Cli(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// pozmod-cli.exe reading a file on disk: as its standard input, as `cmd /c "pozmod-cli < FILE"`
// starts it (the reads are those of a file, not of a pipe), or named with --input (standard input
// is then NUL). Standard output and error share one pipe.
std::string RunOnFile(const std::string& path, std::vector<std::string> args, bool named) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const std::wstring widePath(path.begin(), path.end()); // an ASCII temporary path
    HANDLE file = CreateFileW(named ? L"NUL" : widePath.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                              OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    EXPECT_TRUE(CreatePipe(&read, &write, &inherit, 0));
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    args.insert(args.begin(), POZMOD_CLI);
    if (named) {
        args.insert(args.end(), {"--input", path});
    }
    const HANDLE process = testing_process::StartWithHandles(args, file, write, write);
    CloseHandle(write);
    CloseHandle(file);
    std::string out;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        out.append(buffer, n);
    }
    CloseHandle(read);
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    return out;
}

// What PowerShell 5's '>' writes (UTF-16 LE, a mark, CRLF) and what Notepad saves (UTF-8 with a
// mark), read from the file itself, as standard input and named with --input; and a file that
// cannot be opened.
TEST(PozmodCliWindows, ReadsFilesAsPowerShellAndNotepadSaveThem) {
    struct {
        std::string name;
        std::string bytes;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"power shell.txt",
         Utf16WithMark(u"ab-12 c\r\n---\r\n12345\r\n"),
         {},
         "11AB12C\npozmod-cli: line 2: no letter or digit to make a reference of\n\n2012345\n"},
        {"notepad.txt",
         "\xEF\xBB\xBF"
         "2012345\r\n98\r\n",
         {"--check"},
         "valid\ninvalid: no data after the control number\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ::testing::TempDir() + c.name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        EXPECT_EQ(RunOnFile(path, c.args, false), c.out);
        EXPECT_EQ(RunOnFile(path, c.args, true), c.out);
        std::remove(path.c_str());
        EXPECT_EQ(RunOnFile(path, c.args, true),
                  "pozmod-cli: cannot open '" + path + "': No such file or directory\n");
    }
}

std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

// A spreadsheet, a folder and a CSV under names that are not ASCII (Cyrillic, as Serbian users
// name them), given as Windows paths: the messages name each as it was given, and the CSV's
// CRLF rows come back as they were, with no line end of Windows' own added.
TEST(PozmodCliWindows, NamesWhatItRefusesByItsWindowsPathAndKeepsCsvRows) {
    const std::string folder =
        ::testing::TempDir() + "\xD1\x84\xD0\xB0\xD0\xBA\xD1\x82\xD1\x83\xD1\x80\xD0\xB5"; // фактуре
    ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const auto put = [](const std::string& path, const std::string& bytes) {
        std::FILE* f = _wfopen(Wide(path).c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    const std::string xlsx = folder + "\\" + "\xD1\x98\xD0\xB0\xD0\xBD.xlsx"; // јан.xlsx
    const std::string csv = folder + "\\" + "\xD1\x98\xD0\xB0\xD0\xBD.csv";
    put(xlsx, std::string("PK\x03\x04\x14\x00\x06\x00", 8));
    put(csv, "Broj;Kupac\r\n2026-001;\"Petrovi\xE6; d.o.o.\"\r\n");

    const Result spreadsheet = Cli({"--input", xlsx});
    EXPECT_EQ(spreadsheet.out, "");
    EXPECT_EQ(spreadsheet.err,
              "pozmod-cli: '" + xlsx +
                  "': looks like a spreadsheet or another zip file (xlsx, ods), not text: save "
                  "it as CSV\n");
    EXPECT_EQ(spreadsheet.status, 3);

    const Result directory = Cli({"--csv", "--column", "1", "--input", folder});
    EXPECT_EQ(directory.err, "pozmod-cli: cannot read '" + folder + "': it is a folder, not a file\n");
    EXPECT_EQ(directory.status, 3);

    const Result rows = Cli({"--csv", "--column", "Broj", "--input", csv});
    EXPECT_EQ(rows.out, "Broj;Kupac;Poziv na broj\r\n2026-001;\"Petrovi\xE6; d.o.o.\";182026001\r\n");
    EXPECT_EQ(rows.err, "");
    EXPECT_EQ(rows.status, 0);

    DeleteFileW(Wide(xlsx).c_str());
    DeleteFileW(Wide(csv).c_str());
    RemoveDirectoryW(Wide(folder).c_str());
}

// A file another program still has open for writing (a log it goes on writing) is read with
// --input as far as it is written: the other program lets it be read, and the reader lets it be
// written.
TEST(PozmodCliWindows, ReadsAFileAnotherProgramHasOpenForWriting) {
    const std::string path = ::testing::TempDir() + "being written.txt";
    HANDLE writer = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const std::string written = "12345\r\nab-12 c\r\n";
    DWORD n = 0;
    EXPECT_TRUE(WriteFile(writer, written.data(), static_cast<DWORD>(written.size()), &n, nullptr));
    EXPECT_EQ(RunOnFile(path, {}, true), "2012345\n11AB12C\n");
    CloseHandle(writer);
    std::remove(path.c_str());
}

} // namespace
