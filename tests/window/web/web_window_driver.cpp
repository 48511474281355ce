// The window table's driver for the web backend: the site in headless Chromium, with trusted
// key, text and mouse input through the DevTools protocol, and what the user would read taken
// from the page's own elements and its accessibility tree. Every case opens the page anew.
#include "browser_page.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace window_test {

namespace {

// POZMOD_SITE_DIR must be a string literal, as it is joined to the file name at compile time.
const char* const kSite = POZMOD_SITE_DIR "/index.html";

// The page's state in one read: every control's text, enabled state and check, the focus and
// the focused field's selection (in characters, not UTF-16 units).
const char* const kSnapshot = R"JS((() => {
  const form = document.querySelector('.form');
  const controls = {};
  for (const e of form.querySelectorAll('[id]')) {
    let text = e.textContent;
    if (e.type === 'radio') text = e.parentElement.textContent;
    else if (e.tagName === 'INPUT') text = e.value;
    else if (e.tagName === 'FIELDSET') text = e.querySelector('legend').textContent;
    const enabled = e.matches('input, button, fieldset') ? !e.matches(':disabled') : !e.hasAttribute('aria-disabled');
    controls[e.id] = {text, enabled, checked: !!e.checked};
  }
  const a = document.activeElement;
  const focused = a && a !== form && form.contains(a) ? a.id : '';
  let selection = null;
  if (focused && a.type === 'text') {
    const count = (s) => Array.from(s).length;
    const start = count(a.value.slice(0, a.selectionStart));
    const length = count(a.value.slice(a.selectionStart, a.selectionEnd));
    selection = {start, length, caret: a.selectionDirection === 'backward' ? start : start + length,
                 text: a.value.slice(a.selectionStart, a.selectionEnd)};
  }
  return {controls, focused, selection};
})())JS";

// Started on first use and shared by all cases. Page() calls this while building its own static,
// so the browser is finished first and destroyed last, after the page that refers to it.
DevToolsPipe& Browser() {
    static DevToolsPipe browser;
    return browser;
}

BrowserPage& Page() {
    static BrowserPage page = [] {
        BrowserPage p(Browser());
        // Ctrl+V reads the browser's own clipboard, which the driver fills.
        Browser().Call("Browser.grantPermissions",
                       {{"permissions", {"clipboardReadWrite", "clipboardSanitizedWrite"}}});
        return p;
    }();
    return page;
}

// A JSON string is also a JavaScript string literal, so a text can be spliced into a script
// whatever quotes or backslashes it holds: a"b becomes "a\"b", quotes included.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

// What one key press tells the page; virtualKey is the Windows virtual-key code, whatever the
// platform.
struct KeyCode {
    const char* key;
    const char* code;
    int virtualKey;
    const char* text; // the character the key types, empty for none
    int modifiers;    // 1 Alt, 2 Ctrl, 8 Shift
    int location;     // 3 for the numeric keypad
};

// Text decides how Press sends the key. Enter alone or with Shift carries "\r" and so yields a
// character as well; with Ctrl or Alt it carries none. The switch has no default, and the last
// return serves only values outside the enumeration.
KeyCode CodeOf(Keystroke key) {
    switch (key) {
    case Keystroke::Return:
        return {"Enter", "Enter", 13, "\r", 0, 0};
    case Keystroke::ShiftReturn:
        return {"Enter", "Enter", 13, "\r", 8, 0};
    case Keystroke::KeypadEnter:
        return {"Enter", "NumpadEnter", 13, "\r", 0, 3};
    case Keystroke::Tab:
        return {"Tab", "Tab", 9, "", 0, 0};
    case Keystroke::ShiftTab:
        return {"Tab", "Tab", 9, "", 8, 0};
    case Keystroke::Escape:
        return {"Escape", "Escape", 27, "", 0, 0};
    case Keystroke::Backspace:
        return {"Backspace", "Backspace", 8, "", 0, 0};
    case Keystroke::Left:
        return {"ArrowLeft", "ArrowLeft", 37, "", 0, 0};
    case Keystroke::Right:
        return {"ArrowRight", "ArrowRight", 39, "", 0, 0};
    case Keystroke::Up:
        return {"ArrowUp", "ArrowUp", 38, "", 0, 0};
    case Keystroke::Down:
        return {"ArrowDown", "ArrowDown", 40, "", 0, 0};
    // No text here, or the press would ask for the character v to be typed besides the paste.
    case Keystroke::Paste:
        return {"v", "KeyV", 86, "", 2, 0};
    case Keystroke::CtrlReturn:
        return {"Enter", "Enter", 13, "", 2, 0};
    case Keystroke::AltReturn:
        return {"Enter", "Enter", 13, "", 1, 0};
    }
    return {"Unidentified", "", 0, "", 0, 0};
}

