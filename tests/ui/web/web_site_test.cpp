// What only the page does: it becomes active with the browser's focus, shows an error in a
// modal dialog and goes on, works offline after the first visit through its service worker
// and is installable, opens from a copy on disk, and fits a phone's screen. Each test has a
// browser context of its own (a new profile: no service worker, no cache) and fails on any
// console error or warning.
#include "browser_page.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using window_test::BrowserPage;
using window_test::DevToolsPipe;

const std::string kSite = POZMOD_SITE_DIR;
const std::string kFocusInData = "document.activeElement && document.activeElement.id === 'epod'";

// python3's own static server, the one the README names, on a local port, telling browsers
// they may keep each file for ten minutes, as static hosts commonly do. A file's validator is a
// hash of its content, so that a file rewritten within the second it was last served is new to
// the browser: python's own Last-Modified is to the whole second, and a conditional request
// would be answered "not modified". Stopped, it can be started again on the same port, so that
// the site's address stays the same.
class StaticServer {
public:
    explicit StaticServer(const std::string& folder) : folder_(folder) { Start(); }
    ~StaticServer() { Stop(); }
    StaticServer(const StaticServer&) = delete;
    StaticServer& operator=(const StaticServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The port listens before the server runs: the browser's first request waits in its queue
    // until python takes it, however slowly python starts.
    void Start() {
        static const char* const kServer = R"PY(
import functools, hashlib, http.server, io, os, socket, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        with open(path, "rb") as f:
            data = f.read()
        tag = '"%s"' % hashlib.sha256(data).hexdigest()
        if tag in self.headers.get("If-None-Match", ""):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", tag)
        self.end_headers()
        return io.BytesIO(data)
    def end_headers(self):
        self.send_header("Cache-Control", "max-age=600")
        super().end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[2]),
                                         bind_and_activate=False)
server.socket.close()
server.socket = socket.socket(fileno=int(sys.argv[1]))
server.serve_forever()
)PY";
        listening_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listening_, 0);
        const int on = 1;
        setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port_)); // 0 the first time: any free one
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(listening_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << "port " << port_;
        ASSERT_EQ(listen(listening_, 64), 0);
        socklen_t length = sizeof a;
        getsockname(listening_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        pid_ = fork();
        if (pid_ == 0) {
            fcntl(listening_, F_SETFD, 0); // python's, across exec
            const std::string fd = std::to_string(listening_);
            execlp("python3", "python3", "-c", kServer, fd.c_str(), folder_.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    // Closed, the port refuses connections, as a host that is gone does.
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        if (listening_ >= 0) {
            close(listening_);
            listening_ = -1;
        }
    }

private:
    std::string folder_;
    int port_ = 0;
    int listening_ = -1;
    pid_t pid_ = -1;
};

// A folder of its own under the temporary one, removed with everything in it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A new build of the site in folder, as the build makes it: after the files changed, the
// service worker is written anew for them.
void Rebuilt(const std::filesystem::path& folder) {
    const std::string command = "python3 '" POZMOD_SITE_SOURCE "/assemble.py' worker '" POZMOD_SITE_SOURCE
                                "' '" +
                                folder.string() + "' " POZMOD_VERSION;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class Site : public testing::Test {
protected:
    Site()
        : context_(Browser().Call("Target.createBrowserContext")["browserContextId"]),
          page_(Browser(), context_) {
        Browser().Call("Target.activateTarget", {{"targetId", page_.TargetId()}});
    }
    ~Site() override {
        ExpectNoMessages(tolerated_);
        Browser().Call("Target.disposeBrowserContext", {{"browserContextId", context_}});
    }

    // One browser for every test, each test in a browser context of its own: a new profile (no
    // service worker, no cache, no storage) without a new browser.
    static DevToolsPipe& Browser() {
        static DevToolsPipe browser;
        return browser;
    }

    // The host is gone. The browser's own look for a newer worker may then fail, and it says so
    // when it does, at once or a moment later: no fault of the page's.
    void GoOffline(StaticServer& server) {
        server.Stop();
        tolerated_ = "browser error: An unknown error occurred when fetching the script.";
    }

    // Each message the page reported so far is a failure, but one that starts with `expected`.
    void ExpectNoMessages(std::string_view expected = {}) {
        for (const std::string& message : page_.TakeMessages()) {
            if (expected.empty() || !message.starts_with(expected)) {
                ADD_FAILURE() << "the page reported " << message;
            }
        }
    }

    void Key(const std::string& key, const std::string& text = "") {
        nlohmann::json down = {{"type", text.empty() ? "rawKeyDown" : "keyDown"}, {"key", key}};
        if (!text.empty()) {
            down["text"] = text;
        }
        if (key == "Enter") {
            down["windowsVirtualKeyCode"] = 13;
            down["code"] = "Enter";
        }
        page_.Key(down, {{"type", "keyUp"}, {"key", key}});
    }
    void Type(const std::string& text) {
        for (const char c : text) {
            Key(std::string(1, c), std::string(1, c));
        }
    }
    void Click(const std::string& id) {
        const nlohmann::json c = page_.Evaluate(
            "(() => { const r = document.getElementById('" + id +
            "').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()");
        page_.Mouse("mousePressed", c[0], c[1], "left");
        page_.Mouse("mouseReleased", c[0], c[1], "left");
    }
    nlohmann::json Box(const std::string& id) {
        return page_.Evaluate("(() => { const r = document.getElementById('" + id +
                              "').getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right, "
                              "bottom: r.bottom, width: r.width, height: r.height}; })()");
    }
    std::string Value(const std::string& id) {
        return page_.Evaluate("document.getElementById('" + id + "').value");
    }
    // The typical road: an entry, Enter, Enter, the result.
    void ComputesTheTypicalEntry() {
        Type("ab-12 c");
        Key("Enter", "\r");
        Key("Enter", "\r");
        EXPECT_EQ(Value("epb"), "11AB12C");
        EXPECT_EQ(Value("epod"), "AB12C");
    }

    std::string context_;
    BrowserPage page_;
    std::string tolerated_; // a message that is no failure
};

TEST_F(Site, BecomesActiveWithTheBrowsersFocusAndNotBefore) {
    // Opened in a tab behind another one: the form waits for the page to be active.
    const std::string front = Browser().Call(
        "Target.createTarget", {{"url", "about:blank"}, {"browserContextId", context_}})["targetId"];
    Browser().Call("Target.activateTarget", {{"targetId", front}});
    page_.Open("file://" + kSite + "/index.html", "document.querySelector('.form') && !document.hasFocus()");
    EXPECT_FALSE(page_.Evaluate(kFocusInData).get<bool>());
    EXPECT_FALSE(page_.Evaluate("document.getElementById('ebk').disabled").get<bool>()) << "activated early";
    Browser().Call("Target.activateTarget", {{"targetId", page_.TargetId()}});
    EXPECT_TRUE(page_.WaitFor(kFocusInData + " && document.getElementById('ebk').disabled"));
    ComputesTheTypicalEntry();
}

TEST_F(Site, ShowsAFailedHandlerInAModalDialogAndGoesOn) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    // Something outside the program (a user's style sheet, an extension) hides the first
    // classifier field, so that choosing the classifier mode cannot give it the focus.
    page_.Evaluate("document.getElementById('ebk').hidden = true");
    Click("rg[1]");
    ASSERT_TRUE(page_.Evaluate("!!document.querySelector('dialog[open]')").get<bool>()) << "no dialog";
    EXPECT_TRUE(page_.Evaluate("document.querySelector('dialog[open]').matches(':modal')").get<bool>());
    // What a screen reader announces: the heading as the dialog's name, the message as its
    // description.
    const nlohmann::json node =
        page_.Call("Runtime.evaluate", {{"expression", "document.querySelector('dialog[open]')"}});
    const nlohmann::json tree =
        page_.Call("Accessibility.getPartialAXTree",
                   {{"objectId", node["result"]["objectId"]}, {"fetchRelatives", false}});
    ASSERT_FALSE(tree["nodes"].empty());
    const nlohmann::json& dialog = tree["nodes"][0];
    const auto property = [&](const char* key) {
        return dialog.contains(key) ? dialog[key].value("value", std::string()) : std::string();
    };
    EXPECT_EQ(property("role"), "dialog");
    // The application's title, as the desktop's error box has it.
    EXPECT_EQ(property("name"), "pozmod");
    EXPECT_EQ(property("description"),
              "Cannot give the focus to ebk: it or a control containing it is disabled or hidden");
    Key("Enter", "\r"); // the dialog's OK
    EXPECT_TRUE(page_.WaitFor("!document.querySelector('dialog')")) << "the closed dialog stays";
    EXPECT_EQ(page_.Evaluate("document.activeElement.id"), "rg[1]") << "the focus is not back where it was";
    Click("rg[0]");
    EXPECT_TRUE(page_.WaitFor(kFocusInData));
    ComputesTheTypicalEntry();
}

TEST_F(Site, WorksOfflineAfterTheFirstVisitAndIsInstallable) {
    StaticServer server(kSite);
    page_.Open(server.Url(), kFocusInData);
    // The worker takes the page over once it has kept the files.
    ASSERT_TRUE(page_.WaitFor("navigator.serviceWorker.controller"))
        << "no service worker took the page over";
    {
        // Installable in the browser's own profile; a context of its own counts as a private window.
        BrowserPage own(Browser());
        own.Open(server.Url(), kFocusInData);
        const nlohmann::json installability = own.Call("Page.getInstallabilityErrors");
        EXPECT_TRUE(installability["installabilityErrors"].empty()) << installability.dump();
        Browser().Call("Target.closeTarget", {{"targetId", own.TargetId()}});
    }
    ExpectNoMessages();
    GoOffline(server);
    page_.Open(server.Url(), kFocusInData + " && !!navigator.serviceWorker.controller");
    ComputesTheTypicalEntry();
    // The classifier road too, with the server gone.
    Click("rg[1]");
    for (const char* code : {"1", "4231", "1", "1", "1"}) {
        Type(code);
        Key("Enter", "\r");
    }
    Key("Enter", "\r");
    EXPECT_EQ(Value("epb"), "69000014231000101001");
    // And by an address with a query, as a link or a bookmark may carry one.
    page_.Open(server.Url() + "?from=a-link", kFocusInData);
    ComputesTheTypicalEntry();
}

// Two copies of the site on one host, in folders of their own, each visited once; then a new
// build of each is served. Though the host lets browsers keep files for ten minutes, a
// returning visitor has the new build by the second visit after it is served, whichever file
// changed; and each copy keeps its own files for offline use, whatever the other one does.
TEST_F(Site, ANewBuildReachesAReturningVisitorByTheSecondVisit) {
    const TemporaryFolder host("pozmod-host");
    for (const char* copy : {"one", "two"}) {
        std::filesystem::copy(kSite, host.Path() / copy, std::filesystem::copy_options::recursive);
    }
    StaticServer server(host.Path().string());
    // Set when a new service worker takes the page over after it was opened.
    page_.Call("Page.addScriptToEvaluateOnNewDocument",
               {{"source", "navigator.serviceWorker.addEventListener('controllerchange', () => {"
                           " window.newWorker = true; });"}});
    for (const char* copy : {"one", "two"}) {
        page_.Open(server.Url() + copy + "/", kFocusInData);
        ASSERT_TRUE(page_.WaitFor("navigator.serviceWorker.controller")) << copy << " is not kept offline";
    }
    const struct {
        const char* change;
        const char* copy;
        void (*make)(const std::filesystem::path& site);
        const char* shown; // true on a page of the new build
    } builds[] = {
        {"only index.html changed", "one",
         [](const std::filesystem::path& site) {
             std::string page = ReadFile(site / "index.html");
             const std::string text = "Pozmod needs JavaScript and WebAssembly.";
             page.replace(page.find(text), text.size(), "Pozmod, build 2, needs JavaScript and WebAssembly.");
             WriteFile(site / "index.html", page);
         },
         "document.querySelector('noscript').textContent.includes('build 2')"},
        {"only the program changed", "two",
         [](const std::filesystem::path& site) {
             // A custom section at the end of the module: the same program, other bytes.
             const std::string name = "pozmod-test";
             const std::string content = "build 2";
             std::string section = {'\0', static_cast<char>(1 + name.size() + content.size()),
                                    static_cast<char>(name.size())};
             WriteFile(site / "pozmod.wasm", ReadFile(site / "pozmod.wasm") + section + name + content);
         },
         "fetch('pozmod.wasm').then((r) => r.text()).then((t) => t.endsWith('pozmod-testbuild 2'))"},
    };
    for (const auto& build : builds) {
        SCOPED_TRACE(build.change);
        const std::filesystem::path site = host.Path() / build.copy;
        build.make(site);
        Rebuilt(site);
        const std::string url = server.Url() + build.copy + "/";
        page_.Open(url, kFocusInData);
        EXPECT_TRUE(page_.WaitFor("window.newWorker")) << "no new service worker took over";
        page_.Open(url, kFocusInData);
        EXPECT_TRUE(page_.Evaluate(build.shown).get<bool>()) << "the second visit has the old build";
        ComputesTheTypicalEntry();
    }
    // Later, offline: what the browser's own cache kept has gone stale.
    GoOffline(server);
    page_.Call("Network.clearBrowserCache");
    for (const char* copy : {"one", "two"}) {
        SCOPED_TRACE(std::string("offline: ") + copy);
        page_.Open(server.Url() + copy + "/", kFocusInData);
        ComputesTheTypicalEntry();
    }
}

// The page's policy allows what the page uses and nothing more: every kind of resource is
// refused but those the page names, and those only from its own origin or by their hashes, and
// neither eval nor script injected into the page runs. (Whatever the policy refuses of the
// page's own doing fails every test, as an error the page reports.)
TEST_F(Site, ItsPolicyAllowsNoMoreThanThePageUses) {
    StaticServer server(kSite);
    page_.Open(server.Url(), kFocusInData);
    const nlohmann::json directives = page_.Evaluate(
        "Object.fromEntries(document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content"
        ".split(';').map((d) => d.trim().split(/\\s+/)).filter((d) => d[0]).map((d) => [d[0], d.slice(1)]))");
    for (const char* shut : {"default-src", "base-uri", "form-action"}) {
        EXPECT_EQ(directives.value(shut, nlohmann::json()), nlohmann::json({"'none'"})) << shut;
    }
    for (const auto& [directive, sources] : directives.items()) {
        for (const std::string source : sources) {
            const bool narrow = source == "'none'" || source == "'self'" || source == "'wasm-unsafe-eval'" ||
                                source.starts_with("'sha256-");
            EXPECT_TRUE(narrow) << directive << " allows " << source;
        }
    }

    // What the browser makes of it. The same server by another name is another origin.
    std::string other = server.Url();
    other.replace(other.find("127.0.0.1"), 9, "localhost");
    page_.Evaluate("window.refusals = []; addEventListener('securitypolicyviolation', "
                   "(e) => refusals.push(e.effectiveDirective))");
    const struct {
        const char* attempt;
        std::string script; // what it came to
        const char* outcome;
        const char* directive; // that refused it
    } attempts[] = {
        // In a task of the page's own: the browser lets the test's own script evaluate strings.
        {"eval",
         "new Promise((done) => setTimeout(() => { try { eval('1'); done('ran'); } catch (e) { done(e.name); "
         "} }))",
         "EvalError", "script-src"},
        {"a script injected into the page",
         "(() => { const s = document.createElement('script'); s.textContent = 'window.injected = true';"
         " document.head.append(s); return window.injected ? 'ran' : 'not run'; })()",
         "not run", "script-src-elem"},
        {"a request to another origin",
         "fetch('" + other + "manifest.webmanifest').then(() => 'answered', (e) => e.name)", "TypeError",
         "connect-src"},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.attempt);
        const nlohmann::json outcome = page_.Evaluate(a.script);
        EXPECT_EQ(outcome, a.outcome);
        // A refusal is reported, though perhaps a moment after the attempt failed.
        EXPECT_TRUE(outcome != a.outcome ||
                    page_.WaitFor("refusals.includes('" + std::string(a.directive) + "')"))
            << "not refused by " << a.directive;
    }
    // Each refusal is reported by the page's listener and by the browser: expected here.
    for (const std::string& message : page_.TakeMessages()) {
        EXPECT_TRUE(message.find("Content-Security-Policy refused") != std::string::npos ||
                    message.find("Content Security Policy") != std::string::npos)
            << message;
    }
}

// A browser that refuses to keep the site (storage blocked, a private window) shows the page
// all the same, and says nothing about it.
TEST_F(Site, WorksQuietlyWhereTheBrowserRefusesToKeepItOffline) {
    StaticServer server(kSite);
    page_.Call("Page.addScriptToEvaluateOnNewDocument",
               {{"source", "navigator.serviceWorker.register = () => "
                           "Promise.reject(new DOMException('refused', 'SecurityError'));"}});
    page_.Open(server.Url(), kFocusInData + " && document.readyState === 'complete'");
    ComputesTheTypicalEntry();
}

TEST_F(Site, OpensFromACopyOnDisk) {
    const TemporaryFolder copy("pozmod-site");
    std::filesystem::copy(kSite, copy.Path(), std::filesystem::copy_options::recursive);
    page_.Open("file://" + (copy.Path() / "index.html").string(), kFocusInData);
    ComputesTheTypicalEntry();
}

TEST_F(Site, FitsANarrowScreenWithoutScrollingSideways) {
    page_.Call("Emulation.setDeviceMetricsOverride",
               {{"width", 360}, {"height", 640}, {"deviceScaleFactor", 2}, {"mobile", true}});
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    const nlohmann::json fit = page_.Evaluate(
        "(() => { const e = document.getElementById('epod'), b = document.getElementById('btnIzracunaj');"
        " return [document.documentElement.scrollWidth, innerWidth, b.getBoundingClientRect().right,"
        " e.getBoundingClientRect().height, parseFloat(getComputedStyle(e).fontSize)]; })()");
    EXPECT_LE(fit[0].get<double>(), fit[1].get<double>());
    EXPECT_LE(fit[2].get<double>(), fit[1].get<double>());
    // Fit for a finger and read without zooming: not the desktop's form drawn small.
    EXPECT_GE(fit[3].get<double>(), 40);
    EXPECT_GE(fit[4].get<double>(), 16);
    // The rows as on the desktop, one under another: the mode, the data field, the five
    // classifier fields side by side, the model beside the result, the button.
    const std::vector<std::vector<std::string>> rows = {
        {"rg"}, {"epod"}, {"ebk", "eek", "epek", "Eiz", "efun"}, {"Edit1", "epb"}, {"btnIzracunaj"}};
    double above = -1;
    for (const std::vector<std::string>& row : rows) {
        double left = -1;
        const double top = Box(row.front())["top"];
        EXPECT_GT(top, above) << row.front();
        for (const std::string& id : row) {
            const nlohmann::json box = Box(id);
            EXPECT_EQ(box["top"].get<double>(), top) << id;
            EXPECT_GT(box["left"].get<double>(), left) << id;
            left = box["right"];
            above = std::max(above, box["bottom"].get<double>());
        }
    }
    // A control hidden is gone, whatever the layout makes of it.
    EXPECT_FALSE(page_
                     .Evaluate("(() => { const g = document.getElementById('rg'); g.hidden = true;"
                               " const seen = g.checkVisibility(); g.hidden = false; return seen; })()")
                     .get<bool>());
    // Used by touch: the entry typed, the button tapped.
    Type("12345");
    page_.Call("Emulation.setTouchEmulationEnabled", {{"enabled", true}});
    const nlohmann::json c =
        page_.Evaluate("(() => { const r = document.getElementById('btnIzracunaj').getBoundingClientRect(); "
                       "return [r.x + r.width / 2, r.y + r.height / 2]; })()");
    page_.Call("Input.dispatchTouchEvent",
               {{"type", "touchStart"}, {"touchPoints", {{{"x", c[0]}, {"y", c[1]}}}}});
    page_.Call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", nlohmann::json::array()}});
    EXPECT_TRUE(page_.WaitFor("document.getElementById('epb').value !== ''"));
    EXPECT_EQ(Value("epb"), "2012345");
}

// The form stands at its described size from the narrowest screen that holds it without
// scrolling sideways: the form's 569 pixels, its border and the page's margins, 587 in all.
// One pixel narrower, it takes the narrow layout, which fits.
TEST_F(Site, TakesTheDescribedLayoutFromTheWidthThatHoldsIt) {
    const struct {
        int width;
        bool described;
    } screens[] = {{586, false}, {587, true}, {800, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        page_.Call("Emulation.setDeviceMetricsOverride",
                   {{"width", screen.width}, {"height", 800}, {"deviceScaleFactor", 1}, {"mobile", false}});
        page_.Open("file://" + kSite + "/index.html", kFocusInData);
        const nlohmann::json seen = page_.Evaluate(
            "(() => { const form = document.querySelector('.form'), f = form.getBoundingClientRect();"
            " const e = document.getElementById('epod').getBoundingClientRect();"
            " return [document.documentElement.scrollWidth, innerWidth,"
            " e.left - f.left - form.clientLeft, e.top - f.top - form.clientTop]; })()");
        EXPECT_LE(seen[0].get<double>(), seen[1].get<double>()) << "scrolls sideways";
        const bool atItsPlace = seen[2].get<double>() == 24 && seen[3].get<double>() == 72;
        EXPECT_EQ(atItsPlace, screen.described) << "the data field at " << seen[2] << ", " << seen[3];
    }
}

// The form takes a press on its own ground, as a window does (the focus stays in its field); the
// page's heading above it belongs to the page, and a press there is the browser's.
TEST_F(Site, APressOnTheHeadingIsTheBrowsersAndOneOnTheFormTheForms) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    const auto prevented = [&](const std::string& selector) {
        return page_.Evaluate(
            "(() => { const e = new MouseEvent('mousedown', {bubbles: true, cancelable: true});"
            " document.querySelector('" +
            selector + "').dispatchEvent(e); return e.defaultPrevented; })()");
    };
    EXPECT_EQ(prevented("h1"), false);
    EXPECT_EQ(prevented(".form"), true);
}

// What the page shows of the described window beyond the table's places and texts: the caption
// as the page's heading and the tab's title; the form in the button face's colour; the fonts'
// heights; labels and static texts sized to their text (a static text 4 pixels wider and
// taller); the mode's items one above the other. And its elements in the order a person reads
// them, each field named by the texts above it, not by a copy of them.
TEST_F(Site, ShowsTheWindowAsDescribed) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    const std::string caption = "Izracunavanje kontrolnog broja za poziv na broj po modulu 97";
    EXPECT_EQ(page_.Evaluate("document.querySelector('h1').textContent"), caption);
    EXPECT_EQ(page_.Evaluate("document.title"), caption);
    EXPECT_EQ(page_.Evaluate(
                  "(() => { const probe = document.createElement('div');"
                  " probe.style.background = 'ButtonFace'; document.body.append(probe);"
                  " const face = getComputedStyle(probe).backgroundColor; probe.remove();"
                  " return getComputedStyle(document.querySelector('.form')).backgroundColor === face; })()"),
              true);

    const struct {
        const char* id;
        double fontSize;
        double height;     // of a text sized to itself; 0 for a control of the described size
        double besideText; // its width less its text's
    } fonts[] = {
        {"Label1", 13, 16, 0},       {"Label2", 16, 20, 0},      {"StaticText1", 13, 20, 4},
        {"StaticText10", 13, 20, 4}, {"epod", 13, 0, 0},         {"Edit1", 13, 0, 0},
        {"epb", 13, 0, 0},           {"btnIzracunaj", 16, 0, 0}, {"rg", 13, 0, 0},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.id);
        const nlohmann::json seen = page_.Evaluate(
            "(() => { const e = document.getElementById('" + std::string(f.id) +
            "'); const text = document.createRange(); text.selectNodeContents(e);"
            " return [parseFloat(getComputedStyle(e).fontSize), e.getBoundingClientRect().height,"
            " e.getBoundingClientRect().width - text.getBoundingClientRect().width]; })()");
        EXPECT_EQ(seen[0].get<double>(), f.fontSize);
        if (f.height != 0) {
            EXPECT_EQ(seen[1].get<double>(), f.height);
            EXPECT_NEAR(seen[2].get<double>(), f.besideText, 0.01);
        }
    }
    const nlohmann::json items = page_.Evaluate(
        "['rg[0]', 'rg[1]'].map((id) => document.getElementById(id).parentElement.getBoundingClientRect())"
        ".map((r) => [r.left, r.top, r.bottom])");
    EXPECT_EQ(items[1][0].get<double>(), items[0][0].get<double>());
    EXPECT_GE(items[1][1].get<double>(), items[0][2].get<double>());

    const std::vector<std::string> order = {
        "rg",           "rg[0]", "rg[1]",       "Label1",      "epod", "StaticText1",
        "StaticText2",  "ebk",   "StaticText3", "StaticText4", "eek",  "StaticText5",
        "StaticText6",  "epek",  "StaticText7", "StaticText8", "Eiz",  "StaticText9",
        "StaticText10", "efun",  "Edit1",       "Label2",      "epb",  "btnIzracunaj"};
    EXPECT_EQ(page_.Evaluate("[...document.querySelectorAll('.form [id]')].map((e) => e.id)"
                             ".filter((id) => !id.includes('.'))"),
              nlohmann::json(order));
    // The model has no caption to read: its name is the description's.
    EXPECT_EQ(page_.Evaluate("[...document.querySelectorAll('.form [aria-label]')].map((e) => e.id)"),
              nlohmann::json({"Edit1"}));
}

