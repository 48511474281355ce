#!/usr/bin/env python3
"""Figures for the web page, printed, not tested: start-up against the floor page, from the
navigation to the focus in the data field (alternating, in one headless Chromium, cache off),
quiet, quiet with a blank page before each page, and beside busy loops, with the first frame
after the focus as a coarse second figure; the site's gzipped size with its largest parts; and
a mebibyte pasted into the data field followed by Enter, Enter, against a page of two plain
fields. With --trace, instead: where a first visit's start goes, each page after a blank page
under Chromium's tracing, as the medians of the time from the program's instantiation to the
focus and of what the main thread spends in it on the style, the layout and the program's
functions compiled as each first runs; what is left is the program running, with the DOM calls
it makes. The traces slow the page: those figures compare the parts, not the pages' times.

Usage: measure.py SITE_AND_FLOOR_DIR [--rounds N] [--busy-loops N] [--start-up-only] [--trace]"""
import argparse, base64, gzip, http.server, json, multiprocessing, os, socketserver, statistics, sys, threading, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from chromium_pipe import Browser

options = argparse.ArgumentParser(description="The web page's benchmarks.")
options.add_argument("folder", help="the site with the floor pages beside it")
options.add_argument("--rounds", type=int, default=25, help="start-up rounds, each page once (default 25)")
options.add_argument("--busy-loops", type=int, default=2,
                     help="busy loops beside the second start-up pass, 0 for none (default 2)")
options.add_argument("--start-up-only", action="store_true", help="leave out the size and the paste")
options.add_argument("--trace", action="store_true", help="only where a first visit's start goes, traced")
arguments = options.parse_args()
folder = arguments.folder
rounds = arguments.rounds


class Quiet(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=folder, **kwargs)

    def log_message(self, *args):
        pass


server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Quiet)
threading.Thread(target=server.serve_forever, daemon=True).start()
base = "http://127.0.0.1:%d/" % server.server_address[1]

browser = Browser(["--disable-extensions"])
target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
page = lambda method, params=None: browser.call(method, params, session)
page("Page.enable")
page("Runtime.enable")
page("Network.enable")
page("Network.setCacheDisabled", {"cacheDisabled": True})
page("Network.setBypassServiceWorker", {"bypass": True})
# The first frame drawn once the focus is in the data field, in ms from the navigation's start.
page("Page.addScriptToEvaluateOnNewDocument", {"source": """
  document.addEventListener('focusin', (e) => {
    if (e.target.id === 'epod' && !window.__firstFrame) {
      window.__focused = performance.now();
      requestAnimationFrame(() => { window.__firstFrame = performance.now(); });
    }
  }, true);"""})


