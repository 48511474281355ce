#!/usr/bin/env python3
"""Draws the site's PNG icons from the program's SVG icon, in headless Chromium, as small
indexed-colour PNGs: icon-192.png and icon-512.png (the icon as it is, corners clear) and
icon-maskable.png (512 px, the face to the edges and the picture inside the middle 80 %, which
a phone may cut to a circle or any other shape). Run by hand when the icon changes; the PNGs
are kept beside this script.

Usage: platform/web/site/icons.py"""
import json, os, re, struct, sys, zlib

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..", "..")
sys.path.insert(0, os.path.join(root, "scripts"))
from chromium_pipe import Browser

svg = open(os.path.join(root, "packaging/icons/hicolor/scalable/apps/rs.pozmod.Pozmod.svg")).read()
# The maskable one: the face fills the square, and the picture (x 4 to 28, y 5 to 27 of 32)
# stands inside the circle of 40 % of the side around the middle.
maskable = (svg.replace('viewBox="0 0 32 32"', 'viewBox="-5 -5 42 42"')
               .replace('<rect width="32" height="32" rx="6" ry="6"', '<rect x="-5" y="-5" width="42" height="42"'))


def pixels(browser, session, source, size):
    """RGBA bytes of source drawn at size x size."""
    script = """new Promise((done) => {
      const image = new Image(%d, %d);
      image.onload = () => {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = %d;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, %d, %d);
        done(Array.from(context.getImageData(0, 0, %d, %d).data));
      };
      image.src = 'data:image/svg+xml;base64,' + btoa(%s);
    })""" % (size, size, size, size, size, size, size, json.dumps(source))
    result = browser.call("Runtime.evaluate", {"expression": script, "awaitPromise": True, "returnByValue": True},
                          session)
    return bytes(result["result"]["value"])


def base_colours(source):
    """The colours the picture is painted in, and clear."""
    found = [bytes.fromhex(c) + b"\xff" for c in re.findall(r'"#([0-9a-f]{6})"', source)]
    return list(dict.fromkeys(found + [bytes(4)]))


def indexed_png(rgba, size, bases):
    """An 8-bit indexed PNG. The edges' shades are the base colours blended in quarters, which
    the eye cannot tell from the exact ones and which pack far smaller."""
    mixes = set()
    for a in bases:
        for b in bases:
            for k in range(5):
                mixes.add(bytes((a[i] * (4 - k) + b[i] * k + 2) // 4 for i in range(4)))
    nearest = {}
    for i in range(0, len(rgba), 4):
        c = rgba[i:i + 4]
        if c not in nearest:
            nearest[c] = min(mixes, key=lambda m: sum((m[j] - c[j]) ** 2 for j in range(4)))
    quantised = b"".join(nearest[rgba[i:i + 4]] for i in range(0, len(rgba), 4))
    colours = sorted(set(quantised[i:i + 4] for i in range(0, len(quantised), 4)))
    index = {c: i for i, c in enumerate(colours)}
    rows = b"".join(b"\0" + bytes(index[quantised[(y * size + x) * 4:(y * size + x) * 4 + 4]] for x in range(size))
                    for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    palette = b"".join(c[:3] for c in colours)
    alpha = bytes(c[3] for c in colours).rstrip(b"\xff")
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", palette) + (chunk(b"tRNS", alpha) if alpha else b"") +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


browser = Browser()
target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
for name, source, size in [("icon-192.png", svg, 192), ("icon-512.png", svg, 512), ("icon-maskable.png", maskable, 512)]:
    data = indexed_png(pixels(browser, session, source, size), size, base_colours(source))
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
    print("wrote %s, %d bytes" % (name, len(data)))
browser.close()
