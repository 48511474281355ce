// A headless Chromium driven through its DevTools protocol over --remote-debugging-pipe: JSON
// messages, each ended by a NUL byte, written to the browser's descriptor 3 and read from its
// descriptor 4. No socket, no port.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace window_test {

class DevToolsPipe {
public:
    // Starts the browser with these extra switches; throws std::runtime_error when it cannot.
    explicit DevToolsPipe(const std::vector<std::string>& switches = {});
    ~DevToolsPipe(); // closes the browser and removes its profile
    DevToolsPipe(const DevToolsPipe&) = delete;
    DevToolsPipe& operator=(const DevToolsPipe&) = delete;

    // Sends a command (to a page's session when sessionId is not empty) and returns its result;
    // an error answer throws std::runtime_error with the browser's message, and so does no
    // answer within half a minute (a promise that never settles, a browser that hangs), so that the
    // test fails and the next one goes on. The limit is a safety net, far above any real wait.
    nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                        const std::string& sessionId = {});
    // The events of one session (one page) that arrived since the last call, oldest first; they
    // are handed out once. Another page's events wait for that page: a page closed a moment ago
    // may still report something, and it is not the next page's.
    std::vector<nlohmann::json> TakeEvents(const std::string& sessionId);

private:
    static constexpr std::chrono::seconds kPatience{30};

    nlohmann::json Read(const std::string& method, std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::string profile_;
    std::string buffer_;
    int nextId_ = 0;
    std::vector<nlohmann::json> events_;
};

// The browser program: POZMOD_CHROMIUM if set, else Debian's chromium.
std::string ChromiumProgram();

} // namespace window_test
