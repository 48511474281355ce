#!/usr/bin/env bash
# Redraws the README's pictures of the page: the ordinary road in light colours and the
# classifier road in dark ones, each typed into the site in headless Chromium (through its
# DevTools pipe) and captured around the form. Builds the site (preset web) first.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build/web ] || cmake --preset web >/dev/null
cmake --build --preset web --target web_site >/dev/null
python3 - "$PWD/build/web/site/index.html" docs <<'PYTHON'
import base64, os, sys, time

sys.path.insert(0, "scripts")
from chromium_pipe import Browser

page_url, out = "file://" + sys.argv[1], sys.argv[2]
browser = Browser(["--hide-scrollbars"])
call = browser.call

target = call("Target.createTarget", {"url": "about:blank"})["targetId"]
session = call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
page = lambda method, params=None: call(method, params, session)
evaluate = lambda e: page("Runtime.evaluate", {"expression": e, "returnByValue": True})["result"].get("value")

def key(name, text=""):
    down = {"type": "keyDown" if text else "rawKeyDown", "key": name, "text": text}
    if name == "Enter":
        down.update({"code": "Enter", "windowsVirtualKeyCode": 13})
    page("Input.dispatchKeyEvent", down)
    page("Input.dispatchKeyEvent", {"type": "keyUp", "key": name})

def typed(text):
    for c in text:
        key(c, c)

def shot(scheme, road, name):
    page("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
    page("Page.navigate", {"url": page_url})
    while not evaluate("document.activeElement && document.activeElement.id === 'epod'"):
        time.sleep(0.02)
    road()
    r = evaluate("(() => { const r = document.querySelector('.frame').getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()")
    clip = {"x": r[0] - 8, "y": r[1] - 8, "width": r[2] + 16, "height": r[3] + 16, "scale": 1}
    data = page("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
    with open(os.path.join(out, name), "wb") as f:
        f.write(base64.b64decode(data))
    print("wrote", os.path.join(out, name))

def ordinary():
    typed("ab-12 c")
    key("Enter", "\r")
    key("Enter", "\r")

def classifiers():
    # Shift+Tab from the data field reaches the mode items; Down chooses the classifiers.
    page("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Tab", "code": "Tab", "modifiers": 8})
    page("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Tab", "code": "Tab", "modifiers": 8})
    key("ArrowDown")
    for code in ["1", "4231", "1", "1", "1"]:
        typed(code)
        key("Enter", "\r")
    key("Enter", "\r")

call("Target.activateTarget", {"targetId": target})
page("Page.enable")
shot("light", ordinary, "window-ordinary-web.png")
shot("dark", classifiers, "window-classifiers-web-dark.png")
browser.close()
PYTHON
