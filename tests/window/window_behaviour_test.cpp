// Runs every case of the window's table on the backend this test program is linked with.
#include "window_cases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace window_test {

// A case is shown by its name; its steps may hold a mebibyte of text.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

namespace {

class WindowBehaviour : public testing::TestWithParam<Case> {};

TEST_P(WindowBehaviour, Holds) {
    const std::unique_ptr<WindowDriver> window = OpenWindow();
    ASSERT_NE(window, nullptr);
    int n = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++n) + ": " + Describe(step));
        window_test::Run(step, *window);
        if (HasFatalFailure()) {
            return;
        }
    }
    // A handler that failed on the way shows no box here, only this record.
    for (const std::string& trouble : window->Troubles()) {
        ADD_FAILURE() << trouble;
    }
}

std::string TestName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char c : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Calculator, WindowBehaviour, testing::ValuesIn(WindowCases()), TestName);

} // namespace
} // namespace window_test
