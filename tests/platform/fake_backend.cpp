/*
 * Plays the toolkit in memory: control states sit in a table that CreateFormWindow must fill
 * before one is read, and focus goes through one FocusKeeper per form. A focus asked for while the
 * window is active is given at once; otherwise the next activation gives it, before the form hears
 * of that activation.
 */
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
    }
    keepers_.erase(&form);
}

void FakeBackend::SetFocus(forms::TControl& control, bool selectAll) {
    focusRequests.push_back(control.Name() + (selectAll ? " selected" : ""));
    if (keepers_[&control.Form()].Ask(control, selectAll, windowActive)) {
        Give(control, selectAll);
    }
}

void FakeBackend::Give(forms::TControl& control, bool selectAll) {
    focusGiven.push_back(control.Name() + (selectAll ? " selected" : ""));
    // A control that already has the focus is logged as given but not reported; focused is set
    // first, so that a move made inside the report starts from the new state.
    if (focused != &control) {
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

void FakeBackend::Deactivate() {
    // The keeper must learn of the control before focused is cleared; with none focused, an
    // earlier kept request stays as it is.
    if (focused != nullptr) {
        keepers_[&focused->Form()].Deactivating(focused);
    }
    focused = nullptr;
    windowActive = false;
}

void FakeBackend::Activate(forms::TForm& form) {
    // Set before the form is told, so that a focus its activation handler asks for is given at
    // once instead of kept.
    windowActive = true;
    if (const auto kept = keepers_[&form].Activated()) {
        Give(*kept->control, kept->selectAll);
    }
    form.Activated();
}

// The backend these tests link in place of a toolkit's.
std::unique_ptr<forms::Backend> forms::MakeBackend() {
    return std::make_unique<FakeBackend>();
}

void FakeBackend::MoveFocusItself(forms::TControl& control) {
    focused = &control;
    control.Form().FocusReceived(control);
}
