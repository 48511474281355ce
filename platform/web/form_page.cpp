#include "form_page.h"

#include "application.h"
#include "backend.h"
#include "errors.h"
#include "key_translation.h"
#include "page_layout.h"
#include "web_errors.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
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

void Add(std::string& out, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        out += part;
    }
}

// A selector for the element of that id (a CSS string: any name).
std::string IdSelector(const std::string& id) {
    std::string out = "[id=\"";
    for (const char c : id) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"]";
}

// The height of a font's text line: 16 pixels for the desktop's 13-pixel font, in proportion.
int LineHeight(int fontHeight) {
    return (std::abs(fontHeight) * 16 + 6) / 13;
}

std::string FontRule(int fontHeight) {
    return fontHeight == 0
               ? std::string()
               : "--font:" + Px(std::abs(fontHeight)) + ";--line:" + Px(LineHeight(fontHeight)) + ";";
}

bool Sized(const ControlDescription& d) {
    return d.kind != ControlKind::Label && d.kind != ControlKind::StaticText;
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
    frame_ = document_.call<val>("createElement", std::string("div"));
    frame_["classList"].call<void>("add", std::string("frame"));
    frame_.set("hidden", true);
    std::string html;
    std::string css;
    Add(html,
        {"<h1>", Html(d.caption), "</h1><div class=\"form",
         d.colour == SystemColour::ButtonFace ? " buttonface" : "", "\" id=\"", Html(d.className), "\">"});
    Build(html, css);
    html += "</div>";
    frame_.set("innerHTML", html);
    root_ = frame_.call<val>("querySelector", std::string(".form"));
    for (TControl* control : form.Controls()) {
        Adopt(*control);
    }
    sheet_ = val::global("CSSStyleSheet").new_();
    sheet_.call<void>("replaceSync", css);
    document_["adoptedStyleSheets"].call<void>("push", sheet_);
    mount.call<void>("appendChild", frame_);

    // Where the screen holds the form at its described size, the controls stand at their places;
    // on a narrower one (a phone) the rows stand one under another.
    fixedLayout_ = window_.call<val>("matchMedia", "(min-width: " + Px(formWidth_ + 2 + 16) + ")");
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

// The form's elements in reading order: each row, each cell of it, its captions and then its
// control. A control captioned by visible texts takes its name from them; one without any, from
// the description. Beside them, a style sheet with each control's place, size and font as
// custom properties, which the page's own style sheet applies for the layout at hand, and each
// cell's share of a row on a narrow screen: its widest member's width. The box holds every
// control with the smallest margin the description leaves on its left and top also on its
// right and bottom.
void FormPage::Build(std::string& html, std::string& css) {
    const FormDescription& f = form_.Description();
    const std::vector<ControlDescription>& controls = f.controls;
    int right = 0;
    int bottom = 0;
    int margin = f.width;
    for (const ControlDescription& d : controls) {
        right = std::max(right, d.left + d.width);
        bottom = std::max(bottom, d.top + d.height);
        margin = std::min({margin, d.left, d.top});
        Add(css, {IdSelector(d.name), "{--left:", Px(d.left), ";--top:", Px(d.top), ";"});
        if (Sized(d)) {
            Add(css, {"--width:", Px(d.width), ";--height:", Px(d.height), ";"});
        }
        Add(css, {FontRule(d.fontHeight), "}"});
    }
    formWidth_ = right + margin;
    Add(css, {IdSelector(f.className), "{--form-width:", Px(formWidth_), ";--form-height:",
              Px(bottom + margin), ";", FontRule(f.fontHeight == 0 ? -13 : f.fontHeight), "}"});

    for (const PageRow& row : ReadingOrder(controls)) {
        html += "<div class=\"row\">";
        for (const PageCell& cell : row) {
            const ControlDescription& first =
                controls[cell.control >= 0 ? static_cast<std::size_t>(cell.control) : cell.captions.front()];
            const std::string id = first.name + ".cell";
            Add(html, {"<div class=\"cell\" id=\"", Html(id), "\">"});
            int width = first.width;
            std::string names;
            for (const std::size_t i : cell.captions) {
                const ControlDescription& c = controls[i];
                Add(html, {"<span class=\"text", c.kind == ControlKind::StaticText ? " static" : "",
                           "\" id=\"", Html(c.name), c.enabled ? "\">" : "\" aria-disabled=\"true\">",
                           Html(c.text), "</span>"});
                Add(names, {names.empty() ? "" : " ", c.name});
                width = std::max(width, c.width);
            }
            if (cell.control >= 0) {
                ControlMarkup(html, *form_.FindControl(first.name), names);
            }
            html += "</div>";
            Add(css, {IdSelector(id), "{--cell:", std::to_string(width), "}"});
        }
        html += "</div>";
    }
}

void FormPage::ControlMarkup(std::string& html, const TControl& control, const std::string& captions) const {
    const ControlDescription& d = control.Description();
    const bool group = control.Kind() == ControlKind::RadioGroup;
    Add(html, {group                                   ? "<fieldset"
               : control.Kind() == ControlKind::Button ? "<button type=\"button\""
                                                       : "<input type=\"text\"",
               " id=\"", Html(d.name), "\"", d.enabled ? "" : " disabled"});
    if (!captions.empty()) {
        Add(html, {" aria-labelledby=\"", Html(captions), "\""});
    } else if (!d.accessibleName.empty()) {
        Add(html, {" aria-label=\"", Html(d.accessibleName), "\""});
    }
    if (control.Kind() == ControlKind::Edit) {
        // The user's limit, which the browser holds against typing and pasting, never against the
        // program's writes; the soft keyboard's action key walks on, as Enter does.
        Add(html, {" value=\"", Html(d.text),
                   "\" autocomplete=\"off\" spellcheck=\"false\" enterkeyhint=\"next\""});
        if (d.maxLength > 0) {
            Add(html, {" maxlength=\"", std::to_string(d.maxLength), "\""});
        }
        if (d.digits) {
            html += " inputmode=\"numeric\"";
        }
        html += ">";
    } else if (!group) {
        Add(html, {">", Html(d.text), "</button>"});
    } else {
        // Each item is named by its own caption, as shown, blanks and all.
        Add(html, {"><legend>", Html(d.text), "</legend>"});
        for (const TRadioItem* item : dynamic_cast<const TRadioGroup&>(control).Buttons()) {
            const std::string id = Html(item->Name());
            Add(html,
                {"<label><input type=\"radio\" name=\"", Html(d.name), "\" id=\"", id,
                 "\" aria-labelledby=\"", id, ".caption\"", item->Index() == d.itemIndex ? " checked" : "",
                 "><span id=\"", id, ".caption\">", Html(item->Description().text), "</span></label>"});
        }
        html += "</fieldset>";
    }
}

// The elements of a control, found in the form's own markup.
void FormPage::Adopt(const TControl& control) {
    val element = root_.call<val>("querySelector", IdSelector(control.Name()));
    val text = element;
    val box = element;
    if (control.Kind() == ControlKind::RadioGroup) {
        text = element.call<val>("querySelector", std::string("legend"));
        itemIndex_[&control] = control.Description().itemIndex;
    } else if (control.Kind() == ControlKind::RadioItem) {
        box = element["parentElement"];
        text = element["nextElementSibling"];
    }
    elements_.emplace(&control, element);
    texts_.emplace(&control, text);
    boxes_.emplace(&control, box);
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
