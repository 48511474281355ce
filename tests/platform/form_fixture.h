// A small form on the fake backend, with every handler bound to one that logs its call.
//
// Tab order: first(0) disabledEdit(1) static(2) button(3) group(4) group[0] group[1]
// limited(5) last(6); a label without a window; the description lists them out of tab order.
#pragma once

#include "application.h"
#include "fake_backend.h"
#include "form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

forms::FormDescription TestFormDescription();

class FormFixture {
public:
    explicit FormFixture(forms::FormDescription description = TestFormDescription());

    forms::TControl& Control(const std::string& name) const { return *form->FindControl(name); }
    std::string Active() const;
    // The focus on a control, as if the user had put it there, without any handler having run.
    void StartAt(const std::string& name);
    std::string Events() const; // the logged handler calls, separated by blanks

    forms::TApplication application;
    FakeBackend* backend = nullptr;
    std::unique_ptr<forms::TForm> form;
    std::vector<std::string> events;
    // What the key-preview handler does after logging the key; by default, as the calculator
    // window does, Enter becomes the next-control move.
    std::function<void(char32_t& key)> keyPreview;
    std::function<void()> buttonAction; // run by the button's click handler after logging
};
