// The core's per-line routines that write into a caller's buffer, as pozmod-cli uses them.
#include "writers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WriteReference, WritesTheControlNumberAndTheCleanedData) {
    const struct {
        std::string data;
        std::string expected;
    } cases[] = {
        {"", "98"},
        {" -/\t\xc4\x8d", "98"}, // nothing is kept
        {"ab-12 c", "11AB12C"},
        {"12345", "2012345"},
        {"z-z", "66ZZ"},
        {"Poziv 97/2024-01", "82POZIV97202401"},
        {"97", "9897"},
        {std::string(40, '9'), "22" + std::string(40, '9')}, // longer than a machine word of digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        std::vector<char> out(c.data.size() + 2, '#');
        const std::size_t n = subr::WriteReference(c.data, out);
        EXPECT_EQ(std::string(out.data(), n), c.expected);
    }
}

// Guards against writing past the end of the caller's buffer: the room asked for is that of the
// data with nothing dropped, whatever the cleaning keeps.
TEST(WriteReference, WritesNothingWithoutRoomForTheWholeData) {
    const std::string data = "ab-12 c";
    std::vector<char> out(data.size() + 1, '#');
    EXPECT_EQ(subr::WriteReference(data, out), 0U);
    EXPECT_EQ(std::string(out.data(), out.size()), std::string(data.size() + 1, '#'));
    EXPECT_EQ(subr::WriteReference("", std::span<char>(out.data(), 1)), 0U);
}

} // namespace