// A text the program writes stands whole in a field, whatever the field's limit; the limit
// binds what the user types. On a form of the tests' own: the calculator writes no text longer
// than a field's limit.
TEST_F(Site, ATextTheProgramWritesIsKeptWholeWhateverTheLimit) {
    page_.Open("file://" + kSite + "-probe/index.html",
               "document.activeElement && document.activeElement.id === 'limited'");
    Type("123");
    ASSERT_EQ(Value("limited"), "12") << "the user's limit";
    Click("write");
    EXPECT_EQ(Value("limited"), "12345");
    // The user may shorten it but not add to it, until it is within the limit again.
    Click("limited");
    page_.Evaluate("document.getElementById('limited').setSelectionRange(5, 5)");
    page_.Key(
        {{"type", "rawKeyDown"}, {"key", "Backspace"}, {"code", "Backspace"}, {"windowsVirtualKeyCode", 8}},
        {{"type", "keyUp"}, {"key", "Backspace"}, {"code", "Backspace"}, {"windowsVirtualKeyCode", 8}});
    Type("6");
    EXPECT_EQ(Value("limited"), "1234");
    page_.Evaluate("document.getElementById('limited').select()");
    Type("789");
    EXPECT_EQ(Value("limited"), "78");
}

// A click into a field puts the caret where it points and selects nothing; Tab and Enter, which
// reach a field from another control, select its whole text.
TEST_F(Site, AClickIntoAFieldSelectsNothing) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    Type("ab-12 c");
    Key("Enter", "\r");
    ASSERT_EQ(page_.Evaluate("document.activeElement.id"), "btnIzracunaj");
    Click("epod");
    EXPECT_EQ(page_.Evaluate("(() => { const e = document.activeElement;"
                             " return [e.id, e.selectionEnd - e.selectionStart]; })()"),
              nlohmann::json({"epod", 0}));
}

