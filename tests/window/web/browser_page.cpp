/*
 * Drives one browser tab over the DevTools protocol: it creates the tab, attaches a session to it,
 * and sends commands, scripts and input under that session. What the page reports comes back as
 * events, which Collect turns into lines of text in messages_. WaitFor polls a script expression
 * and looks through those lines without removing them, while TakeMessages hands them over and
 * empties the list. Open navigates and then relies on WaitFor to tell when the page is ready.
 */
#include "browser_page.h"

#include <stdexcept>
#include <thread>

namespace window_test {

BrowserPage::BrowserPage(DevToolsPipe& browser, const std::string& browserContextId) : browser_(browser) {
    nlohmann::json target = {{"url", "about:blank"}};
    // An empty id leaves the key out of the request, so the tab opens in the browser's default
    // context.
    if (!browserContextId.empty()) {
        target["browserContextId"] = browserContextId;
    }
    targetId_ = browser_.Call("Target.createTarget", target)["targetId"];
    // With flatten, the session shares the browser's one connection and its messages are told
    // apart by session id, which is why Call passes session_ each time.
    session_ =
        browser_.Call("Target.attachToTarget", {{"targetId", targetId_}, {"flatten", true}})["sessionId"];
    // Events of a domain flow only once it is enabled, so this is done while the tab is still
    // blank, before Open loads a page.
    for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable"}) {
        Call(domain);
    }
    // Whatever the page's policy refuses is an error of the page, reported like any other.
    Call("Page.addScriptToEvaluateOnNewDocument",
         {{"source", "addEventListener('securitypolicyviolation', (e) => console.error("
                     "'Content-Security-Policy refused ' + (e.blockedURI || 'inline') + ' by ' + "
                     "e.violatedDirective), true);"}});
}

nlohmann::json BrowserPage::Call(const std::string& method, const nlohmann::json& params) {
    return browser_.Call(method, params, session_);
}

nlohmann::json BrowserPage::Evaluate(const std::string& expression) {
    const nlohmann::json result = Call(
        "Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    if (result.contains("exceptionDetails")) {
        throw std::runtime_error("the page's script failed: " + result["exceptionDetails"].dump());
    }
    const nlohmann::json& value = result["result"];
    // A result such as undefined carries no value and comes back as a null json.
    return value.contains("value") ? value["value"] : nlohmann::json();
}

bool BrowserPage::WaitFor(const std::string& expression, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The parentheses make the negation cover the whole expression: without them, a || b would
        // become !!a || b. A promise counts as true here, even before it settles.
        const nlohmann::json ready = Evaluate("!!(" + expression + ")");
        if (ready.is_boolean() && ready.get<bool>()) {
            return true;
        }
        // A page whose script failed will not get there: say so now, not at the time-out. The
        // message stays for TakeMessages.
        Collect();
        // Messages left from before this wait count too, until TakeMessages removes them.
        for (const std::string& message : messages_) {
            if (message.starts_with("uncaught exception")) {
                throw std::runtime_error("the page failed while waiting for " + expression + ": " + message);
            }
        }
        // The time is checked after the expression, so even a zero time-out tries it once.
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void BrowserPage::Open(const std::string& url, const std::string& readyExpression,
                       std::chrono::milliseconds timeout) {
    const nlohmann::json navigated = Call("Page.navigate", {{"url", url}});
    // A navigation that fails is answered with errorText in an ordinary result.
    if (navigated.contains("errorText")) {
        throw std::runtime_error("cannot open " + url + ": " + navigated["errorText"].get<std::string>());
    }
    if (!WaitFor(readyExpression, timeout)) {
        throw std::runtime_error(url + " did not become ready: " + readyExpression);
    }
}

void BrowserPage::Key(const nlohmann::json& keyDown, const nlohmann::json& keyUp) {
    Call("Input.dispatchKeyEvent", keyDown);
    Call("Input.dispatchKeyEvent", keyUp);
}

void BrowserPage::Mouse(const std::string& type, double x, double y, const std::string& button) {
    // The buttons held down during the event: the one pressed, or carried by a move (a drag).
    const bool held = type == "mousePressed" || (type == "mouseMoved" && button != "none");
    // A bit mask: left 1, right 2, otherwise 4. A left drag sends 1; a release sends 0, since the
    // button is no longer down.
    const int buttons = held ? (button == "left" ? 1 : button == "right" ? 2 : 4) : 0;
    Call("Input.dispatchMouseEvent",
         {{"type", type}, {"x", x}, {"y", y}, {"button", button}, {"buttons", buttons}, {"clickCount", 1}});
}

std::vector<std::string> BrowserPage::TakeMessages() {
    Collect();
    std::vector<std::string> messages;
    messages.swap(messages_);
    return messages;
}

void BrowserPage::Collect() {
    for (const nlohmann::json& event : browser_.TakeEvents(session_)) {
        const std::string method = event.value("method", "");
        const nlohmann::json& params = event["params"];
        if (method == "Runtime.consoleAPICalled") {
            const std::string type = params["type"];
            if (type == "error" || type == "warning" || type == "assert") {
                std::string text;
                for (const nlohmann::json& arg : params["args"]) {
                    // dump keeps the quotes of a string; an object comes without a value, so its
                    // description is used.
                    text += arg.contains("value") ? arg["value"].dump() : arg.value("description", "?");
                    text += ' ';
                }
                messages_.push_back("console " + type + ": " + text);
            }
        } else if (method == "Runtime.exceptionThrown") {
            const nlohmann::json& details = params["exceptionDetails"];
            // WaitFor recognises a failed script by the start of this text, so the two must change
            // together.
            messages_.push_back("uncaught exception: " + (details.contains("exception")
                                                              ? details["exception"].value("description", "")
                                                              : details.value("text", "")));
        } else if (method == "Log.entryAdded") {
            const nlohmann::json& entry = params["entry"];
            const std::string level = entry["level"];
            if (level == "error" || level == "warning") {
                messages_.push_back("browser " + level + ": " + entry.value("text", "") + " " +
                                    entry.value("url", ""));
            }
        }
    }
}

} // namespace window_test
