// A form's construction from its description, the lookup of its controls, the binding of its
// handlers, and showing it.
#include "form.h"

#include "application.h"
#include "backend.h"
#include "form_impl.h"
#include "placement.h"

#include <algorithm>

namespace forms {

namespace {

std::unique_ptr<TControl> MakeControl(TForm& form, const ControlDescription& description) {
    switch (description.kind) {
    case ControlKind::Label:
        return std::make_unique<TLabel>(form, nullptr, description);
    case ControlKind::StaticText:
        return std::make_unique<TStaticText>(form, nullptr, description);
    case ControlKind::Edit:
        return std::make_unique<TEdit>(form, nullptr, description);
    case ControlKind::Button:
        return std::make_unique<TButton>(form, nullptr, description);
    case ControlKind::RadioGroup:
        return std::make_unique<TRadioGroup>(form, nullptr, description);
    case ControlKind::RadioItem:
        break;
    }
    // Reached by a RadioItem, which needs its group and index and is therefore built in the TForm
    // constructor, and by a value outside the enum.
    throw EInvalidOperation("A description cannot hold the radio item " + description.name);
}

} // namespace

TForm::TForm(TApplication& application, const FormDescription& description)
    : application_(application), description_(description), impl_(std::make_unique<Impl>()) {
    const auto add = [this](std::unique_ptr<TControl> control) {
        if (!impl_->byName.emplace(control->Name(), control.get()).second) {
            throw EInvalidOperation("The form has two controls named " + control->Name());
        }
        impl_->controls.push_back(control.get());
        impl_->owned.push_back(std::move(control));
    };
    for (const ControlDescription& c : description_.controls) {
        add(MakeControl(*this, c));
        if (auto* group = dynamic_cast<TRadioGroup*>(impl_->controls.back())) {
            for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
                auto item = std::make_unique<TRadioItem>(*this, *group, ItemDescription(c, i), i);
                group->buttons_.push_back(item.get());
                add(std::move(item));
            }
        }
    }
    GetBackend().CreateFormWindow(*this);
}

TForm::~TForm() {
    GetBackend().DestroyFormWindow(*this);
}

const std::vector<TControl*>& TForm::Controls() const {
    return impl_->controls;
}

TControl* TForm::FindControl(const std::string& name) const {
    const auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second;
}

void TForm::ThrowNotFound(const std::string& name) {
    throw EInvalidOperation("The form has no control " + name + " of the class asked for");
}

TControl* TForm::ActiveControl() const {
    return impl_->active;
}

Backend& TForm::GetBackend() const {
    return application_.GetBackend();
}

void TForm::BindHandlers(const Handlers& handlers) {
    // Serves both tables, whose handler types differ. An empty name gives an empty handler, which
    // RunHandler and KeyPress skip. A throw midway leaves the events assigned so far bound.
    const auto find = [](const auto& table, const std::string& name) {
        using Handler = typename std::decay_t<decltype(table)>::mapped_type;
        if (name.empty()) {
            return Handler{};
        }
        const auto it = table.find(name);
        if (it == table.end()) {
            throw EInvalidOperation("The form's handler table lacks " + name);
        }
        return it->second;
    };
    OnActivate = find(handlers.notify, description_.onActivate);
    OnKeyPress = find(handlers.keyPress, description_.onKeyPress);
    for (TControl* control : impl_->controls) {
        const ControlDescription& d = control->Description();
        if (auto* button = dynamic_cast<TButton*>(control)) {
            button->OnClick = find(handlers.notify, d.onClick);
        } else if (auto* group = dynamic_cast<TRadioGroup*>(control)) {
            group->OnClick = find(handlers.notify, d.onClick);
        } else if (!d.onClick.empty()) {
            // A handler name on a control that could never run it is refused here instead of being
            // silently ignored.
            throw EInvalidOperation(d.name + " has no click event");
        }
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            edit->OnExit = find(handlers.notify, d.onExit);
        } else if (!d.onExit.empty()) {
            throw EInvalidOperation(d.name + " has no exit event");
        }
    }
}

void TForm::Show() {
    const Size outer{description_.width, description_.height};
    const Point place = description_.centreOnDesktop ? CentredOnPrimaryScreen(GetBackend().Screens(), outer)
                                                     : Point{description_.left, description_.top};
    GetBackend().ShowFormWindow(*this, place);
}

} // namespace forms
