/*
 * Passes each read or write of a control's state to the form's backend and keeps no copy here.
 * Focus takes another path: SetFocus tests the control and its parents, then leaves the move to
 * the form. Radio items derive their tab stop from the group's current selection.
 */
#include "controls.h"

#include "backend.h"
#include "form.h"

namespace forms {

TControl::TControl(TForm& form, TControl* parent, const ControlDescription& description)
    : form_(form), parent_(parent), description_(description) {}

std::string TControl::Text() const {
    return form_.GetBackend().Text(*this);
}
void TControl::SetText(const std::string& text) {
    form_.GetBackend().SetText(*this, text);
}
bool TControl::Enabled() const {
    return form_.GetBackend().Enabled(*this);
}
void TControl::SetEnabled(bool enabled) {
    form_.GetBackend().SetEnabled(*this, enabled);
}
bool TControl::Visible() const {
    return form_.GetBackend().Visible(*this);
}
void TControl::SetVisible(bool visible) {
    form_.GetBackend().SetVisible(*this, visible);
}

bool TControl::CanFocus() const {
    // The walk starts at the control itself, so an enabled edit inside a hidden group is refused
    // too.
    for (const TControl* c = this; c != nullptr; c = c->Parent()) {
        if (!c->Enabled() || !c->Visible()) {
            return false;
        }
    }
    return Windowed();
}

void TControl::SetFocus() {
    if (!CanFocus()) {
        throw EInvalidOperation("Cannot give the focus to " + Name() +
                                ": it or a control containing it is disabled or hidden");
    }
    form_.MoveFocus(*this);
}

TRadioItem::TRadioItem(TForm& form, TRadioGroup& group, const ControlDescription& description, int index)
    : TControl(form, &group, description), group_(group), index_(index) {}

bool TRadioItem::TabStop() const {
    // With nothing selected the group reports -1, which matches no item counted from 0.
    return group_.ItemIndex() == index_;
}

int TRadioGroup::ItemIndex() const {
    return Form().GetBackend().ItemIndex(*this);
}

void TRadioGroup::SetItemIndex(int index) {
    // The cast keeps the comparison signed; against an unsigned size, -1 would turn huge and be
    // rejected. Three items allow -1 to 2.
    if (index < -1 || index >= static_cast<int>(Items().size())) {
        throw EInvalidOperation("Radio group index out of bounds");
    }
    Form().GetBackend().SetItemIndex(*this, index);
}

} // namespace forms