const char* ButtonOf(MouseButton button) {
    switch (button) {
    case MouseButton::Primary:
        return "left";
    case MouseButton::Secondary:
        return "right";
    case MouseButton::Middle:
        return "middle";
    }
    return "left";
}

// Queries made in a row share one cached snapshot of the page. The methods that send input or move
// the activation call Changed before they act, so the next query reads the page again; a new
// method that can alter a control must do the same. Geometry, pictures, accessible names and
// troubles bypass the cache and ask the page each time.
class WebWindowDriver final : public WindowDriver {
public:
    WebWindowDriver() : page_(Page()) {
        // Activation comes first, because the condition awaited below includes
        // document.hasFocus(), which a tab in the background does not meet.
        page_.Call("Target.activateTarget", {{"targetId", page_.TargetId()}});
        // Once the constructor returns, the field epod has the focus, so a case can type at once.
        page_.Open(std::string("file://") + kSite,
                   "document.activeElement && document.activeElement.id === 'epod' && document.hasFocus()");
    }

    void Type(const std::string& text) override {
        Changed();
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            const auto lead = static_cast<unsigned char>(text[i]);
            // The lead byte gives the length of a UTF-8 character: 0xC5 starts one of two bytes,
            // 0xE2 one of three, 0xF0 one of four. Each character thus becomes one key press and
            // is never split. The text must be valid UTF-8.
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            const std::string c = text.substr(i, length);
            i += length;
            nlohmann::json down = {{"type", "keyDown"}, {"key", c}, {"text", c}, {"unmodifiedText", c}};
            // The space also gets its physical key and key code, so that the page sees the space
            // bar, which can press a focused button, and not just a typed character.
            if (c == " ") {
                down["code"] = "Space";
                down["windowsVirtualKeyCode"] = 32;
            }
            nlohmann::json up = {{"type", "keyUp"}, {"key", c}};
            page_.Key(down, up);
        }
    }

    void Press(Keystroke key) override {
        Changed();
        const KeyCode k = CodeOf(key);
        // A rawKeyDown produces no character, which suits arrows, Tab, Escape and the shortcuts; a
        // keyDown with text produces the keypress too.
        nlohmann::json down = {{"type", *k.text != '\0' ? "keyDown" : "rawKeyDown"},
                               {"key", k.key},
                               {"code", k.code},
                               {"windowsVirtualKeyCode", k.virtualKey},
                               {"modifiers", k.modifiers},
                               {"location", k.location}};
        if (*k.text != '\0') {
            down["text"] = k.text;
            down["unmodifiedText"] = k.text;
        }
        nlohmann::json up = {{"type", "keyUp"},          {"key", k.key},
                             {"code", k.code},           {"windowsVirtualKeyCode", k.virtualKey},
                             {"modifiers", k.modifiers}, {"location", k.location}};
        page_.Key(down, up);
    }

    void MouseDown(const std::string& control, MouseButton button) override {
        Changed();
        const auto [x, y] = Centre(control);
        // The pointer arrives with no button held, then presses, as a user's would.
        page_.Mouse("mouseMoved", x, y, "none");
        page_.Mouse("mousePressed", x, y, ButtonOf(button));
    }

    void MouseUp(const std::string& control, MouseButton button) override {
        Changed();
        const auto [x, y] = Centre(control);
        // The move reports the button as still held. The control may be another than the one
        // pressed, which makes this a drag that ends elsewhere. The centre is measured again
        // because the press may have changed the layout.
        page_.Mouse("mouseMoved", x, y, ButtonOf(button));
        page_.Mouse("mouseReleased", x, y, ButtonOf(button));
    }

    void SetClipboard(const std::string& text) override {
        // Evaluate awaits the promise, so the clipboard is filled when this returns. The write
        // needs the permission granted in Page() and a page that has the focus. The snapshot
        // stays, since no control changes.
        page_.Evaluate("navigator.clipboard.writeText(" + Quoted(text) + ")");
    }

    // Another tab takes the activation, then the calculator's tab gets it back.
    void DeactivateAndReactivate() override {
        Changed();
        const std::string other = Browser().Call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
        Browser().Call("Target.activateTarget", {{"targetId", other}});
        // The loss must be seen before the tab is given back: otherwise the wait for hasFocus()
        // below could succeed on the old state, and the page might never have been deactivated.
        // EXPECT and not ASSERT, so that the other tab is closed in either case.
        EXPECT_TRUE(page_.WaitFor("!document.hasFocus()"))
            << "the calculator's page did not lose the activation";
        Browser().Call("Target.closeTarget", {{"targetId", other}});
        Browser().Call("Target.activateTarget", {{"targetId", page_.TargetId()}});
        EXPECT_TRUE(page_.WaitFor("document.hasFocus()"))
            << "the calculator's page did not become active again";
    }

    std::string Text(const std::string& control) const override { return Control(control)["text"]; }

    std::string Focused() const override { return Snapshot()["focused"]; }

    std::string SelectedText() const override {
        // The reference points into the cached snapshot and holds until the next Changed. The
        // selection is null unless a text field has the focus.
        const nlohmann::json& selection = Snapshot()["selection"];
        return selection.is_null() ? std::string() : selection["text"].get<std::string>();
    }

    std::optional<Selection> EditSelection() const override {
        const nlohmann::json& s = Snapshot()["selection"];
        if (s.is_null()) {
            return std::nullopt;
        }
        // Counted in characters: with "b" selected in "a😀b" the page's own selectionStart is 3,
        // but start is 2, length 1 and caret 3, or 2 if the selection was made backwards.
        return Selection{s["start"], s["length"], s["caret"]};
    }

    bool Enabled(const std::string& control) const override { return Control(control)["enabled"]; }

    bool Checked(const std::string& item) const override { return Control(item)["checked"]; }

    bool WindowOpen() const override {
        return page_.Evaluate(
            "!!document.querySelector('.form') && !document.querySelector('.frame').hidden");
    }

    // The position is taken from the inner edge of the form's border, like a client area: a form
    // at 100 with a border of 1 and a control at 111 give 10. The page works in fractions, so each
    // value is rounded to the nearest pixel.
    Rect Geometry(const std::string& control) const override {
        const nlohmann::json r = page_.Evaluate(
            "(() => { const form = document.querySelector('.form'); const f = form.getBoundingClientRect();"
            " const e = document.getElementById(" +
            Quoted(control) +
            ").getBoundingClientRect();"
            " return [e.left - f.left - form.clientLeft, e.top - f.top - form.clientTop, e.width, e.height]; "
            "})()");
        const auto at = [&](int i) {
            return static_cast<int>(std::lround(r[static_cast<std::size_t>(i)].get<double>()));
        };
        return {at(0), at(1), at(2), at(3)};
    }

    std::string Picture(const std::string& control) override {
        // The caret blinks: it is left out of the picture, which the focus ring is not.
        const nlohmann::json r = page_.Evaluate(
            "(() => { const a = document.activeElement; if (a) a.style.caretColor = 'transparent';"
            " const r = document.getElementById(" +
            Quoted(control) + ").getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
        // Room for a focus ring drawn outside the control's box: a control of 100 by 20 at (50,
        // 60) is shot as 108 by 28 from (46, 56).
        constexpr double margin = 4;
        const nlohmann::json shot =
            page_.Call("Page.captureScreenshot", {{"format", "png"},
                                                  {"clip",
                                                   {{"x", r[0].get<double>() - margin},
                                                    {"y", r[1].get<double>() - margin},
                                                    {"width", r[2].get<double>() + 2 * margin},
                                                    {"height", r[3].get<double>() + 2 * margin},
                                                    {"scale", 1}}}});
        page_.Evaluate("(() => { const a = document.activeElement; if (a) a.style.caretColor = ''; })()");
        return shot["data"].get<std::string>(); // the same pixels encode to the same file
    }

    std::string AccessibleName(const std::string& control) const override {
        // Called directly and not through Evaluate, because the accessibility query needs the
        // object id of the element and not a value.
        const nlohmann::json node = page_.Call(
            "Runtime.evaluate", {{"expression", "document.getElementById(" + Quoted(control) + ")"}});
        const nlohmann::json tree =
            page_.Call("Accessibility.getPartialAXTree",
                       {{"objectId", node["result"]["objectId"]}, {"fetchRelatives", false}});
        // The first node that carries a name decides; if there is none the result is empty.
        for (const nlohmann::json& n : tree["nodes"]) {
            if (n.contains("name")) {
                return n["name"].value("value", "");
            }
        }
        return {};
    }

    std::vector<std::string> Troubles() override {
        std::vector<std::string> troubles;
        // Focus on the body is no trouble, nor is focus inside an open dialog. The dialog itself
        // is reported, with its heading and first paragraph, on every call for as long as it stays
        // open.
        const nlohmann::json state = page_.Evaluate(R"JS((() => {
          const a = document.activeElement, form = document.querySelector('.form');
          const dialog = document.querySelector('dialog[open]');
          return {
            onDisabled: a && form.contains(a) && a !== form && (a.matches(':disabled') || !a.checkVisibility()) ? a.id : '',
            outside: !!a && a !== document.body && !form.contains(a) && !(dialog && dialog.contains(a)),
            dialog: dialog ? dialog.querySelector('h2').textContent + ': ' + dialog.querySelector('p').textContent : '',
            active: document.hasFocus(),
          };
        })())JS");
        if (!state["onDisabled"].get<std::string>().empty()) {
            troubles.push_back("the focus is on " + state["onDisabled"].get<std::string>() +
                               ", which cannot take it");
        }
        if (state["outside"].get<bool>()) {
            troubles.push_back("the focus is outside the calculator's form");
        }
        if (!state["dialog"].get<std::string>().empty()) {
            troubles.push_back("a handler failed, error dialog: " + state["dialog"].get<std::string>());
        }
        if (!state["active"].get<bool>()) {
            troubles.push_back("the calculator's page is not active");
        }
        // Messages are handed out once, so each shows up in one call only, while the conditions
        // above are judged afresh each time.
        for (const std::string& message : page_.TakeMessages()) {
            troubles.push_back("the page reported " + message);
        }
        return troubles;
    }

