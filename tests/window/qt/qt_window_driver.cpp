// The window table's driver for the Qt backend: real key and mouse events through Qt's
// offscreen platform (keys to the window's QWindow, the path a real key takes; mouse presses to
// the widgets), and what the user would read taken from the widgets themselves.
#include "window_driver.h"

#include "Upozmod.h"
#include "recording_backend.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace window_test {

forms::TApplication& TestApplication();

namespace {

// The test application's backend, whose error box is a record.
RecordingBackend* recorder = nullptr;

// Qt's warnings while the windows run: a handler that trips over the toolkit shows here.
std::vector<std::string> warnings;
QtMessageHandler defaultMessageHandler = nullptr;

void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        warnings.push_back(message.toUtf8().toStdString());
    }
    defaultMessageHandler(type, context, message);
}

QString ToQt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

Qt::MouseButton QtButton(MouseButton button) {
    switch (button) {
    case MouseButton::Primary:
        return Qt::LeftButton;
    case MouseButton::Secondary:
        return Qt::RightButton;
    case MouseButton::Middle:
        return Qt::MiddleButton;
    }
    return Qt::LeftButton;
}

// A position in a text counted in UTF-16 units, as Qt counts, as a count of characters.
int Characters(const QString& text, qsizetype units) {
    return static_cast<int>(QStringView(text).left(units).toUcs4().size());
}

class QtWindowDriver final : public WindowDriver {
public:
    QtWindowDriver()
        : form_(std::make_unique<TFpozmod>(TestApplication())), errorsSeen_(recorder->Errors().size()) {
        form_->Show();
        window_ = Widget("epod")->window();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            ADD_FAILURE() << "the calculator window did not become active";
        }
        // The offscreen platform warns as any window shows that it cannot pass size hints on;
        // what the window itself does is watched from here.
        warnings.clear();
    }

    void Type(const std::string& text) override {
        // Whole characters, so that one outside the Basic Multilingual Plane is one key.
        for (const char32_t c : ToQt(text).toUcs4()) {
            // The space bar has a key of its own; other characters arrive as an input method's would.
            QTest::sendKeyEvent(QTest::Click, window_->windowHandle(),
                                c == U' ' ? Qt::Key_Space : Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
        }
    }

    void Press(Keystroke key) override {
        switch (key) {
        case Keystroke::Return:
            return Click(Qt::Key_Return);
        case Keystroke::ShiftReturn:
            return Click(Qt::Key_Return, Qt::ShiftModifier);
        case Keystroke::KeypadEnter:
            return Click(Qt::Key_Enter, Qt::KeypadModifier);
        case Keystroke::Tab:
            return Click(Qt::Key_Tab);
        case Keystroke::ShiftTab:
            return Click(Qt::Key_Backtab, Qt::ShiftModifier);
        case Keystroke::Escape:
            return Click(Qt::Key_Escape);
        case Keystroke::Backspace:
            return Click(Qt::Key_Backspace);
        case Keystroke::Left:
            return Click(Qt::Key_Left);
        case Keystroke::Right:
            return Click(Qt::Key_Right);
        case Keystroke::Up:
            return Click(Qt::Key_Up);
        case Keystroke::Down:
            return Click(Qt::Key_Down);
        case Keystroke::Paste:
            return Click(Qt::Key_V, Qt::ControlModifier);
        case Keystroke::CtrlReturn:
            return Click(Qt::Key_Return, Qt::ControlModifier);
        case Keystroke::AltReturn:
            return Click(Qt::Key_Return, Qt::AltModifier);
        }
    }

    void MouseDown(const std::string& control, MouseButton button) override {
        pressed_ = Widget(control);
        QTest::mousePress(pressed_, QtButton(button), Qt::NoModifier, QPoint(5, 5));
    }

    void MouseUp(const std::string& control, MouseButton button) override {
        // The widget the press went to has the mouse until the release, wherever that is.
        QWidget* over = Widget(control);
        QWidget* target = pressed_ != nullptr ? pressed_.data() : over;
        QTest::mouseRelease(target, QtButton(button), Qt::NoModifier,
                            over->mapTo(target->window(), QPoint(5, 5)) -
                                target->mapTo(target->window(), QPoint()));
        pressed_ = nullptr;
        // A secondary press on an edit may open its context menu: the user closes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    void SetClipboard(const std::string& text) override { QApplication::clipboard()->setText(ToQt(text)); }

    void DeactivateAndReactivate() override {
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other)) << "the other window did not become active";
        other.close();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_))
            << "the calculator window did not become active again";
    }

    std::string Text(const std::string& control) const override {
        QWidget* widget = Widget(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return FromQt(edit->text());
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return FromQt(label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return FromQt(button->text());
        }
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            return FromQt(box->title());
        }
        return {};
    }

    std::string Focused() const override {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == window_ ? FromQt(focus->objectName()) : std::string();
    }

    std::string SelectedText() const override {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return edit != nullptr ? FromQt(edit->selectedText()) : std::string();
    }

    std::optional<Selection> EditSelection() const override {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || edit->window() != window_) {
            return std::nullopt;
        }
        const QString text = edit->text();
        const int caret = Characters(text, edit->cursorPosition());
        if (!edit->hasSelectedText()) {
            return Selection{caret, 0, caret};
        }
        const int start = Characters(text, edit->selectionStart());
        return Selection{start, Characters(text, edit->selectionEnd()) - start, caret};
    }

    bool Enabled(const std::string& control) const override { return Widget(control)->isEnabled(); }

    bool Checked(const std::string& item) const override {
        auto* button = qobject_cast<QAbstractButton*>(Widget(item));
        return button != nullptr && button->isChecked();
    }

    bool WindowOpen() const override { return window_->isVisible(); }

    Rect Geometry(const std::string& control) const override {
        QWidget* widget = Widget(control);
        const QPoint place = widget->mapTo(window_, QPoint(0, 0));
        return {place.x(), place.y(), widget->width(), widget->height()};
    }

    std::string AccessibleName(const std::string& control) const override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(control));
        return accessible != nullptr ? FromQt(accessible->text(QAccessible::Name)) : std::string();
    }

    std::string Picture(const std::string& control) override {
        constexpr int margin = 3;
        const Rect r = Geometry(control);
        window_->repaint(); // what is waiting to be drawn, drawn before the screen is read
        const QImage image = window_->screen()
                                 ->grabWindow(window_->winId(), r.left - margin, r.top - margin,
                                              r.width + 2 * margin, r.height + 2 * margin)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        std::string pixels;
        for (int y = 0; y < image.height(); ++y) {
            // Row by row: a row may be padded in memory.
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                          static_cast<std::size_t>(image.width()) * 4);
        }
        return pixels;
    }

    std::vector<std::string> Troubles() override {
        std::vector<std::string> troubles;
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && (!focus->isEnabled() || !focus->isVisible())) {
            troubles.push_back("the focus is on " + FromQt(focus->objectName()) + ", which cannot take it");
        }
        if (focus != nullptr && focus->window() != window_) {
            troubles.push_back("the focus is outside the calculator window");
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            troubles.push_back("a modal window is open: " + FromQt(modal->windowTitle()));
        }
        if (QApplication::activeWindow() != window_) {
            troubles.push_back("the calculator window is not the active window");
        }
        const std::vector<std::string>& errors = recorder->Errors();
        for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
            troubles.push_back("a handler failed, error box: " + errors[errorsSeen_]);
        }
        for (const std::string& warning : warnings) {
            troubles.push_back("Qt warned: " + warning);
        }
        warnings.clear();
        return troubles;
    }

