// What a visitor sees when the site is served badly, and on a phone: a program that cannot
// load says so in a sentence instead of leaving a blank page; a site that cannot be kept
// offline says so in a line and works; a phone gets the numeric keyboard for the classifier
// fields and controls big enough for a finger. Each test has a browser context of its own.
#include "browser_page.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using window_test::BrowserPage;
using window_test::DevToolsPipe;

const std::string kSite = POZMOD_SITE_DIR;
const std::string kFocusInData = "document.activeElement && document.activeElement.id === 'epod'";
const std::string kFailure = "document.querySelector('.failure')";
const std::string kNote = "document.querySelector('.note')";

// A copy of the site served by python3's static server on a port it picks itself, with the
// files named answered by the server's HTML error page (403) instead, and those named untyped
// sent as application/octet-stream, as by a host that knows no type for them.
class BadHost {
public:
    explicit BadHost(const std::vector<std::string>& refused = {},
                     const std::vector<std::string>& missing = {},
                     const std::vector<std::string>& untyped = {})
        : folder_(std::filesystem::temp_directory_path() / ("pozmod-bad-host-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(kSite, folder_, std::filesystem::copy_options::recursive);
        for (const std::string& name : missing) {
            std::filesystem::remove(folder_ / name);
        }
        std::string command = "exec python3 -c '" + std::string(kServer) + "' '" + folder_.string() + "'";
        for (const std::string& name : refused) {
            command += " '/" + name + "'";
        }
        for (const std::string& name : untyped) {
            command += " '=/" + name + "'";
        }
        server_ = popen(command.c_str(), "r");
        // The server names its port and process once it listens.
        if (server_ == nullptr || std::fscanf(server_, "%d %d", &port_, &pid_) != 2) {
            ADD_FAILURE() << "the server did not start";
        }
    }
    ~BadHost() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
        }
        if (server_ != nullptr) {
            pclose(server_);
        }
        std::filesystem::remove_all(folder_);
    }
    BadHost(const BadHost&) = delete;
    BadHost& operator=(const BadHost&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    static constexpr const char* kServer = R"PY(
import functools, http.server, os, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return "application/octet-stream" if "=" + self.path in sys.argv[2:] else super().guess_type(path)
    def do_GET(self):
        if self.path in sys.argv[2:]:
            self.send_error(403)
        else:
            super().do_GET()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
print(server.server_address[1], os.getpid(), flush=True)
server.serve_forever()
)PY";

    std::filesystem::path folder_;
    FILE* server_ = nullptr;
    int port_ = 0;
    int pid_ = -1;
};

class SiteServedBadly : public testing::Test {
protected:
    SiteServedBadly()
        : context_(Browser().Call("Target.createBrowserContext")["browserContextId"]),
          page_(Browser(), context_) {}
    ~SiteServedBadly() override {
        Browser().Call("Target.disposeBrowserContext", {{"browserContextId", context_}});
    }

    static DevToolsPipe& Browser() {
        static DevToolsPipe browser;
        return browser;
    }

    // A page served whole reports nothing: whatever it reported is a failure.
    void ExpectNoMessages() {
        for (const std::string& message : page_.TakeMessages()) {
            ADD_FAILURE() << "the page reported " << message;
        }
    }

    // The sentence that says the program did not load, and that it is all the page shows.
    void ExpectTheFailureSaid() {
        const nlohmann::json shown =
            page_.Evaluate("(() => { const f = " + kFailure +
                           "; return [f ? f.textContent : '', f ? f.checkVisibility() : false,"
                           " f ? f.getAttribute('role') : '',"
                           " !!document.getElementById('epod'), document.body.innerText.trim() === (f ? "
                           "f.textContent : '')]; })()");
        const std::string text = shown[0];
        EXPECT_NE(text.find("Program stranice nije mogao da se ucita"), std::string::npos) << text;
        EXPECT_NE(text.find("kopiju stranice sa diska"), std::string::npos) << text;
        EXPECT_NE(text.find("drugi pregledac"), std::string::npos) << text;
        EXPECT_TRUE(shown[1].get<bool>()) << "the sentence is not seen";
        EXPECT_EQ(shown[2], "alert") << "a screen reader is not told at once";
        EXPECT_FALSE(shown[3].get<bool>()) << "a form without its program";
        EXPECT_TRUE(shown[4].get<bool>()) << "the page shows more than the sentence";
    }