// The browser may move the focus by itself, without a key the page sees: a phone keyboard's
// arrows between fields, a screen reader. The field left is normalised all the same, as on any
// move of the focus to another control.
TEST_F(Site, AFocusMovedByTheBrowserItselfNormalisesTheFieldLeft) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    Click("rg[1]");
    ASSERT_TRUE(page_.WaitFor("document.activeElement.id === 'ebk'"));
    Type("1");
    page_.Evaluate("document.getElementById('eek').focus()");
    EXPECT_EQ(Value("ebk"), "00001");
    EXPECT_EQ(page_.Evaluate("document.activeElement.id"), "eek");
}

// Nothing is kept between two runs: a reload, or a visit anew, shows the window as it starts,
// and the page has stored nothing in the browser.
TEST_F(Site, KeepsNothingBetweenTwoRuns) {
    const std::string url = "file://" + kSite + "/index.html";
    page_.Open(url, kFocusInData);
    Type("ab-12 c");
    Key("Enter", "\r");
    Key("Enter", "\r");
    Click("rg[1]");
    Type("123");
    ASSERT_EQ(Value("ebk"), "123");
    const std::string fresh =
        kFocusInData +
        " && document.getElementById('rg[0]').checked && !document.getElementById('rg[1]').checked"
        " && ['epod', 'epb', 'ebk'].every((id) => document.getElementById(id).value === '')"
        " && document.getElementById('ebk').disabled";
    const std::string stored =
        "indexedDB.databases().then((d) => [localStorage.length, sessionStorage.length,"
        " document.cookie.length, d.length])";
    for (const char* run : {"reload", "visit"}) {
        SCOPED_TRACE(run);
        if (std::string(run) == "reload") {
            page_.Call("Page.reload");
            EXPECT_TRUE(page_.WaitFor(fresh));
        } else {
            page_.Open("about:blank", "true");
            page_.Open(url, fresh);
        }
        EXPECT_EQ(page_.Evaluate(stored), nlohmann::json({0, 0, 0, 0}));
    }
}

