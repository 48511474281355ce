/*
 * Delivers events through Qt and hands an exception that escapes a handler to the reporter, if one
 * is set, counting the event as unhandled.
 */
#include "guarded_application.h"

#include <stdexcept>

namespace forms::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (reporter_) {
            reporter_(error);
        }
    } catch (...) {
        if (reporter_) {
            reporter_(std::runtime_error("Unknown error"));
        }
    }
    return false;
}

} // namespace forms::qt
