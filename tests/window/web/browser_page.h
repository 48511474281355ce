// One page (a tab) of the browser, attached to through the DevTools pipe: navigation, script
// evaluation to read the page back, and trusted input (Input.dispatchKeyEvent and
// Input.dispatchMouseEvent, which the page cannot tell from a user's).
#pragma once

#include "devtools_pipe.h"

#include <chrono>
#include <string>
#include <vector>

namespace window_test {

class BrowserPage {
public:
    // A new tab; in the browser context given (a profile of its own within the browser: its
    // own storage, caches, service workers and permissions), or in the browser's own.
    explicit BrowserPage(DevToolsPipe& browser, const std::string& browserContextId = {});

    nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object());
    // The value of a script expression (a promise is awaited); a script that throws is an
    // error (std::runtime_error).
    nlohmann::json Evaluate(const std::string& expression);
    // Loads url and waits until expression is true; throws std::runtime_error when it is not
    // within the time-out.
    void Open(const std::string& url, const std::string& readyExpression,
              std::chrono::milliseconds timeout = kPatience);
    // Whether expression became true within the time-out. The default is a safety net far
    // above any real wait, so that a slow machine never turns a wait red. An uncaught exception
    // in the page meanwhile ends the wait at once (std::runtime_error).
    bool WaitFor(const std::string& expression, std::chrono::milliseconds timeout = kPatience);
    static constexpr std::chrono::seconds kPatience{30};

    void Key(const nlohmann::json& keyDown, const nlohmann::json& keyUp);
    void Mouse(const std::string& type, double x, double y, const std::string& button);

    // This page and the browser's messages: console errors and warnings, uncaught exceptions,
    // failed loads, whatever the page's Content-Security-Policy refused. Each is handed out once.
    std::vector<std::string> TakeMessages();

    DevToolsPipe& Browser() const { return browser_; }
    const std::string& TargetId() const { return targetId_; }

private:
    void Collect(); // the messages among the events that arrived, into messages_

    DevToolsPipe& browser_;
    std::string targetId_;
    std::string session_;
    std::vector<std::string> messages_;
};

} // namespace window_test
