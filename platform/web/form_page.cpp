#include "form_page.h"

#include "application.h"
#include "backend.h"
#include "key_translation.h"
#include "web_errors.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace forms::web {

using emscripten::val;

namespace {

std::vector<FormPage*>& Pages() {
    static std::vector<FormPage*> pages;
    return pages;
}

val Listener() {
    return val::module_property("pozmodEvent");
}

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

val Create(val& document, const char* tag, val parent) {
    val element = document.call<val>("createElement", std::string(tag));
    parent.call<void>("appendChild", element);
    return element;
}

void SetStyle(val element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

void Place(val element, const ControlDescription& d, bool sized) {
    SetStyle(element, "left", Px(d.left));
    SetStyle(element, "top", Px(d.top));
    if (sized) {
        SetStyle(element, "width", Px(d.width));
        SetStyle(element, "height", Px(d.height));
    }
    if (d.fontHeight != 0) {
        SetStyle(element, "font-size", Px(std::abs(d.fontHeight)));
    }
}

MouseButton ButtonOf(int domButton) {
    switch (domButton) {
    case 0:
        return MouseButton::Primary;
    case 2:
        return MouseButton::Secondary;
    default:
        return MouseButton::Other;
    }
}

} // namespace

FormPage::FormPage(TForm& form, val mount)
    : form_(form), document_(val::global("document")), window_(val::global("window")), frame_(val::null()),
      root_(val::null()) {
    const FormDescription& d = form.Description();
    // A tab stands for a window's title bar: it shows the window's caption, as the heading does.
    document_.set("title", d.caption);
    frame_ = Create(document_, "div", mount);
    frame_["classList"].call<void>("add", std::string("frame"));
    frame_.set("hidden", true);
    val heading = Create(document_, "h1", frame_);
    heading.set("textContent", d.caption);
    root_ = Create(document_, "div", frame_);
    root_.set("id", d.className);
    root_["classList"].call<void>("add", std::string("form"));
    if (d.colour == SystemColour::ButtonFace) {
        root_["classList"].call<void>("add", std::string("buttonface"));
    }
    if (d.fontHeight != 0) {
        SetStyle(root_, "font-size", Px(std::abs(d.fontHeight)));
    }

    // The box holds every control with the smallest margin the description leaves on its
    // left and top also on its right and bottom.
    int right = 0;
    int bottom = 0;
    int margin = d.width;
    for (TControl* control : form.Controls()) {
        if (control->Parent() == nullptr) {
            const ControlDescription& c = control->Description();
            right = std::max(right, c.left + c.width);
            bottom = std::max(bottom, c.top + c.height);
            margin = std::min({margin, c.left, c.top});
            Build(*control, root_);
        }
    }
    SetStyle(root_, "width", Px(right + margin));
    SetStyle(root_, "height", Px(bottom + margin));

    Pages().push_back(this);
    for (const char* type : {"keydown", "mousedown", "mouseup", "focusin", "click"}) {
        root_.call<void>("addEventListener", std::string(type), Listener(), true);
    }
    window_.call<void>("addEventListener", std::string("focus"), Listener());
}

FormPage::~FormPage() {
    window_.call<void>("removeEventListener", std::string("focus"), Listener());
    frame_.call<void>("remove");
    Pages().erase(std::find(Pages().begin(), Pages().end(), this));
}

void FormPage::Build(TControl& control, val parent) {
    const ControlDescription& d = control.Description();
    val element = val::null();
    val text = val::null();
    switch (control.Kind()) {
    case ControlKind::Edit: {
        element = Create(document_, "input", parent);
        element.set("type", std::string("text"));
        element.set("value", d.text);
        // The user's limit; the browser holds it against typing and pasting, never against the
        // program's writes to value.
        if (d.maxLength > 0) {
            element.set("maxLength", d.maxLength);
        }
        element.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
        element.call<void>("setAttribute", std::string("spellcheck"), std::string("false"));
        // The soft keyboard's action key walks on, as Enter does.
        element.call<void>("setAttribute", std::string("enterkeyhint"), std::string("next"));
        text = element;
        Place(element, d, true);
        break;
    }
    case ControlKind::Button:
        element = Create(document_, "button", parent);
        element.set("type", std::string("button"));
        element.set("textContent", d.text);
        text = element;
        Place(element, d, true);
        break;
    case ControlKind::RadioGroup: {
        element = Create(document_, "fieldset", parent);
        text = Create(document_, "legend", element);
        text.set("textContent", d.text);
        Place(element, d, true);
        itemIndex_[&control] = d.itemIndex;
        for (TRadioItem* item : dynamic_cast<TRadioGroup&>(control).Buttons()) {
            val label = Create(document_, "label", element);
            val input = Create(document_, "input", label);
            input.set("type", std::string("radio"));
            input.set("name", d.name);
            input.set("id", item->Name());
            input.set("checked", item->Index() == d.itemIndex);
            val caption = Create(document_, "span", label);
            caption.set("textContent", item->Description().text);
            // The name a screen reader announces is the caption as described, blanks and all,
            // as on the desktop (the browser would trim the label's text).
            input.call<void>("setAttribute", std::string("aria-label"), item->Description().text);
            elements_.emplace(item, input);
            texts_.emplace(item, caption);
            boxes_.emplace(item, label);
        }
        break;
    }
    case ControlKind::Label:
    case ControlKind::StaticText:
    case ControlKind::RadioItem:
        element = Create(document_, "span", parent);
        element.set("textContent", d.text);
        element["classList"].call<void>("add", std::string("text"));
        text = element;
        Place(element, d, false);
        break;
    }
    element.set("id", d.name);
    if (!d.accessibleName.empty()) {
        element.call<void>("setAttribute", std::string("aria-label"), d.accessibleName);
    }
    if (!d.enabled) {
        element.set("disabled", true);
    }
    elements_.emplace(&control, element);
    texts_.emplace(&control, text);
    boxes_.emplace(&control, element);
}

void FormPage::Show() {
    frame_.set("hidden", false);
    shown_ = true;
    if (document_.call<bool>("hasFocus")) {
        form_.Activated();
    }
}

void FormPage::SetItemIndex(const TControl& group, int index) {
    itemIndex_[&group] = index;
    for (const TRadioItem* item : dynamic_cast<const TRadioGroup&>(group).Buttons()) {
        ElementOf(*item).set("checked", item->Index() == index);
    }
}

// The control an element belongs to: the element's own, or the nearest enclosing one's; a
// radio item's label counts as its input.
TControl* FormPage::ControlOf(val element) const {
    const val label = val::global("HTMLLabelElement");
    while (!element.isNull() && !element.isUndefined() && !element.strictlyEquals(root_)) {
        if (element.instanceof (label)) {
            element = element["control"];
            continue;
        }
        const val id = element["id"];
        if (id.isString()) {
            if (TControl* control = form_.FindControl(id.as<std::string>())) {
                return control;
            }
        }
        element = element["parentElement"];
    }
    return nullptr;
}

void FormPage::Handle(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "focus") {
        if (event["target"].strictlyEquals(window_)) {
            PageFocused();
        }
        return;
    }
    if (!root_.call<bool>("contains", event["target"])) {
        return;
    }
    if (type == "mousedown") {
        MouseDown(event);
        return;
    }
    if (type == "mouseup") {
        MouseUp(event);
        return;
    }
    TControl* control = ControlOf(event["target"]);
    if (control == nullptr) {
        return;
    }
    if (type == "keydown") {
        KeyDown(event);
    } else if (type == "focusin") {
        form_.FocusReceived(*control);
    } else if (type == "click" && event["target"].strictlyEquals(ElementOf(*control))) {
        Click(*control);
    }
}

