// A small form of the Qt backend tests' own, on a QtBackend, shown, with every
// handler logging its call. Keys go to the window's QWindow, the path a real key takes.
#pragma once

#include "application.h"
#include "form.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// Tab order: free(0) limited(1) disabled(2) press(3) mode(4) mode[0] mode[1]; a label.
// "limited" takes two characters and has an exit handler; "free" has no limit.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();
    static forms::FormDescription Description();

    forms::TForm& Form() { return *form_; }
    forms::TApplication& Application() { return *application_; }
    QWidget* Window() const { return window_; }
    template <class W = QWidget> W* Widget(const char* name) const { return window_->findChild<W*>(name); }
    // The name of the widget that has Qt's focus.
    QString Focused() const;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text); // Latin-1 characters
    void Click(const char* name, QPoint at = QPoint());
    // Another program's window takes the activation; Activate gives it back (or the first time).
    bool Deactivate();
    bool Activate();

    QStringList events;
    std::function<void(char32_t& key)> keyPreview; // after logging; Enter moves on by default
    std::function<void()> pressAction;             // the button's handler, after logging

private:
    std::unique_ptr<forms::TApplication> application_;
    std::unique_ptr<forms::TForm> form_;
    QWidget* window_ = nullptr;
    std::unique_ptr<QWidget> other_;
};
