// The focus rules of a form: the tab-order walk, focus moves and the exit event, the mouse
// press, and the first activation.
#include "application.h"
#include "backend.h"
#include "form.h"
#include "form_impl.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {

void AppendInTabOrder(const std::vector<TControl*>& controls, const TControl* parent,
                      std::vector<TControl*>& list) {
    std::vector<TControl*> children;
    for (TControl* c : controls) {
        if (c->Parent() == parent && c->Windowed()) {
            children.push_back(c);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->Description().tabOrder < b->Description().tabOrder;
    });
    for (TControl* c : children) {
        list.push_back(c);
        AppendInTabOrder(controls, c, list);
    }
}

} // namespace

std::vector<TControl*> TForm::TabOrderList() const {
    std::vector<TControl*> list;
    AppendInTabOrder(impl_->controls, nullptr, list);
    return list;
}

TControl* TForm::FindNext(TControl* start, bool forward) const {
    const std::vector<TControl*> list = TabOrderList();
    const std::size_t n = list.size();
    const auto found = std::find(list.begin(), list.end(), start);
    // Without a start the first step lands on the first entry (the last one, backwards).
    std::size_t i =
        found != list.end() ? static_cast<std::size_t>(found - list.begin()) : (forward ? n - 1 : 0);
    for (std::size_t step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        if (list[i]->TabStop() && list[i]->CanFocus()) {
            return list[i];
        }
    }
    return nullptr;
}

void TForm::SelectNext(bool forward) {
    if (TControl* next = FindNext(ActiveControl(), forward)) {
        MoveFocus(*next);
    }
}

void TForm::MoveFocus(TControl& control) {
    const bool entering = impl_->active != &control;
    GiveFocus(control, entering && control.Kind() == ControlKind::Edit);
}

// On record before the toolkit hears of it, whether the toolkit moves the focus now or when the
// window is next active: its report of the move is then none, and the exit runs once, here.
void TForm::GiveFocus(TControl& control, bool selectAll) {
    TControl* const previous = std::exchange(impl_->active, &control);
    GetBackend().SetFocus(control, selectAll);
    if (previous != &control) {
        RunExit(previous);
    }
}

void TForm::FocusReceived(TControl& control) {
    if (&control.Form() != this || impl_->active == &control) {
        return; // the form's own move carried out, or the form active again: no move inside it
    }
    RunExit(std::exchange(impl_->active, &control));
}

void TForm::RunExit(TControl* left) {
    if (auto* edit = dynamic_cast<TEdit*>(left)) {
        RunHandler(edit->OnExit, edit);
    }
}

void TForm::MousePressed(TControl& control, MouseButton button) {
    application_.Guard([&] {
        // A click into an edit keeps the caret where the mouse puts it: no selection.
        if (control.FocusOnPress(button) && control.CanFocus()) {
            GiveFocus(control, false);
        }
    });
}

void TForm::Activated() {
    application_.Guard([&] {
        if (impl_->activated) {
            return;
        }
        impl_->activated = true;
        if (impl_->active == nullptr) {
            if (TControl* first = FindNext(nullptr, true)) {
                MoveFocus(*first);
            }
        }
        RunHandler(OnActivate, this);
    });
}

void TForm::RunHandler(const TNotifyEvent& handler, TObject* sender) {
    if (handler) {
        application_.Guard([&] { handler(sender); });
    }
}

} // namespace forms