// A character composed through an input method (accents, a phone's keyboard) arrives in the
// field whole, once; the keys of the composition are the method's, not the form's.
TEST_F(Site, TextComposedThroughAnInputMethodReachesTheFieldWhole) {
    page_.Open("file://" + kSite + "/index.html", kFocusInData);
    Type("a");
    page_.Call("Input.imeSetComposition", {{"text", "c"}, {"selectionStart", 1}, {"selectionEnd", 1}});
    page_.Call("Input.imeSetComposition", {{"text", "\u010D"}, {"selectionStart", 1}, {"selectionEnd", 1}});
    page_.Call("Input.insertText", {{"text", "\u010Daj"}});
    EXPECT_EQ(Value("epod"), "a\u010Daj");
    Key("Enter", "\r");
    EXPECT_EQ(page_.Evaluate("document.activeElement.id"), "btnIzracunaj");
    Key("Enter", "\r");
    EXPECT_EQ(Value("epb"), "69AAJ"); // the accented letter dropped, as typed on the desktop
}

// The result and the model fields are read, not typed; whatever the user's colours, their text
// stands out from its background at 4.5:1 or more (WCAG's contrast ratio), as do the fields
// the user types into. And a disabled field looks other than one the user can type into.
TEST_F(Site, FieldsKeepTheirContrastInLightDarkAndForcedColours) {
    const struct {
        const char* name;
        nlohmann::json features;
    } modes[] = {
        {"light", {{{"name", "prefers-color-scheme"}, {"value", "light"}}}},
        {"dark", {{{"name", "prefers-color-scheme"}, {"value", "dark"}}}},
        {"forced colours", {{{"name", "forced-colors"}, {"value", "active"}}}},
        {"forced colours, dark",
         {{{"name", "forced-colors"}, {"value", "active"}},
          {{"name", "prefers-color-scheme"}, {"value", "dark"}}}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        page_.Call("Emulation.setEmulatedMedia", {{"features", mode.features}});
        page_.Open("file://" + kSite + "/index.html", kFocusInData);
        Type("12345");
        Key("Enter", "\r");
        Key("Enter", "\r");
        ASSERT_EQ(Value("epb"), "2012345");
        const auto look = [&](const char* field) {
            return page_
                .Evaluate("(() => { const s = getComputedStyle(document.getElementById('" +
                          std::string(field) +
                          "')); return [s.webkitTextFillColor || s.color, s.backgroundColor, "
                          "s.borderTopColor, s.borderTopStyle].join(' '); })()")
                .get<std::string>();
        };
        for (const char* disabled : {"epb", "ebk"}) {
            EXPECT_NE(look(disabled), look("epod")) << disabled << " looks enabled";
        }
        for (const char* field : {"epb", "Edit1", "epod", "ebk"}) {
            const double ratio = page_.Evaluate(std::string(R"JS((() => {
              const luminance = (colour) => {
                const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
                  v /= 255;
                  return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
                });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
              };
              const style = getComputedStyle(document.getElementById(')JS") +
                                                field + R"JS('));
              const a = luminance(style.webkitTextFillColor || style.color), b = luminance(style.backgroundColor);
              return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
            })())JS");
            EXPECT_GE(ratio, 4.5) << field;
        }
    }
}

} // namespace
