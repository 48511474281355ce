/*
 * Carries random events into the real window and reads the widgets back as a WindowState, the same
 * form the model produces, so the two can be compared field by field. Widgets are found by the
 * object names NameOf gives, in both directions. Apply changes the window; Observe and Troubles
 * only read it.
 */
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace model {

QWidget* WindowDriver::WidgetOf(Control control) const {
    return window_.Widget(NameOf(control));
}

void WindowDriver::Apply(const Event& e) {
    // Events that are a single key are settled by the stroke table, so the switch below sees only
    // typing, clicks, pastes and the switch of programs.
    if (const KeyStroke* stroke = KeyStrokeOf(e.kind)) {
        window_.Key(stroke->key, stroke->modifiers);
        return;
    }
    switch (e.kind) {
    case EventKind::Type:
        // The space bar has a key of its own; other characters arrive as an input method's would.
        QTest::sendKeyEvent(QTest::Click, window_.Window()->windowHandle(),
                            e.character == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(e.character),
                            Qt::NoModifier);
        break;
    case EventKind::Press:
        window_.Click(WidgetOf(e.target));
        break;
    case EventKind::Paste:
        // The clipboard has to hold the clip before Ctrl+V goes out, because the key makes the
        // field read it.
        QApplication::clipboard()->setText(e.clip);
        window_.Key(Qt::Key_V, Qt::ControlModifier);
        break;
    default: // Deactivate
        window_.DeactivateAndReactivate();
        break;
    }
}

WindowState WindowDriver::Observe() const {
    WindowState s;
    // The number of a Control is its index in both arrays. The edits come first in the enum, so
    // the IsEdit test also keeps the index inside the shorter texts array.
    for (int i = 0; i < kControls; ++i) {
        const auto control = static_cast<Control>(i);
        QWidget* widget = WidgetOf(control);
        s.enabled[static_cast<std::size_t>(i)] = widget->isEnabled();
        if (IsEdit(control)) {
            s.texts[static_cast<std::size_t>(i)] = static_cast<QLineEdit*>(widget)->text();
        }
    }
    s.itemIndex = static_cast<QAbstractButton*>(WidgetOf(Control::Item1))->isChecked() ? 1 : 0;
    QWidget* focus = QApplication::focusWidget();
    s.focus = focus == nullptr ? QStringLiteral("(nothing)") : focus->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // Without a selection QLineEdit reports a start of -1, so the caret position serves as the
        // start.
        const int length = static_cast<int>(edit->selectionLength());
        s.selection = Selection{length > 0 ? edit->selectionStart() : edit->cursorPosition(), length,
                                edit->cursorPosition()};
    }
    return s;
}

QStringList WindowDriver::Troubles() const {
    QStringList troubles;
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (!focus->isEnabled() || !focus->isVisible())) {
        troubles << QStringLiteral("the focus is on %1, which cannot take it").arg(focus->objectName());
    }
    if (focus != nullptr && focus->window() != window_.Window()) {
        troubles << QStringLiteral("the focus is outside the calculator window");
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        troubles << QStringLiteral("a modal window is open: %1").arg(modal->windowTitle());
    }
    if (QApplication::activeWindow() != window_.Window()) {
        troubles << QStringLiteral("the calculator window is not the active window");
    }
    return troubles;
}

} // namespace model
