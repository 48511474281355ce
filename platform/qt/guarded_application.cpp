#include "guarded_application.h"

#include "errors.h"

namespace forms::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException(reporter_);
    }
    return false;
}

} // namespace forms::qt
