// pozmod-cli as a process under hostile conditions: binary and NUL bytes, a line of 100 MB, line
// ends at the seams of its read blocks, a reader that goes away, a full device. Whatever happens,
// every line before a fault keeps its place and its exact output, and the fault is reported.
#include "child.h"
#include "process.h"

#include "check.h"
#include "classifiers.h"
#include "input_lines.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define POZMOD_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POZMOD_TEST_SANITIZED 1
#endif
#endif

namespace {

using namespace std::string_literals;

#if defined(POZMOD_TEST_SANITIZED)
// The sanitizers make the program and the oracle here ten times slower and their allocator keeps
// freed memory in quarantine on purpose, so the huge line is smaller and its memory not measured.
constexpr std::size_t kHugeLine = std::size_t{16} << 20;
constexpr bool kMeasureMemory = false;
#else
constexpr std::size_t kHugeLine = 100'000'000;
constexpr bool kMeasureMemory = true;
#endif

// The program's read block (cli/README.md): lines around this size meet its seams.
constexpr std::size_t kBlock = std::size_t{1} << 20;

enum class Mode { Compute, Check, Classifiers };
constexpr std::array kModes = {Mode::Compute, Mode::Check, Mode::Classifiers};

const char* Name(Mode mode) {
    return mode == Mode::Compute ? "compute" : mode == Mode::Check ? "--check" : "--classifiers";
}

std::vector<std::string> Args(Mode mode) {
    std::vector<std::string> args{POZMOD_CLI};
    if (mode != Mode::Compute) {
        args.emplace_back(Name(mode));
    }
    return args;
}

std::string Computed(std::string_view line) {
    const std::string cleaned = subr::LettersAndDigits(line);
    return subr::ControlNumber97(cleaned) + cleaned;
}

struct Expected {
    std::string out;
    std::string err;
    int status = 0;
};

// What the program must print for `input`, line by line from the library's routines.
Expected Expect(Mode mode, std::string_view input) {
    Expected e;
    std::size_t number = 0;
    for (const std::string_view line : InputLines(input)) {
        ++number;
        // A line of blanks stays empty, silently, in every mode.
        if (std::all_of(line.begin(), line.end(), IsBlankByte)) {
            e.out += '\n';
            continue;
        }
        if (mode == Mode::Compute) {
            if (!subr::LettersAndDigits(line).empty()) {
                e.out += Computed(line);
            } else { // no reference of nothing
                e.err += "pozmod-cli: line " + std::to_string(number) +
                         ": no letter or digit to make a reference of\n";
                e.status = 1;
            }
        } else if (mode == Mode::Check) {
            const subr::CheckResult result = subr::CheckReference(line);
            e.out += subr::DescribeCheck(result);
            e.status = result.valid() ? e.status : 1;
        } else {
            const std::vector<std::string_view> fields = PlainClassifierCodes(line);
            if (const std::string fault = PlainClassifierFault(line); fault.empty()) {
                e.out += subr::ClassifierReference({TrimBlanks(fields[0]), TrimBlanks(fields[1]),
                                                    TrimBlanks(fields[2]), TrimBlanks(fields[3]),
                                                    TrimBlanks(fields[4])});
            } else {
                e.err += "pozmod-cli: line " + std::to_string(number) + ": " + fault + "\n";
                e.status = 1;
            }
        }
        e.out += '\n';
    }
    return e;
}

// `unit` repeated and cut to exactly `size` bytes; built by doubling, which stays quick in a
// sanitizer build even for 100 MB.
std::string Repeated(std::string_view unit, std::size_t size) {
    std::string s;
    s.reserve(size);
    s.append(unit.substr(0, size));
    while (s.size() < size) {
        s.append(s, 0, std::min(s.size(), size - s.size()));
    }
    return s;
}

// `unit` repeated whole to at least `size` bytes.
std::string RepeatedWhole(std::string_view unit, std::size_t size) {
    return Repeated(unit, (size + unit.size() - 1) / unit.size() * unit.size());
}

// A line of exactly `size` bytes that is sound for the mode: data for compute, a valid reference
// with separators for --check, five codes with a very long run of blanks before the last one for
// --classifiers.
std::string SoundLine(Mode mode, std::size_t size) {
    if (mode == Mode::Classifiers) {
        const std::string codes = "1;4231;1;1;";
        return codes + std::string(size - codes.size() - 1, ' ') + "1";
    }
    if (mode == Mode::Check) {
        const std::string data = Repeated("12-ab 34-x", size - 2);
        return subr::ControlNumber97(data) + data;
    }
    return Repeated("12-ab 34-x", size);
}

// One run with files in memory as standard input, output and error.
struct FileRun {
    robustness::Exit exit;
    std::string out;
    std::string err;
    off_t consumed = 0; // bytes of the input that the program read
};

FileRun RunOnFiles(const std::vector<std::string>& args, const robustness::MemoryFile& in,
                   bool toDevFull = false) {
    const robustness::MemoryFile out;
    const robustness::MemoryFile err;
    const int devFull = toDevFull ? open("/dev/full", O_WRONLY | O_CLOEXEC) : -1;
    FileRun run;
    run.exit =
        robustness::Wait(testing_process::Start(args, in.fd(), toDevFull ? devFull : out.fd(), err.fd()));
    if (devFull >= 0) {
        close(devFull);
    }
    run.out = out.Contents();
    run.err = err.Contents();
    run.consumed = in.Offset();
    return run;
}

FileRun RunOnFiles(const std::vector<std::string>& args, std::string_view input, bool toDevFull = false) {
    return RunOnFiles(args, robustness::MemoryFile(input), toDevFull);
}

// This process's resident memory now, in KiB.
long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Where the first difference is, so that a failure says which line went astray rather than
// printing megabytes.
std::string FirstDifference(std::string_view actual, std::string_view expected) {
    std::size_t i = 0;
    std::size_t line = 1;
    for (; i < actual.size() && i < expected.size() && actual[i] == expected[i]; ++i) {
        line += actual[i] == '\n';
    }
    if (i == actual.size() && i == expected.size()) {
        return "";
    }
    return "output line " + std::to_string(line) + " (byte " + std::to_string(i) + ") differs: got '" +
           std::string(actual.substr(i, 40)) + "', expected '" + std::string(expected.substr(i, 40)) + "'";
}

// Input bytes that a text routine could mistake for a line end ('\r' alone) or for a letter (bytes
// of 128 and up, as in UTF-8 or a Windows code page) stay where they stand, and a reference that
// contains one is never called valid. A NUL byte means the input is not text: the lines before it
// are answered, its own line and the rest are not, and the status is 3.
TEST(PozmodCliRobustness, KeepsBinaryBytesInsideTheirLinesAndStopsAtANul) {
    const std::string nul = "pozmod-cli: standard input: line 4: a NUL byte, so this is not text\n";
    struct {
        Mode mode;
        std::string input;
        std::string out;
        std::string err;
        int status;
    } cases[] = {
        {Mode::Compute,
         "1\xff"
         "2\x80"
         "3\x1b"
         "45\n"
         "\xc3\xa9\r\r\n"
         "ab\xff"
         "12c\r\n"
         "12345\0\r\n"
         "678\n"s,
         "2012345\n\n11AB12C\n", "pozmod-cli: line 2: no letter or digit to make a reference of\n" + nul, 3},
        {Mode::Check,
         "20\xc3\xa9"
         "12345\n"
         "20\x7f"
         "12345\r\n"
         "20\r12345\n"
         "2012345\0\n"
         "2012345\n"s,
         "invalid: character 0xC3 at position 3 cannot stand in a reference\n"
         "invalid: character 0x7F at position 3 cannot stand in a reference\n"
         "invalid: character 0x0D at position 3 cannot stand in a reference\n",
         nul, 3},
        {Mode::Classifiers,
         "1;4231\xff;1;1;1\n"
         "\x80;1;1;1;1\r\n"
         "1;4231;1;1;1\n"
         "\0\n"
         "1;4231;1;1;1\n"s,
         "\n\n69000014231000101001\n",
         "pozmod-cli: line 1: Ek.konto: character 0xFF is not a digit\n"
         "pozmod-cli: line 2: Ind.kor.: character 0x80 is not a digit\n" +
             nul,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.mode));
        const testing_process::Result r = testing_process::Run(Args(c.mode), c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// Random lines over every byte value but NUL, half of them references (some with one byte corrupted), of
// up to 47 bytes: each mode answers line by line exactly as the library does, and --check never
// writes a raw byte back.
TEST(PozmodCliRobustness, AnswersRandomBinaryLinesAsTheLibraryDoes) {
    std::mt19937 random(66);
    std::string input;
    for (int i = 0; i < 20000; ++i) {
        std::string line(random() % 48, ' ');
        for (char& ch : line) {
            const unsigned pick = random() % 8;
            ch = pick < 3   ? static_cast<char>('0' + random() % 10)
                 : pick < 4 ? "aZ -;\t\r"[random() % 7]
                            : static_cast<char>(1 + random() % 255); // a NUL is refused: its own test
        }
        if (random() % 2 == 0) {
            line = Computed(line);
            if (random() % 4 == 0) {
                line[random() % line.size()] = static_cast<char>(1 + random() % 255);
            }
        }
        input += line + (random() % 4 == 0 ? "\r\n" : "\n");
    }
    for (const Mode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        const Expected e = Expect(mode, input);
        const testing_process::Result r = testing_process::Run(Args(mode), input);
        EXPECT_EQ(FirstDifference(r.out, e.out), "");
        EXPECT_EQ(r.err, e.err);
        EXPECT_EQ(r.status, e.status);
        if (mode == Mode::Check) {
            for (const char ch : r.out) {
                ASSERT_TRUE(ch == '\n' || (ch >= ' ' && ch < 127)) << "raw byte " << int{ch};
            }
        }
    }
}

// A line of 100 MB is answered exactly, and memory stays bounded: the ordinary mode holds the
// line's cleaned text once (its control number goes in front of it) and nothing of the raw line;
// the other two modes hold nothing of it at all. Input comes from a file, as in a billing run.
//
// A forked child's peak memory starts from this process's resident memory at the fork, so the
// huge input goes straight into its file and this process stays small until the program has run.
TEST(PozmodCliRobustness, AnswersAHundredMegabyteLineInBoundedMemory) {
    constexpr long kAllowance = 16L << 20; // bytes for buffers and the allocator's slack
    for (const Mode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        const robustness::MemoryFile in(SoundLine(mode, kHugeLine) + "\n12345\n");
        const long baseline = RunOnFiles(Args(mode), SoundLine(mode, 40) + "\n").exit.peakRssKiB;
        const long resident = ResidentKiB();
        const FileRun run = RunOnFiles(Args(mode), in);

        const Expected e = Expect(mode, in.Contents());
        EXPECT_EQ(FirstDifference(run.out, e.out), "");
        EXPECT_EQ(run.err, e.err);
        EXPECT_EQ(run.exit.status, e.status);
        if (mode == Mode::Check) {
            EXPECT_EQ(run.out.substr(0, 6), "valid\n"); // the huge reference is a sound one
        }

        if (kMeasureMemory) {
            const long held = mode == Mode::Compute ? static_cast<long>(e.out.find('\n')) - 2 : 0;
            const long grown = (run.exit.peakRssKiB - baseline) * 1024;
            EXPECT_LT(grown, held + kAllowance)
                << "peak RSS " << run.exit.peakRssKiB << " KiB against " << baseline
                << " KiB for one short line (this process: " << resident << " KiB); the cleaned text is "
                << held << " bytes, the line " << kHugeLine;
        }
    }
}

// Lines that end, or break their line end, exactly at the program's read blocks: a last line
// without '\n' longer than a block or exactly one, a CRLF whose '\r' ends a block, a '\r' inside
// a line just before one that ends it. Each gives one line, the same as the library's answer.
TEST(PozmodCliRobustness, TakesLineEndsAtTheSeamsOfItsReadBlocks) {
    struct {
        const char* name;
        std::size_t size; // of the long line
        std::string before;
        std::string after;
    } seams[] = {
        {"a last line without a line end, three blocks long", 3 * kBlock + 17, "12345\n", ""},
        {"a last line of exactly one block without a line end", kBlock, "", ""},
        {"a CRLF whose carriage return ends the first block", kBlock - 1, "", "\r\n12345\r\n"},
        {"a CRLF right after a line of one block", kBlock, "", "\r\n12345"},
        {"a carriage return inside the line before its CRLF", kBlock - 2, "", "\r\r\n12345\n"},
        {"a lone carriage return as the last line", kBlock + 5, "", "\n\r"},
    };
    for (const Mode mode : kModes) {
        for (const auto& s : seams) {
            SCOPED_TRACE(std::string(Name(mode)) + ": " + s.name);
            const std::string input = s.before + SoundLine(mode, s.size) + s.after;
            const Expected e = Expect(mode, input);
            const FileRun run = RunOnFiles(Args(mode), input);
            EXPECT_EQ(FirstDifference(run.out, e.out), "");
            EXPECT_EQ(run.err, e.err);
            EXPECT_EQ(run.exit.status, e.status);
        }
    }
}

// Lines of several kinds for one mode, with their output: a prime number of them, so that the
// cycle, repeated, never lines up with a buffer.
struct Cycle {
    std::string lines;   // each with its '\n'
    std::string outputs; // the output of those lines
};

Cycle MakeCycle(Mode mode) {
    std::mt19937 random(7);
    Cycle cycle;
    for (int i = 0; i < 997; ++i) {
        std::string data = std::to_string(random());
        if (i % 5 == 0) {
            data = "INV-" + data;
        }
        std::string line = mode == Mode::Compute ? data : mode == Mode::Check ? Computed(data) : "";
        if (mode == Mode::Check && i % 7 == 0) {
            line[2] = line[2] == '9' ? '0' : '9'; // a wrong digit: invalid
        }
        if (mode == Mode::Classifiers) {
            const std::string digits = i % 5 == 0 ? data.substr(4) : data; // without "INV-"
            line = digits.substr(0, 3) + ";" + digits.substr(0, 6) + ";1;1;1";
        }
        cycle.outputs += Expect(mode, line).out;
        cycle.lines += line + "\n";
    }
    return cycle;
}

// A reader that takes the first megabyte and closes the pipe: the program reports the broken
// pipe with status 3, stops reading its input instead of running through all of it, and what
// the reader got is exactly the start of the right output, each line complete where it ends.
TEST(PozmodCliRobustness, StopsAtAReaderThatGoesAwayWithEveryLineBeforeItIntact) {
    constexpr std::size_t kInput = std::size_t{48} << 20;
    constexpr std::size_t kTaken = std::size_t{1} << 20;
    for (const Mode mode : kModes) {
        SCOPED_TRACE(Name(mode));
        const Cycle cycle = MakeCycle(mode);
        const std::string input = RepeatedWhole(cycle.lines, kInput);
        const robustness::MemoryFile in(input);
        const robustness::MemoryFile err;
        int pipeFds[2];
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t pid = testing_process::Start(Args(mode), in.fd(), pipeFds[1], err.fd());
        close(pipeFds[1]);
        std::string got;
        char buffer[65536];
        while (got.size() < kTaken) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            ASSERT_GT(n, 0) << "the output ended after " << got.size() << " bytes";
            got.append(buffer, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
        const robustness::Exit exit = robustness::Wait(pid);

        EXPECT_EQ(FirstDifference(got, Repeated(cycle.outputs, got.size())), "");
        EXPECT_EQ(exit.status, 3);
        EXPECT_EQ(err.Contents(), "pozmod-cli: write error: Broken pipe\n");
        EXPECT_LT(in.Offset(), static_cast<off_t>(input.size()));
    }
}

// Writing to a full device fails at once: status 3 and one message, whatever the mode, whatever
// else went wrong (an invalid reference would be status 1), and a long input is not read to its
// end after the failure.
TEST(PozmodCliRobustness, ReportsAFullDeviceOnceAndStops) {
    std::string someLines;
    for (int i = 0; i < 1000; ++i) {
        someLines += std::to_string(i * 7919) + "-ab\n";
    }
    const std::string manyLines = RepeatedWhole(someLines, std::size_t{48} << 20);
    const std::string kFull = "pozmod-cli: write error: No space left on device\n";
    struct {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {{"--classifiers"}, "1;4231;1;1;1\n", kFull},
        {{"--classifiers", "1", "4231", "1", "1", "1"}, "", kFull},
        {{"--classifiers"},
         "1;2\n",
         "pozmod-cli: line 1: expected 5 classifier codes separated by ';', a tab or blanks, found 2\n" +
             kFull},
        {{"--check", "2112345"}, "", kFull}, // invalid as well
        {{"--version"}, "", kFull},
        {{}, manyLines, kFull},
        {{"--check"}, manyLines, kFull},
    };
    for (auto& c : cases) {
        c.args.insert(c.args.begin(), POZMOD_CLI);
        SCOPED_TRACE(testing::PrintToString(c.args) + " with " + std::to_string(c.input.size()) +
                     " bytes of input");
        const FileRun run = RunOnFiles(c.args, c.input, true);
        EXPECT_EQ(run.exit.status, 3);
        EXPECT_EQ(run.err, c.err);
        if (c.input.size() > kBlock * 16) {
            EXPECT_LT(run.consumed, static_cast<off_t>(c.input.size()));
        }
    }
}

} // namespace
