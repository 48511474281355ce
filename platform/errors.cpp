#include "errors.h"

namespace forms {

void ReportCurrentException(const ErrorReporter& report) {
    try {
        throw;
    } catch (const std::exception& error) {
        if (report) {
            report(error);
        }
    } catch (...) {
        if (report) {
            report(std::runtime_error("Unknown error"));
        }
    }
}

} // namespace forms
