#!/usr/bin/env python3
"""Where a first visit's start-up goes, printed, not tested: each page (the calculator, the floor)
loaded after a blank page and an idle moment, as on a first visit, alternating, under Chromium's
tracing; the medians of the time from the program's instantiation to the focus in the data field,
and of what the main thread spends in it on the style, the layout and the program's functions
compiled as each first runs. What is left is the program itself running, with the DOM calls it
makes. The traces slow the page, so its figures are for comparing the parts, not the ratio.

Usage: trace_start_up.py SITE_AND_FLOOR_DIR [--rounds N]"""
import argparse, base64, http.server, json, os, socketserver, statistics, sys, threading, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from chromium_pipe import Browser

options = argparse.ArgumentParser(description="Where a first visit's start-up goes.")
options.add_argument("folder", help="the site with the floor pages beside it")
options.add_argument("--rounds", type=int, default=15, help="rounds, each page once (default 15)")
arguments = options.parse_args()
folder = arguments.folder


class Quiet(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)

    def log_message(self, *args):
        pass


class TracingBrowser(Browser):
    def wait_for(self, method):
        """The parameters of the next event of that method; the events before it are dropped."""
        while True:
            while b"\0" not in self.buffer:
                self.buffer += os.read(self.from_r, 1 << 20)
            end = self.buffer.index(b"\0")
            message = json.loads(self.buffer[:end])
            self.buffer = self.buffer[end + 1:]
            if message.get("method") == method:
                return message["params"]


server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Quiet)
threading.Thread(target=server.serve_forever, daemon=True).start()
base = "http://127.0.0.1:%d/" % server.server_address[1]
browser = TracingBrowser(["--disable-extensions"])
target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
page = lambda method, params=None: browser.call(method, params, session)
page("Page.enable")
page("Runtime.enable")
page("Network.enable")
page("Network.setCacheDisabled", {"cacheDisabled": True})
page("Network.setBypassServiceWorker", {"bypass": True})
# The focus as a mark in the trace, on the page's main thread.
page("Page.addScriptToEvaluateOnNewDocument", {"source": """
  document.addEventListener('focusin', (e) => {
    if (e.target.id === 'epod' && !window.__focused) { window.__focused = 1; performance.mark('pozmod-focused'); }
  }, true);"""})


def evaluate(expression):
    result = page("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
    return result["result"].get("value")


def trace(url):
    """The trace's events from a first visit to url, until the focus."""
    page("Page.navigate", {"url": "about:blank"})
    while evaluate("document.URL") != "about:blank":
        time.sleep(0.005)
    evaluate("new Promise((r) => requestIdleCallback(() => r(1), {timeout: 2000}))")
    browser.call("Tracing.start", {"traceConfig": {"includedCategories": ["devtools.timeline", "v8.wasm",
                                                                          "blink.user_timing"]},
                                   "transferMode": "ReturnAsStream"})
    page("Page.navigate", {"url": url})
    deadline = time.time() + 20
    while not evaluate("window.__focused || 0"):
        if time.time() > deadline:
            raise RuntimeError("no focus in the data field at " + url)
        time.sleep(0.005)
    browser.call("Tracing.end")
    stream = browser.wait_for("Tracing.tracingComplete")["stream"]
    data = b""
    while True:
        chunk = browser.call("IO.read", {"handle": stream, "size": 1 << 20})
        data += base64.b64decode(chunk["data"]) if chunk.get("base64Encoded") else chunk["data"].encode()
        if chunk.get("eof"):
            break
    browser.call("IO.close", {"handle": stream})
    events = json.loads(data)
    return events["traceEvents"] if isinstance(events, dict) else events


def parts(events):
    """Milliseconds from the instantiation to the focus, and the main thread's parts of them."""
    focus = next(e for e in events if e.get("name") == "pozmod-focused")
    main = [e for e in events if (e["pid"], e["tid"]) == (focus["pid"], focus["tid"]) and e.get("ph") == "X"
            and e["ts"] < focus["ts"]]
    start = max(e["ts"] for e in main if e["name"] == "wasm.AsyncInstantiate")
    after = [e for e in main if e["ts"] >= start]
    spent = lambda name: sum(e.get("dur", 0) for e in after if e["name"] == name) / 1000
    compiled = [e for e in after if e["name"] == "wasm.CompileLazy"]
    return {"total": (focus["ts"] - start) / 1000, "style": spent("UpdateLayoutTree"), "layout": spent("Layout"),
            "compile": spent("wasm.CompileLazy"), "functions": len(compiled)}


found = {"calculator": [], "floor": []}
for _ in range(arguments.rounds):
    for name, url in (("calculator", "index.html"), ("floor", "floor.html")):
        found[name].append(parts(trace(base + url)))
print("A first visit, from the program's instantiation to the focus in the data field, traced "
      "(%d rounds, alternating, medians):" % arguments.rounds)
for name, rounds in found.items():
    median = lambda key: statistics.median(r[key] for r in rounds)
    rest = statistics.median(r["total"] - r["style"] - r["layout"] - r["compile"] for r in rounds)
    print("  %-10s %5.2f ms: style %4.2f, layout %4.2f, %3.0f functions compiled on their first call %4.2f, "
          "the rest (the program running) %4.2f" % (name, median("total"), median("style"), median("layout"),
                                                     median("functions"), median("compile"), rest))
browser.close()
server.shutdown()