void FormPage::KeyDown(const val& event) {
    // Keys that compose a character through an input method belong to it; the composed text
    // reaches the field whole.
    if (event["isComposing"].as<bool>() || event["keyCode"].as<int>() == 229) {
        return;
    }
    const DomKey key{event["key"].as<std::string>(), event["shiftKey"].as<bool>(),
                     event["ctrlKey"].as<bool>(), event["altKey"].as<bool>(), event["metaKey"].as<bool>()};
    const KeyStroke stroke = TranslateKey(key);
    if (form_.KeyDown(stroke.key, stroke.shift)) {
        event.call<void>("preventDefault");
        return;
    }
    // Enter's own meaning in a page (pressing the focused button) is a default button, and the
    // form has none: Enter reaches the form only.
    if (stroke.key == Key::Return) {
        event.call<void>("preventDefault");
    }
    const std::optional<char32_t> typed = TypedCharacter(key);
    if (!typed || stroke.key == Key::Tab) {
        return;
    }
    char32_t c = *typed;
    form_.KeyPress(c);
    if (c == *typed) {
        return;
    }
    event.call<void>("preventDefault");
    if (c >= U' ') {
        // Typed as the keyboard would type it: at the caret, within the field's limit.
        document_.call<bool>("execCommand", std::string("insertText"), false, ToUtf8(c));
    }
}

