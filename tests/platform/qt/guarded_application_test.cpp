// The Qt backend's safety net: an exception that escapes an event's delivery outside the form's
// guards is reported, and the event loop goes on.
#include "guarded_application.h"

#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Throwing : public QObject {
public:
    bool throwsStandard = true;

protected:
    bool event(QEvent* /*event*/) override {
        if (throwsStandard) {
            throw std::runtime_error("escaped");
        }
        throw 42;
    }
};

TEST(GuardedApplication, ReportsAnExceptionEscapingAnEventAndGoesOn) {
    int argc = 1;
    char name[] = "guarded_application_test";
    char* argv[] = {name, nullptr};
    forms::qt::GuardedApplication application(argc, argv);
    std::vector<std::string> reported;
    application.SetReporter([&](const std::exception& error) { reported.emplace_back(error.what()); });
    Throwing receiver;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    receiver.throwsStandard = false;
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    EXPECT_EQ(reported, (std::vector<std::string>{"escaped", "Unknown error"}));
}

} // namespace
