// The one report of an exception that reaches a guard, which every backend's safety net uses.
#include "errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Reported {
    std::vector<std::string> messages;
    bool invalidOperation = false;
};

// Throws what raise throws and reports it from the catch block, as a guard does.
template <class Raise> Reported ReportFrom(Raise raise) {
    Reported reported;
    try {
        raise();
    } catch (...) {
        forms::ReportCurrentException([&](const std::exception& error) {
            reported.messages.emplace_back(error.what());
            reported.invalidOperation = dynamic_cast<const forms::EInvalidOperation*>(&error) != nullptr;
        });
    }
    return reported;
}

TEST(ReportCurrentException, HandsOverTheExceptionItselfWithItsClass) {
    const Reported reported = ReportFrom([] { throw forms::EInvalidOperation("no such control"); });
    EXPECT_EQ(reported.messages, std::vector<std::string>{"no such control"});
    EXPECT_TRUE(reported.invalidOperation);
}

TEST(ReportCurrentException, ReportsAnythingElseAsUnknown) {
    const Reported reported = ReportFrom([] { throw 42; });
    EXPECT_EQ(reported.messages, std::vector<std::string>{"Unknown error"});
    EXPECT_FALSE(reported.invalidOperation);
}

TEST(ReportCurrentException, DropsTheExceptionWithoutAReporter) {
    bool reached = false;
    try {
        throw std::runtime_error("nobody listens");
    } catch (...) {
        EXPECT_NO_THROW(forms::ReportCurrentException(nullptr));
        reached = true;
    }
    EXPECT_TRUE(reached);
}

} // namespace
