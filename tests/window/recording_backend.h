// A backend with its error box replaced by a record. A handler that fails shows the box; in a
// test it fails the test instead, and no modal box stops an unattended run. Everything else
// goes to the backend it wraps, whichever toolkit that is.
#pragma once

#include "backend.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace window_test {

class RecordingBackend final : public forms::Backend {
public:
    explicit RecordingBackend(std::unique_ptr<forms::Backend> backend) : inner_(std::move(backend)) {}

    // The messages the error box would have shown, oldest first.
    const std::vector<std::string>& Errors() const { return errors_; }

    void SetTitle(const std::string& title) override { inner_->SetTitle(title); }
    void SetErrorReporter(forms::ErrorReporter reporter) override {
        inner_->SetErrorReporter(std::move(reporter));
    }
    void CreateFormWindow(forms::TForm& form) override { inner_->CreateFormWindow(form); }
    void DestroyFormWindow(forms::TForm& form) override { inner_->DestroyFormWindow(form); }
    std::vector<forms::Screen> Screens() const override { return inner_->Screens(); }
    void ShowFormWindow(forms::TForm& form, forms::Point place) override {
        inner_->ShowFormWindow(form, place);
    }
    int RunLoop() override { return inner_->RunLoop(); }
    std::string Text(const forms::TControl& control) const override { return inner_->Text(control); }
    void SetText(forms::TControl& control, const std::string& text) override {
        inner_->SetText(control, text);
    }
    bool Enabled(const forms::TControl& control) const override { return inner_->Enabled(control); }
    void SetEnabled(forms::TControl& control, bool enabled) override { inner_->SetEnabled(control, enabled); }
    bool Visible(const forms::TControl& control) const override { return inner_->Visible(control); }
    void SetVisible(forms::TControl& control, bool visible) override { inner_->SetVisible(control, visible); }
    void SetFocus(forms::TControl& control, bool selectAll) override { inner_->SetFocus(control, selectAll); }
    int ItemIndex(const forms::TControl& group) const override { return inner_->ItemIndex(group); }
    void SetItemIndex(forms::TControl& group, int index) override { inner_->SetItemIndex(group, index); }
    std::string ProgramFile() const override { return inner_->ProgramFile(); }
    void ShowErrorBox(const std::string& title, const std::string& message) override {
        errors_.push_back(title + ": " + message);
    }

private:
    std::unique_ptr<forms::Backend> inner_;
    std::vector<std::string> errors_;
};

} // namespace window_test