    std::string context_;
    BrowserPage page_;
};

TEST_F(SiteServedBadly, SaysSoWhenTheProgramIsMissing) {
    const BadHost host({}, {"pozmod.wasm"});
    page_.Open(host.Url(), kFailure);
    ExpectTheFailureSaid();
}

TEST_F(SiteServedBadly, SaysSoWhenTheProgramIsAnsweredByAnErrorPage) {
    const BadHost host({"pozmod.wasm"});
    page_.Open(host.Url(), kFailure);
    ExpectTheFailureSaid();
}

// The program still loads from its bytes, without the streaming compile.
TEST_F(SiteServedBadly, WorksWhenTheProgramIsServedUnderAnotherType) {
    const BadHost host({}, {}, {"pozmod.wasm"});
    page_.Open(host.Url(), kFocusInData + " || !!" + kFailure);
    EXPECT_TRUE(page_.Evaluate(kFocusInData).get<bool>()) << "the form did not start";
    EXPECT_FALSE(page_.Evaluate("!!" + kFailure).get<bool>());
}

TEST_F(SiteServedBadly, SaysSoWhenTheCopyOnDiskLacksItsProgram) {
    const BadHost host({}, {"pozmod.wasm.js"}); // its copy of the site, opened from disk
    page_.Open("file://" + (host.Folder() / "index.html").string(), kFailure);
    ExpectTheFailureSaid();
}

TEST_F(SiteServedBadly, SaysSoInABrowserWithoutWebAssembly) {
    const BadHost host;
    page_.Call("Page.addScriptToEvaluateOnNewDocument", {{"source", "delete self.WebAssembly;"}});
    page_.Open(host.Url(), kFailure);
    ExpectTheFailureSaid();
}

// The page works all the same, and a line outside the form says that it is not kept offline.
TEST_F(SiteServedBadly, SaysInALineWhenAFileOfTheSiteIsMissing) {
    const BadHost host({}, {"icon-192.png"});
    page_.Open(host.Url(), kFocusInData);
    ASSERT_TRUE(page_.WaitFor(kNote)) << "no line says the site is not kept offline";
    const nlohmann::json note = page_.Evaluate("(() => { const n = " + kNote +
                                               "; return [n.textContent, n.checkVisibility(),"
                                               " n.closest('.form') === null, n.getAttribute('role')]; })()");
    EXPECT_NE(note[0].get<std::string>().find("ne cuva za rad bez mreze"), std::string::npos) << note[0];
    EXPECT_TRUE(note[1].get<bool>());
    EXPECT_TRUE(note[2].get<bool>()) << "the line stands in the form";
    EXPECT_EQ(note[3], "status") << "a note that the page goes on is no alert";
    EXPECT_TRUE(page_.Evaluate("!!document.getElementById('epod')").get<bool>());
}

TEST_F(SiteServedBadly, SaysInALineWhenStorageIsRefused) {
    const BadHost host;
    page_.Call("Page.addScriptToEvaluateOnNewDocument",
               {{"source", "navigator.serviceWorker.register = () => "
                           "Promise.reject(new DOMException('refused', 'SecurityError'));"}});
    page_.Open(host.Url(), kFocusInData);
    EXPECT_TRUE(page_.WaitFor(kNote)) << "no line says the site is not kept offline";
}

// Served whole, the page says nothing once its worker keeps it.
TEST_F(SiteServedBadly, SaysNothingWhenAllIsWell) {
    const BadHost host;
    page_.Open(host.Url(), kFocusInData);
    ASSERT_TRUE(page_.WaitFor("navigator.serviceWorker.controller !== null")) << "the site is not kept";
    EXPECT_FALSE(page_.Evaluate("!!" + kNote + " || !!" + kFailure).get<bool>());
    ExpectNoMessages();
}

