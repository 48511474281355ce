#include "modes.h"

#include "csv.h"

#include "check.h"
#include "classifiers.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#if defined(_WIN32)
#include <fcntl.h>
#endif

namespace {

int MakePipe(int fds[2]) {
#if defined(_WIN32)
    return _pipe(fds, 4096, _O_BINARY);
#else
    return pipe(fds);
#endif
}

// A temporary file that holds `text`, read from its start.
struct TempFile {
    explicit TempFile(const std::string& text = {}) : file(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fflush(file);
        std::rewind(file);
    }
    ~TempFile() { std::fclose(file); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fileno(file); }
    std::string Contents() const {
        std::string text;
        char buffer[4096];
        std::size_t n;
        ::lseek(fd(), 0, SEEK_SET);
        while ((n = static_cast<std::size_t>(::read(fd(), buffer, sizeof buffer))) > 0 &&
               n != static_cast<std::size_t>(-1)) {
            text.append(buffer, n);
        }
        return text;
    }

    std::FILE* file;
};

struct Streamed {
    std::string out;
    cli::RunResult result;
};

Streamed RunOver(cli::Mode mode, const std::string& input, std::size_t bufferSize) {
    TempFile in(input);
    TempFile out;
    cli::Output output(out.fd(), 16); // so small that lines must flush or grow it
    Streamed s;
    s.result = cli::RunStream(mode, in.fd(), output, bufferSize);
    EXPECT_TRUE(output.Flush());
    s.out = out.Contents();
    return s;
}

// Empty for a line without a letter or digit: no reference of nothing.
std::string OrdinaryReference(std::string_view line) {
    const std::string cleaned = subr::LettersAndDigits(line);
    return cleaned.empty() ? std::string() : subr::ControlNumber97(cleaned) + cleaned;
}

// Lines longer than the read buffer are handed over in pieces; the results must not depend on
// where the pieces end, a CRLF split between two reads included.
TEST(RunStream, GivesTheSameLinesWhateverTheBufferSize) {
    const std::string longData = std::string(700, '7') + "ab-" + std::string(300, 'Z') + "9";
    const std::string longReference = OrdinaryReference(longData);
    const std::string longBlank(1500, ' ');
    const std::string longDashes(1500, '-');
    const std::string input = "ab-12 c\r\n" + longData + "\r\n\r\n12345\n" + longData + "\n" + longBlank +
                              "\n" + longDashes + "\n" + longReference + "\r\n" + "x";
    std::string ordinary;
    std::string checked;
    for (const std::string& line : {std::string("ab-12 c"), longData, std::string(), std::string("12345"),
                                    longData, longBlank, longDashes, longReference, std::string("x")}) {
        ordinary += OrdinaryReference(line) + "\n";
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        checked += (blank ? std::string() : subr::DescribeCheck(subr::CheckReference(line))) + "\n";
    }
    for (const std::size_t size : {2, 3, 10, 64, 100, 1000, 1 << 20}) {
        SCOPED_TRACE(size);
        const Streamed o = RunOver(cli::Mode::Ordinary, input, size);
        EXPECT_EQ(o.out, ordinary);
        EXPECT_TRUE(o.result.invalid); // the line of dashes, however it was read
        EXPECT_FALSE(RunOver(cli::Mode::Ordinary, longBlank + "\n" + longBlank, size).result.invalid);
        const Streamed c = RunOver(cli::Mode::Check, input, size);
        EXPECT_EQ(c.out, checked);
        EXPECT_TRUE(c.result.invalid);
    }
}

TEST(RunStream, ReadsClassifierLinesOfAnyLength) {
    const std::string blanks(5000, ' ');
    const std::string longDigits(5000, '1');
    const std::string input = "1;4231;1;1;1\r\n" + blanks + "98765" + blanks + "\t" + blanks +
                              "987654;;;\n;;;;\n" + blanks + "1" + blanks + "4231 1 1 1" + blanks + "\n" +
                              longDigits + ";1;1;1;1\n1;2;3;4;5;6\n1;2";
    const std::string expected = "69000014231000101001\n" +
                                 subr::ClassifierReference({"98765", "987654", "", "", ""}) +
                                 "\n98000000000000000000\n69000014231000101001\n\n\n\n";
    for (const std::size_t size : {2, 7, 64, 1 << 20}) {
        SCOPED_TRACE(size);
        const Streamed s = RunOver(cli::Mode::Classifiers, input, size);
        EXPECT_EQ(s.out, expected);
        EXPECT_TRUE(s.result.invalid);
    }
}

// A buffer asked for with no room at all still takes the text, a byte at a time.
TEST(Output, WritesEverythingWhateverItsCapacity) {
    for (const std::size_t capacity : {0, 1, 5}) {
        SCOPED_TRACE(capacity);
        TempFile out;
        cli::Output output(out.fd(), capacity);
        output.Write("ab-12 c");
        output.Write("\n");
        ASSERT_TRUE(output.Flush());
        EXPECT_EQ(out.Contents(), "ab-12 c\n");
    }
}

TEST(RunStream, ReportsAnInputThatCannotBeRead) {
    TempFile out;
    cli::Output output(out.fd());
    int pipeFds[2];
    ASSERT_EQ(MakePipe(pipeFds), 0);
    close(pipeFds[0]);
    const cli::RunResult result = cli::RunStream(cli::Mode::Ordinary, pipeFds[1], output); // write end: EBADF
    close(pipeFds[1]);
    EXPECT_NE(result.readError, 0);
}

// `bytes` handed over at most `piece` bytes a read, then the end.
cli::ReadFunction CsvInPieces(const std::string& bytes, std::size_t piece) {
    return [&bytes, piece, at = std::size_t{0}](char* data, std::size_t size) mutable {
        const std::size_t n = std::min({size, piece, bytes.size() - at});
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return cli::Transfer{n, 0};
    };
}

Streamed CsvOver(const std::string& input, std::size_t piece, std::size_t rowLimit, std::size_t bufferSize) {
    TempFile out;
    cli::Output output(out.fd(), 16);
    Streamed s;
    s.result =
        cli::RunCsv({cli::Mode::Ordinary, "1", 0}, CsvInPieces(input, piece), output, rowLimit, bufferSize);
    EXPECT_TRUE(output.Flush());
    s.out = out.Contents();
    return s;
}

// Where the reads end must not matter: inside a quoted field, between the quotes of "", between
// CR and LF, inside the header.
TEST(RunCsv, GivesTheSameRowsWhateverThePiecesTheyArriveIn) {
    const std::string input = "Broj;\"Ku;pac\"\r\n\"ab\"\"12\";\"x\r\ny\"\r\n\r\n---;z\r\n7;\"\"\"\"";
    const std::string expected =
        "Broj;\"Ku;pac\";Poziv na broj\r\n\"ab\"\"12\";\"x\r\ny\";81AB12\r\n\r\n---;z;\r\n"
        "7;\"\"\"\";777";
    for (std::size_t piece = 1; piece <= 24; ++piece) {
        for (const std::size_t buffer : {1, 2, 5, 1 << 16}) {
            SCOPED_TRACE("pieces of " + std::to_string(piece) + ", buffer " + std::to_string(buffer));
            const Streamed s = CsvOver(input, piece, 1 << 20, buffer);
            EXPECT_EQ(s.out, expected);
            EXPECT_TRUE(s.result.invalid); // the row of dashes
        }
    }
}

// Memory stays bounded: a quote that never closes costs its row once the row outgrows the limit,
// and a line longer than the limit goes through untouched; the rows after each are answered.
TEST(RunCsv, KeepsWithinItsRowLimit) {
    const std::string longLine(100, 'x');
    struct {
        std::string what;
        std::string input;
        std::string out;
    } cases[] = {
        {"a quote that never closes", "n;k\n\"1;a\n2;b\n7;c\n7;d\n7;e\n7;f\n",
         "n;k;Poziv na broj\n\"1;a;\n2;b;922\n7;c;777\n7;d;777\n7;e;777\n7;f;777\n"},
        {"a line longer than the limit", "n;k\n" + longLine + "\n7;c\n",
         "n;k;Poziv na broj\n" + longLine + "\n7;c;777\n"},
    };
    for (const auto& c : cases) {
        // Rows are held up to the limit plus one read: reads smaller than the limit show it.
        for (const std::size_t buffer : {4, 7}) {
            SCOPED_TRACE(c.what + ", buffer " + std::to_string(buffer));
            const Streamed s = CsvOver(c.input, c.input.size(), 12, buffer);
            EXPECT_EQ(s.out, c.out);
            EXPECT_TRUE(s.result.invalid);
        }
    }
}

} // namespace
