// The Qt backend with its error box replaced by a record. A handler that fails shows the box;
// here it fails the test instead, and no modal box stops the offscreen run.
#pragma once

#include "backend.h"
#include "qt_backend.h"

#include <string>
#include <vector>

class RecordingBackend final : public forms::Backend {
public:
    // The messages the error box would have shown, oldest first.
    const std::vector<std::string>& Errors() const { return errors_; }

    void SetTitle(const std::string& title) override { qt_.SetTitle(title); }
    void SetErrorReporter(std::function<void(const std::exception&)> reporter) override {
        qt_.SetErrorReporter(std::move(reporter));
    }
    void CreateWindow(forms::TForm& form) override { qt_.CreateWindow(form); }
    void DestroyWindow(forms::TForm& form) override { qt_.DestroyWindow(form); }
    forms::Size DesktopSize() const override { return qt_.DesktopSize(); }
    void ShowWindow(forms::TForm& form, forms::Point place) override { qt_.ShowWindow(form, place); }
    int RunLoop() override { return qt_.RunLoop(); }
    std::string Text(const forms::TControl& control) const override { return qt_.Text(control); }
    void SetText(forms::TControl& control, const std::string& text) override { qt_.SetText(control, text); }
    bool Enabled(const forms::TControl& control) const override { return qt_.Enabled(control); }
    void SetEnabled(forms::TControl& control, bool enabled) override { qt_.SetEnabled(control, enabled); }
    bool Visible(const forms::TControl& control) const override { return qt_.Visible(control); }
    void SetVisible(forms::TControl& control, bool visible) override { qt_.SetVisible(control, visible); }
    void SetFocus(forms::TControl& control, bool selectAll) override { qt_.SetFocus(control, selectAll); }
    int ItemIndex(const forms::TControl& group) const override { return qt_.ItemIndex(group); }
    void SetItemIndex(forms::TControl& group, int index) override { qt_.SetItemIndex(group, index); }
    std::string ProgramFile() const override { return qt_.ProgramFile(); }
    void ShowErrorBox(const std::string& title, const std::string& message) override {
        errors_.push_back(title + ": " + message);
    }

private:
    forms::qt::QtBackend qt_;
    std::vector<std::string> errors_;
};