private:
    void Changed() { snapshot_.reset(); }

    // Const for the queries' sake, though it fills the cache on the first one after a change. The
    // reference it returns must not be kept across an input method.
    const nlohmann::json& Snapshot() const {
        if (!snapshot_) {
            snapshot_ = page_.Evaluate(kSnapshot);
        }
        return *snapshot_;
    }

    const nlohmann::json& Control(const std::string& name) const {
        const nlohmann::json& controls = Snapshot()["controls"];
        // Looking up a missing key in a const JSON object is undefined, so the name is checked
        // first. An unknown control fails the test, and the harmless values below let the case run
        // on to its end.
        if (!controls.contains(name)) {
            ADD_FAILURE() << "the page has no control " << name;
            static const nlohmann::json nothing = {{"text", ""}, {"enabled", false}, {"checked", false}};
            return nothing;
        }
        return controls[name];
    }

    // In viewport coordinates, as mouse events take them, with fractions kept: a left edge of 10
    // and a width of 25 give 22.5.
    std::pair<double, double> Centre(const std::string& control) const {
        const nlohmann::json c =
            page_.Evaluate("(() => { const r = document.getElementById(" + Quoted(control) +
                           ").getBoundingClientRect(); return [r.left + r.width / 2, r.top + "
                           "r.height / 2]; })()");
        return {c[0].get<double>(), c[1].get<double>()};
    }

    BrowserPage& page_;
    // Empty means that the page has to be read before the next answer.
    mutable std::optional<nlohmann::json> snapshot_;
};

} // namespace

// All drivers share the one tab, so only one may be in use at a time: opening a second reloads the
// page under the first.
std::unique_ptr<WindowDriver> OpenWindow() {
    return std::make_unique<WebWindowDriver>();
}

} // namespace window_test

// No browser starts here; the first case that opens a window starts it.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