// On a phone-sized page the classifier fields ask for the numeric keyboard and every control a
// finger taps is at least 24 pixels square; at a desktop's size the mode's circles stay as drawn.
TEST_F(SiteServedBadly, FitsAPhonesKeyboardAndFingers) {
    page_.Call("Emulation.setDeviceMetricsOverride",
               {{"width", 360}, {"height", 640}, {"deviceScaleFactor", 2}, {"mobile", true}});
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    const struct {
        const char* id;
        const char* inputMode; // empty: the text keyboard
    } controls[] = {{"epod", ""},       {"ebk", "numeric"},  {"eek", "numeric"},   {"epek", "numeric"},
                    {"Eiz", "numeric"}, {"efun", "numeric"}, {"btnIzracunaj", ""}, {"rg[0]", ""},
                    {"rg[1]", ""},      {"Edit1", ""},       {"epb", ""}};
    for (const auto& c : controls) {
        const nlohmann::json seen = page_.Evaluate(
            std::string("(() => { const e = document.getElementById('") + c.id +
            "'); const r = e.getBoundingClientRect(); return [e.inputMode, r.width, r.height]; })()");
        EXPECT_EQ(seen[0].get<std::string>(), c.inputMode) << c.id;
        EXPECT_GE(seen[1].get<double>(), 24) << c.id;
        EXPECT_GE(seen[2].get<double>(), 24) << c.id;
    }
    page_.Call("Emulation.clearDeviceMetricsOverride");
    page_.Call("Emulation.setDeviceMetricsOverride",
               {{"width", 1280}, {"height", 800}, {"deviceScaleFactor", 1}, {"mobile", false}});
    ASSERT_TRUE(page_.WaitFor("document.querySelector('.frame.fixed') !== null"));
    EXPECT_EQ(page_.Evaluate("document.getElementById('rg[1]').getBoundingClientRect().width").get<double>(),
              13);
}

// The focus ring shows in every colour scheme: the button with the focus looks otherwise than
// without it, in light and dark colours and in forced colours.
TEST_F(SiteServedBadly, ShowsTheFocusInLightDarkAndForcedColours) {
    const auto tab = [&](int modifiers) {
        page_.Key({{"type", "rawKeyDown"}, {"key", "Tab"}, {"code", "Tab"}, {"modifiers", modifiers}},
                  {{"type", "keyUp"}, {"key", "Tab"}, {"code", "Tab"}, {"modifiers", modifiers}});
    };
    const auto picture = [&] {
        const nlohmann::json r = page_.Evaluate(
            "(() => { const r = document.getElementById('btnIzracunaj').getBoundingClientRect();"
            " return [r.x - 4, r.y - 4, r.width + 8, r.height + 8]; })()");
        return page_
            .Call("Page.captureScreenshot",
                  {{"format", "png"},
                   {"clip",
                    {{"x", r[0]}, {"y", r[1]}, {"width", r[2]}, {"height", r[3]}, {"scale", 1}}}})["data"]
            .get<std::string>();
    };
    Browser().Call("Target.activateTarget", {{"targetId", page_.TargetId()}});
    const nlohmann::json schemes[] = {
        {{"name", "prefers-color-scheme"}, {"value", "light"}},
        {{"name", "prefers-color-scheme"}, {"value", "dark"}},
        {{"name", "forced-colors"}, {"value", "active"}},
    };
    for (const nlohmann::json& scheme : schemes) {
        SCOPED_TRACE(scheme.dump());
        page_.Call("Emulation.setEmulatedMedia", {{"features", {scheme}}});
        page_.Open("file://" + kSite + "/index.html", kFocusInData);
        const std::string without = picture();
        tab(0);
        ASSERT_TRUE(page_.WaitFor("document.activeElement.id === 'btnIzracunaj'"));
        EXPECT_NE(picture(), without) << "the focused button looks as without the focus";
    }
    ExpectNoMessages();
}

} // namespace
