#include "web_backend.h"

#include "form.h"
#include "form_page.h"
#include "web_errors.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace forms::web {

using emscripten::val;

namespace {

ErrorReporter& EscapedErrorReporter() {
    static ErrorReporter reporter;
    return reporter;
}

// Where the forms go: the page's element made for them, else its body.
val Mount() {
    val mount = val::global("document").call<val>("getElementById", std::string("pozmod"));
    return mount.isNull() ? val::global("document")["body"] : mount;
}

bool IsFormElement(const TControl& control) {
    return control.Kind() == ControlKind::Edit || control.Kind() == ControlKind::Button ||
           control.Kind() == ControlKind::RadioGroup || control.Kind() == ControlKind::RadioItem;
}

} // namespace

void SetEscapedErrorReporter(ErrorReporter reporter) {
    EscapedErrorReporter() = std::move(reporter);
}

void ReportEscapedError(const std::exception& error) {
    if (EscapedErrorReporter()) {
        EscapedErrorReporter()(error);
    }
}

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
    SetEscapedErrorReporter(nullptr);
}

// An installed page's name in the task bar is its manifest's; the page itself shows captions.
void WebBackend::SetTitle(const std::string& /*title*/) {}

void WebBackend::SetErrorReporter(ErrorReporter reporter) {
    SetEscapedErrorReporter(std::move(reporter));
}

void WebBackend::CreateFormWindow(TForm& form) {
    pages_[&form] = std::make_unique<FormPage>(form, Mount());
}

void WebBackend::DestroyFormWindow(TForm& form) {
    pages_.erase(&form);
}

// The page's viewport is the one screen a form opens on.
std::vector<Screen> WebBackend::Screens() const {
    const val window = val::global("window");
    return {{{0, 0}, {window["innerWidth"].as<int>(), window["innerHeight"].as<int>()}, true}};
}

// The page centres the form by its style sheet; the place is the desktop's notion.
void WebBackend::ShowFormWindow(TForm& form, Point /*place*/) {
    pages_.at(&form)->Show();
}

// The browser runs the events; the program's objects live on after main returns.
int WebBackend::RunLoop() {
    emscripten_exit_with_live_runtime();
    return 0;
}

FormPage& WebBackend::Page(const TControl& control) const {
    return *pages_.at(&control.Form());
}

std::string WebBackend::Text(const TControl& control) const {
    const val element = Page(control).TextElementOf(control);
    return control.Kind() == ControlKind::Edit ? element["value"].as<std::string>()
                                               : element["textContent"].as<std::string>();
}

void WebBackend::SetText(TControl& control, const std::string& text) {
    Page(control).TextElementOf(control).set(control.Kind() == ControlKind::Edit ? "value" : "textContent",
                                             text);
}

bool WebBackend::Enabled(const TControl& control) const {
    const val element = Page(control).ElementOf(control);
    return IsFormElement(control) ? !element["disabled"].as<bool>()
                                  : !element.call<bool>("hasAttribute", std::string("aria-disabled"));
}

void WebBackend::SetEnabled(TControl& control, bool enabled) {
    val element = Page(control).ElementOf(control);
    if (IsFormElement(control)) {
        element.set("disabled", !enabled);
    } else if (enabled) {
        element.call<void>("removeAttribute", std::string("aria-disabled"));
    } else {
        element.call<void>("setAttribute", std::string("aria-disabled"), std::string("true"));
    }
}

bool WebBackend::Visible(const TControl& control) const {
    return !Page(control).BoxOf(control)["hidden"].as<bool>();
}

void WebBackend::SetVisible(TControl& control, bool visible) {
    Page(control).BoxOf(control).set("hidden", !visible);
}

// The browser keeps the focus itself, so no FocusKeeper: focus() in a page in the background
// moves its focused element at once, and the page has that one again as it becomes active.
void WebBackend::SetFocus(TControl& control, bool selectAll) {
    val element = Page(control).ElementOf(control);
    element.call<void>("focus");
    if (selectAll && control.Kind() == ControlKind::Edit) {
        element.call<void>("select");
    }
}

int WebBackend::ItemIndex(const TControl& group) const {
    return Page(group).ItemIndex(group);
}

void WebBackend::SetItemIndex(TControl& group, int index) {
    Page(group).SetItemIndex(group, index);
}

// The script the page loads is the program's file.
std::string WebBackend::ProgramFile() const {
    return "pozmod.js";
}

// A modal dialog captioned with the application's title, named by its heading and described by
// its message. The page cannot wait for it to close: the handler returns at once, and the dialog
// keeps the rest of the page inert until the user closes it; then it leaves the page, and the
// focus goes back where it was.
void WebBackend::ShowErrorBox(const std::string& title, const std::string& message) {
    static int dialogs = 0;
    const std::string id = "pozmod-error-" + std::to_string(++dialogs);
    val document = val::global("document");
    val dialog = document.call<val>("createElement", std::string("dialog"));
    dialog.set("className", std::string("error"));
    dialog.call<void>("setAttribute", std::string("aria-labelledby"), id + "-title");
    dialog.call<void>("setAttribute", std::string("aria-describedby"), id + "-message");
    dialog.set("innerHTML", "<h2 id=\"" + id + "-title\">" + Html(title) + "</h2><p id=\"" + id +
                                "-message\">" + Html(message) +
                                "</p><form method=\"dialog\"><button>OK</button></form>");
    dialog.set("pozmodFocus", document["activeElement"]);
    dialog.call<void>("addEventListener", std::string("close"), val::module_property("pozmodDialogClosed"));
    document["body"].call<void>("appendChild", dialog);
    dialog.call<void>("showModal");
}

void DialogClosed(val event) {
    val dialog = event["target"];
    val focused = dialog["pozmodFocus"];
    dialog.call<void>("remove");
    if (!focused.isNull() && !focused.isUndefined()) {
        focused.call<void>("focus");
    }
}

} // namespace forms::web

std::unique_ptr<forms::Backend> forms::MakeBackend() {
    return std::make_unique<web::WebBackend>();
}

EMSCRIPTEN_BINDINGS(pozmod_web_backend) {
    emscripten::function("pozmodDialogClosed", &forms::web::DialogClosed);
}
