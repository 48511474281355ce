// The key rules of a form (Tab, Enter on a button, the arrows in a radio group, key preview)
// and the clicks of buttons and radio items.
#include "application.h"
#include "form.h"

namespace forms {

bool TForm::KeyDown(Key key, int shift) {
    bool taken = false;
    application_.Guard([&] {
        TControl* const active = ActiveControl();
        switch (key) {
        case Key::Tab:
            // Ctrl+Tab and Alt+Tab belong to the control and the desktop.
            if ((shift & (ssCtrl | ssAlt)) == 0) {
                SelectNext((shift & ssShift) == 0);
                taken = true;
            }
            break;
        case Key::Return:
            // No default button: Enter presses only the focused button, and only unmodified;
            // otherwise it types a carriage return like any character.
            if (auto* button = dynamic_cast<TButton*>(active);
                button != nullptr && shift == ssNone && button->CanFocus()) {
                taken = true;
                RunHandler(button->OnClick, button);
            }
            break;
        case Key::Left:
        case Key::Up:
        case Key::Right:
        case Key::Down:
            if (auto* item = dynamic_cast<TRadioItem*>(active)) {
                taken = true;
                MoveInGroup(*item, key == Key::Right || key == Key::Down);
            } else if (dynamic_cast<TButton*>(active) != nullptr) {
                // A button has no use for the arrows: they walk on from it as Tab and Shift+Tab
                // do, whichever toolkit draws it.
                taken = true;
                SelectNext(key == Key::Right || key == Key::Down);
            }
            break;
        case Key::Escape: // no cancel button: Escape types its character and nothing else
        case Key::Other:
            break;
        }
    });
    return taken;
}

void TForm::KeyPress(char32_t& key) {
    if (!KeyPreview() || !OnKeyPress) {
        return;
    }
    char32_t typed = key;
    // A character whose handler failed is not typed either.
    key = application_.Guard([&] { OnKeyPress(this, typed); }) ? typed : 0;
}

void TForm::ButtonClicked(TButton& button) {
    RunHandler(button.OnClick, &button);
}

void TForm::RadioClicked(TRadioItem& item) {
    application_.Guard([&] { Choose(item); });
}

// The arrows move to the neighbouring item, wrapping, and select it: the focus first, then the
// click, as with the mouse.
void TForm::MoveInGroup(TRadioItem& item, bool forward) {
    const std::vector<TRadioItem*>& items = item.Group().Buttons();
    const std::size_t n = items.size();
    std::size_t i = static_cast<std::size_t>(item.Index());
    for (std::size_t step = 1; step < n; ++step) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        if (items[i]->CanFocus()) {
            MoveFocus(*items[i]);
            Choose(*items[i]);
            return;
        }
    }
}

void TForm::Choose(TRadioItem& item) {
    TRadioGroup& group = item.Group();
    if (group.ItemIndex() == item.Index()) {
        return;
    }
    group.SetItemIndex(item.Index());
    RunHandler(group.OnClick, &group);
}

} // namespace forms
