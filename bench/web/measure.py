#!/usr/bin/env python3
"""Figures for the web page, printed, not tested: start-up against the floor page (alternating,
in one headless Chromium, cache off), the site's gzipped size with its largest parts, and a
mebibyte pasted into the data field followed by Enter, Enter, against a page of two plain fields.

Usage: measure.py SITE_AND_FLOOR_DIR [ROUNDS]"""
import gzip, http.server, json, os, socketserver, statistics, sys, threading, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from chromium_pipe import Browser

folder = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20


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
      requestAnimationFrame(() => { window.__firstFrame = performance.now(); });
    }
  }, true);"""})


def evaluate(expression):
    result = page("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True})
    return result["result"].get("value")


def start_up(url):
    page("Page.navigate", {"url": url})
    deadline = time.time() + 20
    while time.time() < deadline:
        value = evaluate("window.__firstFrame || 0")
        if value:
            return value
        time.sleep(0.005)
    raise RuntimeError("no focused first frame at " + url)


times = {"site": [], "floor": []}
for _ in range(rounds):
    times["site"].append(start_up(base + "index.html"))
    times["floor"].append(start_up(base + "floor.html"))
site, floor = statistics.median(times["site"]), statistics.median(times["floor"])
print("Start-up to the first frame with the focus in the data field (%d rounds, alternating, cache off):" % rounds)
print("  calculator  median %6.1f ms  (min %.1f, max %.1f)" % (site, min(times["site"]), max(times["site"])))
print("  floor       median %6.1f ms  (min %.1f, max %.1f)" % (floor, min(times["floor"]), max(times["floor"])))
print("  ratio       %.2fx  (target <= 1.15x)" % (site / floor))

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
