#include "fake_backend.h"

#include "form.h"

#include <new>

void FakeBackend::CreateFormWindow(forms::TForm& form) {
    for (const forms::TControl* control : form.Controls()) {
        const forms::ControlDescription& d = control->Description();
        states_[control] = ControlState{d.text, d.enabled, true, d.itemIndex};
    }
}

void FakeBackend::DestroyFormWindow(forms::TForm& form) {
    for (const forms::TControl* control : form.Controls()) {
        states_.erase(control);
        if (focused == control) {
            focused = nullptr;
        }
        if (remembered_ == control) {
            remembered_ = nullptr;
        }
    }
}

void FakeBackend::SetFocus(forms::TControl& control, bool selectAll) {
    focusRequests.push_back(control.Name() + (selectAll ? " selected" : ""));
    remembered_ = &control;
    if (windowActive && focused != &control) {
        focused = &control;
        control.Form().FocusReceived(control);
    }
}

void FakeBackend::ShowErrorBox(const std::string& caption, const std::string& message) {
    if (errorBoxFails) {
        throw std::bad_alloc();
    }
    errorBoxes.push_back(caption + ": " + message);
}

void FakeBackend::Activate(forms::TForm& form) {
    windowActive = true;
    form.Activated();
    if (remembered_ != nullptr && focused != remembered_) {
        focused = remembered_;
        form.FocusReceived(*form.FindControl(remembered_->Name()));
    }
}

// The backend these tests link in place of a toolkit's.
std::unique_ptr<forms::Backend> forms::MakeBackend() {
    return std::make_unique<FakeBackend>();
}

void FakeBackend::MoveFocusItself(forms::TControl& control) {
    focused = remembered_ = &control;
    control.Form().FocusReceived(control);
}
