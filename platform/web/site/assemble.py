#!/usr/bin/env python3
"""Assembles the site from the program emscripten built and the page's own files.

  assemble.py site SOURCE_DIR PROGRAM_DIR ICON_SVG OUT_DIR VERSION
  assemble.py worker SOURCE_DIR OUT_DIR VERSION   (sw.js alone, for the files now in OUT_DIR)

The page's style sheet and its one inline script are allowed by their hashes in the page's
Content-Security-Policy, and the
page and the service worker are sent without their comments; the
program is copied beside the page, and once more as a script for a copy opened from disk
(a browser fetches no file there); the service worker's cache name carries a hash of every
file it keeps, so that any change to any of them reaches a returning visitor."""
import base64, hashlib, json, os, re, shutil, sys

# What the service worker keeps: everything a visitor's browser fetches ("./" is the page by the
# site's own address). pozmod.wasm.js is fetched only from disk, where there is no worker.
SERVED = ["./", "index.html", "pozmod.js", "pozmod.wasm", "manifest.webmanifest",
          "icon.svg", "icon-192.png", "icon-512.png", "icon-maskable.png"]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def page(source_dir):
    """The page without the comments of its style sheet; the style sheet and the one inline
    script are allowed by their hashes."""
    html = read(os.path.join(source_dir, "index.html")).decode()
    html = re.sub(r"<style>(.*?)</style>", lambda m: "<style>%s</style>" % re.sub(r"/\*.*?\*/\n?", "", m.group(1), flags=re.S),
                  html, flags=re.S)
    digest = lambda text: "sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()
    style = re.search(r"<style>(.*?)</style>", html, re.S).group(1)
    script = re.search(r"<script>(.*?)</script>", html, re.S).group(1)
    return html.replace("@STYLE_HASH@", digest(style)).replace("@SCRIPT_HASH@", digest(script)).encode()


def worker(source_dir, out_dir, version):
    files = [f for f in SERVED if f != "./"]
    whole = hashlib.sha256()
    for name in files:
        whole.update(name.encode() + b"\0" + read(os.path.join(out_dir, name)))
    text = re.sub(r"^//.*\n", "", read(os.path.join(source_dir, "sw.js.in")).decode(), flags=re.M)
    text = text.replace("@SITE_FILES@", json.dumps(SERVED)).replace("@SITE_MARK@", version + "-" + whole.hexdigest()[:16])
    write(os.path.join(out_dir, "sw.js"), text.encode())


def site(source_dir, program_dir, icon_svg, out_dir, version):
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, "index.html"), page(source_dir))
    for name in ["manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable.png"]:
        shutil.copyfile(os.path.join(source_dir, name), os.path.join(out_dir, name))
    shutil.copyfile(icon_svg, os.path.join(out_dir, "icon.svg"))
    for name in ["pozmod.js", "pozmod.wasm"]:
        shutil.copyfile(os.path.join(program_dir, name), os.path.join(out_dir, name))
    wasm = base64.b64encode(read(os.path.join(program_dir, "pozmod.wasm"))).decode()
    write(os.path.join(out_dir, "pozmod.wasm.js"), ('self.pozmodWasm = "%s";\n' % wasm).encode())
    worker(source_dir, out_dir, version)


if __name__ == "__main__":
    if len(sys.argv) == 7 and sys.argv[1] == "site":
        site(*sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == "worker":
        worker(*sys.argv[2:])
    else:
        sys.exit(__doc__)
