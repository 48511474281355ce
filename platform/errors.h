// The errors the form layer raises, and how every layer reports one that reaches its guard.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

namespace forms {

// A request the platform refuses: focusing a control that cannot take the focus, a handler
// name the form's handler table lacks, a control the window's code looks up under a wrong name.
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The toolkit cannot start (no display to show a window on), and the backend has said why, as
// its platform says such things (a desktop program in one line on standard error): the
// program's main block ends with status 1.
class EStartFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ErrorReporter = std::function<void(const std::exception&)>;

// Hands the exception being handled to report, one that is no std::exception as "Unknown
// error"; an empty report drops it. Call it only inside a catch block.
void ReportCurrentException(const ErrorReporter& report);

} // namespace forms