private:
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    QWidget* Widget(const std::string& name) const {
        // Each case has its own window; an earlier one may still be on its way out.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (window_ != nullptr && top != window_) {
                continue;
            }
            if (auto* widget = top->findChild<QWidget*>(ToQt(name))) {
                return widget;
            }
        }
        ADD_FAILURE() << "the window has no control " << name;
        static QWidget nowhere;
        return &nowhere;
    }

    std::unique_ptr<TFpozmod> form_;
    QWidget* window_ = nullptr;
    QPointer<QWidget> pressed_;
    std::size_t errorsSeen_ = 0; // the record's entries before this window's own
};

forms::TApplication* application = nullptr;

} // namespace

forms::TApplication& TestApplication() {
    return *application;
}

std::unique_ptr<WindowDriver> OpenWindow() {
    return std::make_unique<QtWindowDriver>();
}

} // namespace window_test

int main(int argc, char** argv) {
    // The cases need no screen; listing them at build time has none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    // The application the windows belong to, with the backend the program links, released
    // before the program ends, as Run would; its error box is a record the drivers report.
    forms::TApplication application;
    auto recording = std::make_unique<window_test::RecordingBackend>(forms::MakeBackend());
    window_test::recorder = recording.get();
    application.UseBackend(std::move(recording));
    window_test::application = &application;
    QApplication::setCursorFlashTime(0); // a caret that never blinks: two looks at one state agree
    window_test::defaultMessageHandler = qInstallMessageHandler(window_test::RecordMessage);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(window_test::defaultMessageHandler);
    return status;
}
