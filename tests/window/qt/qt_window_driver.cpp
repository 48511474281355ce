// The window table's driver for the Qt backend: real key and mouse events through Qt's
// offscreen platform (keys to the window's QWindow, the path a real key takes; mouse presses to
// the widgets), and what the user would read taken from the widgets themselves.
#include "window_driver.h"

#include "Upozmod.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace window_test {

forms::TApplication& TestApplication();

namespace {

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

class QtWindowDriver final : public WindowDriver {
public:
    QtWindowDriver() : form_(std::make_unique<TFpozmod>(TestApplication())) {
        form_->Show();
        window_ = Widget("epod")->window();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            ADD_FAILURE() << "the calculator window did not become active";
        }
    }

    void Type(const std::string& text) override {
        for (const QChar c : ToQt(text)) {
            QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }

    void Press(Keystroke key) override {
        switch (key) {
        case Keystroke::Return:
            return Click(Qt::Key_Return);
        case Keystroke::ShiftReturn:
            return Click(Qt::Key_Return, Qt::ShiftModifier);
        case Keystroke::Tab:
            return Click(Qt::Key_Tab);
        case Keystroke::ShiftTab:
            return Click(Qt::Key_Backtab, Qt::ShiftModifier);
        case Keystroke::Escape:
            return Click(Qt::Key_Escape);
        case Keystroke::Down:
            return Click(Qt::Key_Down);
        case Keystroke::Paste:
            return Click(Qt::Key_V, Qt::ControlModifier);
        }
    }

    void MouseDown(const std::string& control, MouseButton button) override {
        QTest::mousePress(Widget(control), QtButton(button), Qt::NoModifier, QPoint(5, 5));
    }

    void MouseUp(const std::string& control, MouseButton button) override {
        QTest::mouseRelease(Widget(control), QtButton(button), Qt::NoModifier, QPoint(5, 5));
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
    // The application the windows belong to, started as the program starts it, and released
    // before the program ends, as Run would.
    forms::TApplication application;
    application.Initialize();
    window_test::application = &application;
    return RUN_ALL_TESTS();
}
