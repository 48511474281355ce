// The controls of a form, as the window's code sees them. They hold no widget: each read or
// write goes through the form's backend, so the same code runs on every toolkit.
#pragma once

#include "description.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class TForm;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character; a handler may replace it, and 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// The mouse button that went down: the primary one (left, unless the desktop swaps them), the
// secondary one that opens a context menu, or any other.
enum class MouseButton { Primary, Secondary, Other };

// Texts are UTF-8. A byte of 128 or above is never an ASCII letter or digit, so the text
// routines of the core can work on them as they are.
class TControl : public TObject {
public:
    TControl(TForm& form, TControl* parent, const ControlDescription& description);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return description_.name; }
    ControlKind Kind() const { return description_.kind; }
    const ControlDescription& Description() const { return description_; }
    TForm& Form() const { return form_; }
    TControl* Parent() const { return parent_; }

    std::string Text() const;
    void SetText(const std::string& text);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    // A control that has a window of its own can carry a tab order and take the focus.
    virtual bool Windowed() const { return true; }
    virtual bool TabStop() const { return Windowed(); }
    // Whether a press of that mouse button on the control gives it the focus.
    virtual bool FocusOnPress(MouseButton /*button*/) const { return false; }
    // Enabled and visible, and so is every control that contains it.
    bool CanFocus() const;
    // Gives the control the focus; a control that cannot take it is an error (EInvalidOperation).
    void SetFocus();

private:
    TForm& form_;
    TControl* parent_;
    ControlDescription description_;
};

class TLabel : public TControl {
public:
    using TControl::TControl;
    bool Windowed() const override { return false; }
};

class TStaticText : public TControl {
public:
    using TControl::TControl;
    bool TabStop() const override { return false; }
};

class TEdit : public TControl {
public:
    using TControl::TControl;
    // 0 = no limit. It binds what the user types or pastes, not what the program writes.
    int MaxLength() const { return Description().maxLength; }
    // Any button: the context menu and the pasting middle button act on the field pressed.
    bool FocusOnPress(MouseButton /*button*/) const override { return true; }
    TNotifyEvent OnExit; // runs when the focus moves from this edit to another control of the form
};

class TButton : public TControl {
public:
    using TControl::TControl;
    // Only the primary button presses a button, so only it moves the focus there.
    bool FocusOnPress(MouseButton button) const override { return button == MouseButton::Primary; }
    TNotifyEvent OnClick;
};

class TRadioGroup;

// One item of a radio group: a control of its own inside the group, named after the group and
// its index ("rg[1]"), a tab stop only while it is the selected one.
class TRadioItem : public TControl {
public:
    TRadioItem(TForm& form, TRadioGroup& group, const ControlDescription& description, int index);
    TRadioGroup& Group() const { return group_; }
    int Index() const { return index_; }
    bool TabStop() const override;
    // Only the primary button selects an item, so only it moves the focus there.
    bool FocusOnPress(MouseButton button) const override { return button == MouseButton::Primary; }

private:
    TRadioGroup& group_;
    int index_;
};

class TRadioGroup : public TControl {
public:
    using TControl::TControl;
    bool TabStop() const override { return false; }
    const std::vector<std::string>& Items() const { return Description().items; }
    // -1 when no item is selected.
    int ItemIndex() const;
    // Selects an item (-1 for none) without running OnClick; an index outside the items is an
    // error (EInvalidOperation).
    void SetItemIndex(int index);
    const std::vector<TRadioItem*>& Buttons() const { return buttons_; }
    TNotifyEvent OnClick; // runs when the user changes the selection to another item

private:
    friend class TForm;
    std::vector<TRadioItem*> buttons_;
};

} // namespace forms