void FormPage::MouseDown(const val& event) {
    TControl* control = ControlOf(event["target"]);
    if (control != nullptr) {
        form_.MousePressed(*control, ButtonOf(event["button"].as<int>()));
    }
    if (!PressIsTheBrowsers(control)) {
        event.call<void>("preventDefault");
    }
}

// Where the focus goes on a press is the form's decision; only an enabled edit keeps the
// browser's press, which puts the caret where the mouse points.
bool FormPage::PressIsTheBrowsers(const TControl* control) const {
    return control != nullptr && control->Kind() == ControlKind::Edit && form_.GetBackend().Enabled(*control);
}

// The release belongs to the press: where the form took the press from the browser, it takes
// the release too. Else the browser acts on a release whose press it never saw: on Linux it
// pastes the primary selection into the focused field on a middle release anywhere, and it
// collapses the focused field's selection on a release over the form.
void FormPage::MouseUp(const val& event) {
    if (!PressIsTheBrowsers(ControlOf(event["target"]))) {
        event.call<void>("preventDefault");
    }
}

void FormPage::Click(TControl& control) {
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        form_.ButtonClicked(*button);
    } else if (auto* item = dynamic_cast<TRadioItem*>(&control)) {
        // The browser checked the item before the click arrived; the form decides what is
        // selected, and the items show its choice.
        TRadioGroup& group = item->Group();
        const int before = ItemIndex(group);
        SetItemIndex(group, before);
        form_.RadioClicked(*item);
        SetItemIndex(group, ItemIndex(group));
    }
}

// The page became active again (another tab or window had it): the form hears of it, and the
// focus stands where it was, as a desktop window gives it back to its focused control.
void FormPage::PageFocused() {
    if (!shown_) {
        return;
    }
    form_.Activated();
    TControl* active = form_.ActiveControl();
    const val focused = document_["activeElement"];
    if (active != nullptr && ControlOf(focused) == nullptr && active->CanFocus()) {
        ElementOf(*active).call<void>("focus");
    }
}

void DispatchEvent(val event) {
    try {
        for (FormPage* page : std::vector<FormPage*>(Pages())) {
            page->Handle(event);
        }
    } catch (const std::exception& error) {
        ReportEscapedError(error);
    } catch (...) {
        ReportEscapedError(std::runtime_error("Unknown error"));
    }
}

} // namespace forms::web

EMSCRIPTEN_BINDINGS(pozmod_web) {
    emscripten::function("pozmodEvent", &forms::web::DispatchEvent);
}
