#include "form_page.h"

#include "application.h"
#include "backend.h"
#include "errors.h"
#include "key_translation.h"
#include "page_plan.h"
#include "web_errors.h"

#include <emscripten/bind.h>

#include <algorithm>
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
      root_(val::null()), sheet_(val::null()), fixedLayout_(val::null()) {
    const FormDescription& d = form.Description();
    // A tab stands for a window's title bar: it shows the window's caption, as the heading does.
    document_.set("title", d.caption);
    const PagePlan plan = PlanPage(d);
    frame_ = Create(plan.frame);
    for (const TControl* control : form.Controls()) {
        if (control->Kind() == ControlKind::RadioGroup) {
            elements_[control].itemIndex = control->Description().itemIndex;
        }
    }
    sheet_ = val::global("CSSStyleSheet").new_();
    sheet_.call<void>("replaceSync", StyleSheetText(plan.rules));
    document_["adoptedStyleSheets"].call<void>("push", sheet_);
    mount.call<void>("appendChild", frame_);

    // Where the screen holds the form at its described size, the controls stand at their places;
    // on a narrower one (a phone) the rows stand one under another.
    fixedLayout_ = window_.call<val>("matchMedia", "(min-width: " + Px(plan.formWidth + 2 + 16) + ")");
    FitLayout();
    fixedLayout_.call<void>("addEventListener", std::string("change"), Listener());

    Pages().push_back(this);
    for (const char* type : {"keydown", "mousedown", "mouseup", "focusin", "click"}) {
        root_.call<void>("addEventListener", std::string(type), Listener(), true);
    }
    window_.call<void>("addEventListener", std::string("focus"), Listener());
}

FormPage::~FormPage() {
    window_.call<void>("removeEventListener", std::string("focus"), Listener());
    fixedLayout_.call<void>("removeEventListener", std::string("change"), Listener());
    val sheets = document_["adoptedStyleSheets"];
    for (int i = sheets["length"].as<int>() - 1; i >= 0; --i) {
        if (sheets[i].strictlyEquals(sheet_)) {
            sheets.call<void>("splice", i, 1);
        }
    }
    frame_.call<void>("remove");
    Pages().erase(std::find(Pages().begin(), Pages().end(), this));
}

// The element as planned, its children in it; the handles of a control's parts are kept.
val FormPage::Create(const PageElement& plan) {
    val element = document_.call<val>("createElement", plan.tag);
    if (!plan.classes.empty()) {
        element.set("className", plan.classes);
    }
    for (const auto& [name, value] : plan.attributes) {
        element.call<void>("setAttribute", name, value);
    }
    if (!plan.text.empty()) {
        element.set("textContent", plan.text);
    }
    for (const PageElement& child : plan.children) {
        element.call<void>("append", Create(child));
    }
    if ((plan.parts & kHoldsControls) != 0) {
        root_ = element;
    }
    if (!plan.control.empty()) {
        ControlElements& parts = elements_[form_.FindControl(plan.control)];
        if ((plan.parts & kCarriesState) != 0) {
            parts.state = element;
        }
        if ((plan.parts & kCarriesText) != 0) {
            parts.text = element;
        }
        if ((plan.parts & kShowsControl) != 0) {
            parts.box = element;
        }
    }
    return element;
}

void FormPage::FitLayout() {
    frame_["classList"].call<void>("toggle", std::string("fixed"), fixedLayout_["matches"].as<bool>());
}

void FormPage::Show() {
    frame_.set("hidden", false);
    shown_ = true;
    if (document_.call<bool>("hasFocus")) {
        form_.Activated();
    }
}

void FormPage::SetItemIndex(const TControl& group, int index) {
    elements_.at(&group).itemIndex = index;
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
    if (event["target"].strictlyEquals(fixedLayout_)) {
        FitLayout();
        return;
    }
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
    if (!typed) { // Tab types nothing, as no command does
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
// focus stands where it was, as a desktop window gives it back to its focused control. The
// browser gives back the page's own focused element; one outside the form (the user pressed
// beside it) is no control, and the form's is put back, as a window has no such place.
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

// Text as HTML, in an element or in a quoted attribute.
std::string Html(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void DispatchEvent(val event) {
    try {
        for (FormPage* page : std::vector<FormPage*>(Pages())) {
            page->Handle(event);
        }
    } catch (...) {
        ReportCurrentException(ReportEscapedError);
    }
}

} // namespace forms::web

EMSCRIPTEN_BINDINGS(pozmod_web) {
    emscripten::function("pozmodEvent", &forms::web::DispatchEvent);
}
