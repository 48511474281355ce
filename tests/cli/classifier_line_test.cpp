#include "classifier_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A line of the classifier mode judged code by code, fed whole or a byte at a time: the reading
// must not depend on where the pieces end.
TEST(ClassifierLine, JudgesEachCodeHoweverTheLineArrives) {
    const std::string ok = "69000014231000101001";
    struct {
        std::string line;
        std::string fault; // empty: the line gives `ok`
    } cases[] = {
        {"1;4231;1;1;1", ""},
        {" 1 ;  4231 ;1; 1 ;1 ", ""},
        {"1\t 4231 \t1\t1\t1", ""},
        {"  1 4231\v1  1 1  ", ""},
        {"12\x01"
         "3;1;1;1;1",
         "Ind.kor.: character 0x01 is not a digit"},
        {"12 3;1;1;1;1", "Ind.kor.: ' ' is not a digit"},
        {"1;4231;1;1\x7f;1", "Izv.fin: character 0x7F is not a digit"}, // DEL is no printable character
        {"1;4231;1;1;x1", "Fun.kl.: 'x' is not a digit"},
        {"1;4231;1;1;1234", "Fun.kl.: 4 digits, at most 3"},
        {"1;1234567;1;1;1", "Ek.konto: 7 digits, at most 6"},
        {"1;4231;1;1", "expected 5 classifier codes separated by ';', a tab or blanks, found 4"},
        {"1 2 3 4 5 6", "expected 5 classifier codes separated by ';', a tab or blanks, found 6"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, c.line.size()}) {
            SCOPED_TRACE(c.line + ", pieces of " + std::to_string(piece));
            cli::ClassifierLine line;
            for (std::size_t at = 0; at < c.line.size(); at += piece) {
                line.Feed(std::string_view(c.line).substr(at, piece));
            }
            EXPECT_FALSE(line.Blank());
            EXPECT_EQ(line.Fault(), c.fault);
            if (c.fault.empty()) {
                EXPECT_EQ(line.Reference(), ok);
            }
        }
    }
    cli::ClassifierLine blank;
    blank.Feed(" \t \r");
    EXPECT_TRUE(blank.Blank());
}

} // namespace
