// Drives the real calculator window through Qt's offscreen platform: keys go to the window's
// QWindow (the path a real key takes), mouse presses to the widgets, and what the user would
// read comes back from the widgets themselves.
#pragma once

#include "Upozmod.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <memory>

// The application the windows of the tests belong to, set up by RunWindowTest.
forms::TApplication& TestApplication();
// Runs the Qt Test object's tests with an application of the test program's own, released
// before the program ends, as Run would release it.
int RunWindowTest(QObject& test, int argc, char** argv);

class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    TFpozmod& Form() { return *form_; }
    QWidget* Window() const { return window_; }
    QLineEdit* Edit(const char* name) const;
    QRadioButton* RadioItem(int index) const;
    QWidget* Widget(const char* name) const;
    // The name of the control that has the focus, as the window reports it.
    QString Focused() const;
    QString Text(const char* name) const { return Edit(name)->text(); }

    void Type(const QString& text);
    void Click(QWidget* widget);
    // A click of any mouse button through the window, as the platform delivers one: the
    // widget under the point receives it, and a right press also asks for a context menu.
    void ClickThroughWindow(QWidget* widget, Qt::MouseButton button, QPoint at = QPoint(8, 10));
    void SwitchToClassifiers() { Click(RadioItem(1)); }

private:
    std::unique_ptr<TFpozmod> form_;
    QWidget* window_ = nullptr;
};
