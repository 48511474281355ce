// The Qt 6 Widgets backend: one FormWindow per form, the controls' state read from and written
// to their widgets, the standard error box. It makes no decision of its own about focus, keys
// or events; the form does.
#pragma once

#include "backend.h"

#include <map>
#include <memory>
#include <vector>

class QAbstractButton;
class QWidget;

namespace forms::qt {

class FormWindow;
class GuardedApplication;

class QtBackend final : public Backend {
public:
    // Uses the program's QApplication if there is one (a test's), else creates its own.
    QtBackend();
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    void SetTitle(const std::string& title) override;
    void SetErrorReporter(ErrorReporter reporter) override;

    void CreateFormWindow(TForm& form) override;
    void DestroyFormWindow(TForm& form) override;
    std::vector<Screen> Screens() const override;
    void ShowFormWindow(TForm& form, Point place) override;
    int RunLoop() override;

    std::string Text(const TControl& control) const override;
    void SetText(TControl& control, const std::string& text) override;
    bool Enabled(const TControl& control) const override;
    void SetEnabled(TControl& control, bool enabled) override;
    bool Visible(const TControl& control) const override;
    void SetVisible(TControl& control, bool visible) override;
    void SetFocus(TControl& control, bool selectAll) override;
    int ItemIndex(const TControl& group) const override;
    void SetItemIndex(TControl& group, int index) override;

    std::string ProgramFile() const override;
    void ShowErrorBox(const std::string& title, const std::string& message) override;

    // The window of a form, for tests and hosts that need the widgets themselves.
    QWidget* WindowOf(const TForm& form) const;

private:
    QWidget* Widget(const TControl& control) const;
    std::vector<QAbstractButton*> Items(const TControl& group) const;

    std::unique_ptr<GuardedApplication> application_; // before the windows: it outlives them
    std::map<const TForm*, std::unique_ptr<FormWindow>> windows_;
};

} // namespace forms::qt
