// The backend's safety net: an exception that escapes an event despite the form's guards.
#pragma once

#include "errors.h"

#include <exception>

namespace forms::web {

void SetEscapedErrorReporter(ErrorReporter reporter);
void ReportEscapedError(const std::exception& error);

} // namespace forms::web
