/*
 * Builds the small form the platform tests share, on a FakeBackend, and turns what its handlers
 * hear into a log the tests compare as one string. Handlers are bound by the names given in the
 * description, so a name changed there must change in BindHandlers too. A test usually calls
 * StartAt, makes its move, then reads Active and Events.
 */
#include "form_fixture.h"

namespace {

using forms::ControlDescription;
using forms::ControlKind;

ControlDescription Control(std::string name, ControlKind kind, int tabOrder) {
    ControlDescription c;
    c.name = std::move(name);
    c.kind = kind;
    c.tabOrder = tabOrder;
    c.width = 50;
    c.height = 20;
    return c;
}

} // namespace

forms::FormDescription TestFormDescription() {
    forms::FormDescription f;
    f.className = "TTESTFORM";
    f.caption = "Test form";
    f.width = 575;
    f.height = 340;
    f.keyPreview = true;
    f.onActivate = "formActivate";
    f.onKeyPress = "formKeyPress";

    // The controls are listed out of tab order, last before first for instance, so a walk that
    // followed the list instead of tabOrder would fail the tests. Of the edits, only first and
    // limited log their exit; leaving last leaves no trace.
    auto label = Control("label", ControlKind::Label, -1);
    label.text = "A label";
    auto last = Control("last", ControlKind::Edit, 6);
    auto first = Control("first", ControlKind::Edit, 0);
    first.onExit = "firstExit";
    auto button = Control("button", ControlKind::Button, 3);
    button.onClick = "buttonClick";
    auto staticText = Control("static", ControlKind::StaticText, 2);
    auto disabled = Control("disabledEdit", ControlKind::Edit, 1);
    disabled.enabled = false;
    auto group = Control("group", ControlKind::RadioGroup, 4);
    group.items = {"A", "B"};
    group.itemIndex = 0;
    group.onClick = "groupClick";
    auto limited = Control("limited", ControlKind::Edit, 5);
    limited.maxLength = 3;
    limited.onExit = "limitedExit";
    f.controls = {label, last, first, button, staticText, disabled, group, limited};
    return f;
}

FormFixture::FormFixture(forms::FormDescription description) {
    auto fake = std::make_unique<FakeBackend>();
    // Taken before the application becomes the owner; the tests reach the fake through this
    // pointer, which is valid only as long as the application keeps it.
    backend = fake.get();
    application.UseBackend(std::move(fake));
    form = std::make_unique<forms::TForm>(application, description);
    keyPreview = [this](char32_t& key) {
        if (key == 13) {
            key = 0;
            form->SelectNext(true);
        }
    };
    // The handlers capture the fixture's address, so it must stay where it was built.
    const auto log = [this](std::string name) {
        return [this, name](forms::TObject*) { events.push_back(name); };
    };
    form->BindHandlers({
        {
            {"formActivate", log("formActivate")},
            {"firstExit", log("firstExit")},
            {"limitedExit", log("limitedExit")},
            {"groupClick", log("groupClick")},
            {"buttonClick",
             [this](forms::TObject*) {
                 // Logged before the action, so that whatever the action causes comes after the
                 // click in the log.
                 events.push_back("buttonClick");
                 if (buttonAction) {
                     buttonAction();
                 }
             }},
        },
        {
            {"formKeyPress",
             [this](forms::TObject*, char32_t& key) {
                 // Logged before keyPreview can change it: Enter appears as key13 even though the
                 // control then receives 0.
                 events.push_back("key" + std::to_string(static_cast<unsigned>(key)));
                 keyPreview(key);
             }},
        },
    });
}

std::string FormFixture::Active() const {
    return form->ActiveControl() == nullptr ? "(none)" : form->ActiveControl()->Name();
}

void FormFixture::StartAt(const std::string& name) {
    backend->MoveFocusItself(Control(name));
    // Cleared after the move, because the move itself can run the exit of the control focused
    // before. The mode of the window and the controls' texts stay as they were.
    events.clear();
    backend->focusRequests.clear();
    backend->focusGiven.clear();
}

std::string FormFixture::Events() const {
    std::string joined;
    for (const std::string& e : events) {
        // Entries are joined by single spaces, so limitedExit and formActivate give "limitedExit
        // formActivate", and an empty log gives "".
        joined += (joined.empty() ? "" : " ") + e;
    }
    return joined;
}
