/*
 * Holds one application for a whole Qt Test run and gives each fixture a form of its own on it. A
 * fixture can be made only while RunWindowTest is running, since the application pointer is null
 * before and after. Widgets are found by object name, and input goes in through Qt Test.
 */
#include "window_fixture.h"

#include <QTest>
#include <QWindow>

namespace {
forms::TApplication* application = nullptr;
}

forms::TApplication& TestApplication() {
    return *application;
}

int RunWindowTest(QObject& test, int argc, char** argv) {
    forms::TApplication app;
    app.Initialize();
    application = &app;
    const int failures = QTest::qExec(&test, argc, argv);
    // The pointer refers to a local, so it is cleared before app is destroyed.
    application = nullptr;
    return failures;
}

WindowFixture::WindowFixture() : form_(std::make_unique<TFpozmod>(TestApplication())) {
    form_->Show();
    // window_ is still null here, so this first lookup searches every top-level window; later ones
    // keep to this window.
    window_ = Widget("epod")->window();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_)) {
        qFatal("the calculator window did not become active");
    }
}

WindowFixture::~WindowFixture() = default;

QWidget* WindowFixture::Widget(const char* name) const {
    // Each test has its own window; an earlier one may still be on its way out.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (window_ != nullptr && top != window_) {
            continue;
        }
        if (auto* w = top->findChild<QWidget*>(QString::fromLatin1(name))) {
            return w;
        }
    }
    return nullptr;
}

QLineEdit* WindowFixture::Edit(const char* name) const {
    // Null for an unknown name and for a widget that is no line edit.
    return qobject_cast<QLineEdit*>(Widget(name));
}

QRadioButton* WindowFixture::RadioItem(int index) const {
    // Any index but 0 means the second item.
    return qobject_cast<QRadioButton*>(Widget(index == 0 ? "rg[0]" : "rg[1]"));
}

QString WindowFixture::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return {};
    }
    return focus->objectName();
}

void WindowFixture::Type(const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    }
}

void WindowFixture::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void WindowFixture::ClickThroughWindow(QWidget* widget, Qt::MouseButton button, QPoint at) {
    // The point is given in the widget's coordinates, while the click needs the window's.
    QTest::mouseClick(window_->windowHandle(), button, Qt::NoModifier, widget->mapTo(window_, at));
}