def evaluate(expression):
    result = page("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
    return result["result"].get("value")


def blank_page():
    """Nothing of the page before is left to reuse: a blank page, then an idle moment, in which
    the browser drops what the last page compiled."""
    page("Page.navigate", {"url": "about:blank"})
    while evaluate("document.URL") != "about:blank":
        time.sleep(0.005)
    evaluate("new Promise((r) => requestIdleCallback(() => r(1), {timeout: 2000}))")


def start_up(url, fresh):
    if fresh:
        blank_page()
    page("Page.navigate", {"url": url})
    deadline = time.time() + 20
    while time.time() < deadline:
        value = evaluate("window.__firstFrame || 0")
        if value:
            return value
        time.sleep(0.005)
    raise RuntimeError("no focused first frame at " + url)


# Where the calculator's start goes, read from the page itself: the program's bytes fetched, the
# module compiled and instantiated, the form built and focused.
page("Page.addScriptToEvaluateOnNewDocument", {"source": """
  window.__marks = {};
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...a) => original(...a).then((r) => { window.__marks.compiled = performance.now(); return r; });
  }"""})


def traced_start_up(url):
    """Milliseconds of a first visit from the program's instantiation to the focus in the data
    field, and of the main thread's parts of them."""
    blank_page()
    browser.call("Tracing.start", {"traceConfig": {"includedCategories": ["devtools.timeline", "v8.wasm",
                                                                          "blink.user_timing"]},
                                   "transferMode": "ReturnAsStream"})
    start_up(url, False)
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
    events = events["traceEvents"] if isinstance(events, dict) else events
    focus = next(e for e in events if e.get("name") == "pozmod-focused")
    main = [e for e in events if (e["pid"], e["tid"]) == (focus["pid"], focus["tid"]) and e.get("ph") == "X"
            and e["ts"] < focus["ts"]]
    start = max(e["ts"] for e in main if e["name"] == "wasm.AsyncInstantiate")
    after = [e for e in main if e["ts"] >= start]
    spent = lambda kind: sum(e.get("dur", 0) for e in after if e["name"] == kind) / 1000
    return {"total": (focus["ts"] - start) / 1000, "style": spent("UpdateLayoutTree"), "layout": spent("Layout"),
            "compile": spent("wasm.CompileLazy"), "functions": sum(1 for e in after if e["name"] == "wasm.CompileLazy")}


def where_start_up_goes():
    found = {"site": [], "floor": []}
    for _ in range(rounds):
        for name, url in (("site", "index.html"), ("floor", "floor.html")):
            found[name].append(traced_start_up(base + url))
    print("A first visit, from the program's instantiation to the focus in the data field, traced "
          "(%d rounds, each page after a blank page, alternating, medians):" % rounds)
    for name, title in (("site", "calculator"), ("floor", "floor")):
        median = lambda key: statistics.median(r[key] for r in found[name])
        rest = statistics.median(r["total"] - r["style"] - r["layout"] - r["compile"] for r in found[name])
        print("  %-10s %5.2f ms: style %4.2f, layout %4.2f, %3.0f functions compiled on their first call %4.2f, "
              "the rest (the program running) %4.2f" % (title, median("total"), median("style"), median("layout"),
                                                         median("functions"), median("compile"), rest))


if arguments.trace:
    # The focus as a mark in the trace, on the page's main thread.
    page("Page.addScriptToEvaluateOnNewDocument", {"source": """
      document.addEventListener('focusin', (e) => {
        if (e.target.id === 'epod' && !window.__traced) { window.__traced = 1; performance.mark('pozmod-focused'); }
      }, true);"""})
    where_start_up_goes()
    browser.close()
    server.shutdown()
    sys.exit(0)


def busy():
    while True:
        pass


MARKS = """(() => { const r = performance.getEntriesByType('resource');
    const end = (n) => { const e = r.find((x) => x.name.endsWith(n)); return e ? e.responseEnd : 0; };
    return {page: performance.getEntriesByType('navigation')[0].responseEnd, script: end('.js'),
            program: end('.wasm'), compiled: window.__marks.compiled || 0, focused: window.__focused}; })()"""


def start_ups(label, fresh=False):
    """The ratio of the medians of the time from navigation to the focus in the data field."""
    marks = {"site": [], "floor": []}
    for _ in range(rounds):
        for name, url in (("site", "index.html"), ("floor", "floor.html")):
            frame = start_up(base + url, fresh)
            marks[name].append(dict(evaluate(MARKS), frame=frame))
    median = lambda name, m: statistics.median(p[m] for p in marks[name])
    print("Start-up, navigation to the focus in the data field, %s (%d rounds, alternating, cache off):"
          % (label, rounds))
    for name, title in (("site", "calculator"), ("floor", "floor")):
        focused = [p["focused"] for p in marks[name]]
        print("  %-10s  focused: median %5.1f ms (min %.1f, max %.1f); medians: page %.1f, script %.1f, "
              "program %.1f, compiled %.1f; first frame %.1f" % (
                  title, median(name, "focused"), min(focused), max(focused), median(name, "page"),
                  median(name, "script"), median(name, "program"), median(name, "compiled"), median(name, "frame")))
    ratio = median("site", "focused") / median("floor", "focused")
    # The first frame lands on the display's 16.7 ms steps, so its ratio jumps between runs.
    print("  ratio of the focus medians  %.2fx  (target <= 1.15x); of the first frames %.2fx"
          % (ratio, median("site", "frame") / median("floor", "frame")))
    return ratio


start_ups("quiet")
# Straight after the other page the browser reuses what it compiled of each page's program and
# script; a visitor's first visit has nothing to reuse.
start_ups("quiet, each page after a blank page", fresh=True)
if arguments.busy_loops > 0:
    loops = [multiprocessing.Process(target=busy, daemon=True) for _ in range(arguments.busy_loops)]
    for loop in loops:
        loop.start()
    try:
        start_ups("beside %d busy loops" % arguments.busy_loops)
    finally:
        for loop in loops:
            loop.terminate()
if arguments.start_up_only:
    browser.close()
    server.shutdown()
    sys.exit(0)

# Size: each file of the site gzipped at the highest level, as a static host would send it; the
# files a visitor's browser fetches (and the service worker keeps), and apart from them the
# program as a script, which only a copy opened from disk loads.
served = ["index.html", "pozmod.js", "pozmod.wasm", "sw.js", "manifest.webmanifest", "icon.svg", "icon-192.png",
          "icon-512.png", "icon-maskable.png"]
gzipped = lambda name: len(gzip.compress(open(os.path.join(folder, name), "rb").read(), 9))
sizes = {name: gzipped(name) for name in served}
total = sum(sizes.values())
print("\nThe site gzipped, as served: %.1f KB (target <= 55 KB)" % (total / 1000))
for name, size in sorted(sizes.items(), key=lambda p: -p[1]):
    print("  %-34s %6.1f KB" % (name, size / 1000))
print("  and for a copy opened from disk only: pozmod.wasm.js %.1f KB" % (gzipped("pozmod.wasm.js") / 1000))
wasm = open(os.path.join(folder, "pozmod.wasm"), "rb").read()


def sections(binary):
    """The WebAssembly module's sections by size (a section is an id byte and a LEB128 size)."""
    names = {0: "custom", 1: "type", 2: "import", 3: "function", 5: "memory", 6: "global", 7: "export",
             9: "element", 10: "code", 11: "data", 4: "table", 8: "start", 12: "data count"}
    i, found = 8, []
    while i < len(binary):
        kind, i = binary[i], i + 1
        size = shift = 0
        while True:
            byte, i = binary[i], i + 1
            size |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        found.append((names.get(kind, str(kind)), binary[i:i + size]))
        i += size
    return found


if wasm:
    print("  the WebAssembly's sections (raw, gzipped):")
    for name, body in sorted(sections(wasm), key=lambda s: -len(s[1]))[:4]:
        print("    %-12s %7.1f KB %6.1f KB" % (name, len(body) / 1000, len(gzip.compress(body, 9)) / 1000))

# A mebibyte pasted into the data field, then Enter, Enter; in the calculator and in a floor page of
# two plain fields that does the same with a line of JavaScript, alternating: the browser's own
# paste and layout of a mebibyte are most of the time, and differ between Chromium versions.
browser.call("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
page("Network.setBypassServiceWorker", {"bypass": False})
browser.call("Target.activateTarget", {"targetId": target})
entry = "Poziv 2024-ab/c " * 65536
cleaned = "POZIV2024ABC" * 65536
enter = {"type": "keyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"}


def key(down):
    page("Input.dispatchKeyEvent", down)
    page("Input.dispatchKeyEvent", {"type": "keyUp", "key": down["key"], "modifiers": down.get("modifiers", 0)})


def paste(url):
    """Milliseconds of the paste, each Enter, and until the answer's frame; and the answer."""
    page("Page.navigate", {"url": url})
    while not evaluate("document.activeElement && document.activeElement.id === 'epod' && document.hasFocus()"):
        time.sleep(0.01)
    evaluate("navigator.clipboard.writeText(%s)" % json.dumps(entry))
    steps = [time.perf_counter()]
    key({"type": "rawKeyDown", "key": "v", "code": "KeyV", "windowsVirtualKeyCode": 86, "modifiers": 2})
    steps.append(time.perf_counter())
    key(enter)
    steps.append(time.perf_counter())
    key(enter)
    steps.append(time.perf_counter())
    # The page answers: a frame is drawn after the compute.
    evaluate("new Promise((r) => requestAnimationFrame(() => r(1)))")
    steps.append(time.perf_counter())
    answer = evaluate("[document.getElementById('epod').value.length, document.getElementById('epb').value]")
    return [(b - a) * 1000 for a, b in zip(steps, steps[1:])], answer


pastes = {"site": [], "floor": []}
for _ in range(3):
    for name, url in (("site", "index.html"), ("floor", "paste-floor.html")):
        figures, answer = paste(base + url)
        pastes[name].append(figures)
        if name == "site":
            pasted = answer
median = lambda rows, i: statistics.median(row[i] for row in rows)
whole_time = lambda name: statistics.median(sum(row) for row in pastes[name])
print("\nA mebibyte pasted into the data field, then Enter, Enter (%d characters, median of 3, alternating):" % len(entry))
for name in ("site", "floor"):
    rows = pastes[name]
    print("  %-10s paste %5.0f ms, Enter %4.0f ms, Enter (compute) %4.0f ms, answered after %5.0f ms" % (
        "calculator" if name == "site" else "floor", median(rows, 0), median(rows, 1), median(rows, 2),
        whole_time(name)))
print("  calculator / floor: %.2fx; calculator answering %.0f ms after the paste began (target < 1000 ms)" % (
    whole_time("site") / whole_time("floor"), whole_time("site")))
whole = pasted[0] == len(cleaned) and pasted[1] == "22" + cleaned
print("  nothing cut: %s" % ("yes, the whole entry cleaned and computed" if whole else "NO: %d characters, result %s..." % (pasted[0], pasted[1][:20])))
browser.close()
server.shutdown()
