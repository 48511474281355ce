#!/usr/bin/env bash
# Redraws the README's pictures of the page: the ordinary road in light colours and the
# classifier road in dark ones, each typed into the site in headless Chromium (through its
# DevTools pipe) and captured around the form. Builds the site (preset web) first.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build/web ] || cmake --preset web >/dev/null
cmake --build --preset web --target web_site >/dev/null
python3 - "$PWD/build/web/site/index.html" docs <<'PYTHON'
import base64, json, os, subprocess, sys, tempfile, time

page_url, out = "file://" + sys.argv[1], sys.argv[2]
to_r, to_w = os.pipe()
from_r, from_w = os.pipe()
def child():
    a, b = os.dup(to_r), os.dup(from_w)
    os.dup2(a, 3)
    os.dup2(b, 4)
program = "/usr/lib/chromium/chromium" if os.path.exists("/usr/lib/chromium/chromium") else "chromium"
args = [program, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + tempfile.mkdtemp(), "--no-first-run",
        "--disable-gpu", "--hide-scrollbars", "--window-size=800,600", "about:blank"]
if os.geteuid() == 0:
    args.insert(1, "--no-sandbox")
chromium = subprocess.Popen(args, preexec_fn=child, close_fds=False, stderr=subprocess.DEVNULL)
os.close(to_r)
os.close(from_w)
state = {"buffer": b"", "id": 0}

def call(method, params=None, session=None):
    state["id"] += 1
    message = {"id": state["id"], "method": method, "params": params or {}}
    if session:
        message["sessionId"] = session
    os.write(to_w, json.dumps(message).encode() + b"\0")
    while True:
        while b"\0" not in state["buffer"]:
            state["buffer"] += os.read(from_r, 1 << 20)
        end = state["buffer"].index(b"\0")
        answer = json.loads(state["buffer"][:end])
        state["buffer"] = state["buffer"][end + 1:]
        if answer.get("id") == state["id"]:
            return answer.get("result", {})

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
call("Browser.close")
chromium.wait()
PYTHON
