#include "kernels.h"

#include "line_reader.h"

#include "check.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What the ordinary mode must print for one line.
std::string OrdinaryReference(std::string_view line) {
    const std::string cleaned = subr::LettersAndDigits(line);
    return subr::ControlNumber97(cleaned) + cleaned;
}

// Lines of every kind the kernels tell apart: digits, letters of both cases, separators, bytes
// that are dropped or foreign, empty lines, lines around the vector limit of 32 bytes.
std::vector<std::string> SampleLines(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    const std::string alphabet = "0123456789012345678901234567890123456789ABCXYZabcxyz- -/.\t\r\x80\xC4\xFF";
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line(random() % 41, ' ');
        for (char& c : line) {
            c = alphabet[random() % alphabet.size()];
        }
        lines.push_back(line);
    }
    return lines;
}

// A block of whole lines as the reader hands it over, with readable bytes past its end.
struct Block {
    std::string storage;
    std::string_view view() const { return std::string_view(storage).substr(0, storage.size() - 64); }
};

Block MakeBlock(const std::vector<std::string>& lines, bool crlf = false) {
    Block block;
    for (const std::string& line : lines) {
        block.storage += line + (crlf ? "\r\n" : "\n");
    }
    block.storage.append(64, '\n');
    return block;
}

TEST(WriteOrdinaryLines, WritesForEachLineWhatTheCoreComputes) {
    for (const bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CRLF" : "LF");
        // A line ending in '\r' before its CRLF keeps that first '\r' (dropped as any byte).
        const std::vector<std::string> lines = SampleLines(5000, 1);
        const Block block = MakeBlock(lines, crlf);
        std::string expected;
        for (const std::string& line : lines) {
            expected += OrdinaryReference(line) + "\n";
        }
        std::vector<char> out(3 * block.view().size() + 64);
        const std::size_t written = cli::WriteOrdinaryLines(out.data(), block.view());
        EXPECT_EQ(std::string(out.data(), written), expected);
        const std::size_t plain = cli::WriteOrdinaryLinesPlain(out.data(), block.view());
        EXPECT_EQ(std::string(out.data(), plain), expected);
    }
}

TEST(WriteOrdinaryLine, NeedsNoBytesPastTheLine) {
    const std::string line = "ab-12 c";
    std::vector<char> out(line.size() + 3);
    EXPECT_EQ(std::string(out.data(), cli::WriteOrdinaryLine(out.data(), line)), "11AB12C\n");
}

// The quick path of --check may skip the core only for lines the core calls valid.
TEST(WriteQuickValidLines, VouchesOnlyForLinesTheCoreCallsValid) {
    std::mt19937 random(7);
    std::vector<std::string> lines;
    for (const std::string& data : SampleLines(4000, 2)) {
        std::string reference = OrdinaryReference(data);
        switch (random() % 4) {
        case 0: // as computed
            break;
        case 1: // written with separators and in lower case
        {
            const std::size_t at = random() % (reference.size() + 1);
            reference = reference.substr(0, at) + (random() % 2 ? " " : "-") + reference.substr(at);
        }
            for (char& c : reference) {
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            }
            break;
        case 2: // one byte changed to anything
            reference[random() % reference.size()] = static_cast<char>(random() % 256);
            break;
        default: // raw data that was never a reference
            reference = data;
        }
        if (reference.find('\n') == std::string::npos) {
            lines.push_back(reference);
        }
    }
    const Block block = MakeBlock(lines);
    std::vector<char> out(2 * block.view().size() + 64);
    std::string_view rest = block.view();
    std::size_t line = 0;
    std::size_t vouched = 0;
    while (!rest.empty()) {
        const cli::QuickCheck quick = cli::WriteQuickValidLines(out.data(), rest);
        ASSERT_EQ(quick.written % 6, 0U);
        for (std::size_t i = 0; i < quick.written / 6; ++i, ++line) {
            SCOPED_TRACE(lines[line]);
            EXPECT_TRUE(subr::CheckReference(cli::WithoutCarriageReturn(lines[line])).valid());
            EXPECT_EQ(std::string(out.data() + 6 * i, 6), "valid\n");
        }
        vouched += quick.written / 6;
        rest.remove_prefix(quick.consumed);
        if (!rest.empty()) {
            ASSERT_EQ(rest.substr(0, lines[line].size() + 1), lines[line] + "\n"); // stopped at a whole line
            rest.remove_prefix(lines[line].size() + 1);
            ++line;
        }
    }
    EXPECT_EQ(line, lines.size());
    if (cli::VectorKernels()) {
        EXPECT_GT(vouched, lines.size() / 4); // the quick path is taken, not only safe
    } else {
        EXPECT_EQ(vouched, 0U);
    }
}

// 00, 01 and 99 leave the same remainder as 97, 98 and 02: the quick path must compare control
// numbers, not only remainders.
TEST(WriteQuickValidLines, AgreesWithTheCoreOnTheControlNumbersAtTheEdges) {
    const std::string lines[] = {
        "9765",
        "0065",
        "9897",
        "0197",
        "98",
        "01",
        "00",
        "99",
        "0232",
        "9932",
        "9-8",
        "98 ",
        " 98",
        "68A",
        "68a",
        "68-a",
        "A68",
        "6A8",
        "11AB12C",
        "11ab12c",
        "12AB12C",
        "0",
        "",
        "-",
        "11AB\t12C",
        "2012345/",
        "20123456789012345678901234567893",
        "201234567890123456789012345678901",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const Block block = MakeBlock({line});
        std::vector<char> out(2 * block.view().size() + 64);
        const cli::QuickCheck quick = cli::WriteQuickValidLines(out.data(), block.view());
        const bool valid = subr::CheckReference(line).valid();
        if (quick.written != 0) {
            EXPECT_TRUE(valid);
            EXPECT_EQ(quick.consumed, line.size() + 1);
        } else {
            EXPECT_EQ(quick.consumed, 0U);
            // With the vector unit, every short valid line is taken quickly.
            EXPECT_FALSE(valid && cli::VectorKernels() && line.size() <= cli::kVectorLine);
        }
    }
}

} // namespace
