// The QApplication the Qt backend creates when the program has none: it reports an exception
// that escapes Qt's event delivery instead of letting it end the program.
#pragma once

#include "errors.h"

#include <QApplication>

namespace forms::qt {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // Every handler is already guarded by the form layer; this is the safety net for the rest.
    void SetReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorReporter reporter_;
};

} // namespace forms::qt
