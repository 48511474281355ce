// The backend's safety net: an exception that escapes an event despite the form's guards.
#pragma once

#include <exception>
#include <functional>

namespace forms::web {

void SetEscapedErrorReporter(std::function<void(const std::exception&)> reporter);
void ReportEscapedError(const std::exception& error);

} // namespace forms::web
