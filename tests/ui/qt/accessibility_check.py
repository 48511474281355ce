#!/usr/bin/python3
"""Asks the accessibility bus, as a screen reader would, what the running calculator window
announces: every field must carry the name of the caption or label beside it.

usage: accessibility_check.py PROGRAM   (run inside a D-Bus session and an X server)
"""
import os
import subprocess
import sys
import time

import pyatspi

EXPECTED = {
    ("text", "Podatak za koji racunas kontrolni broj (obicno racunanje)"),
    ("text", "Model"),
    ("text", "U poziv na broj upisi"),
    ("text", "Ind.kor. 5 cifara"),
    ("text", "Ek.konto 6 cifara"),
    ("text", "P.ek.kl 2 cifre"),
    ("text", "Izv.fin 2.cifre"),
    ("text", "Fun.kl. 3 cifre"),
    ("push button", "Izracunaj"),
    ("radio button", "Obican "),
    ("radio button", "Klasifikatori"),
}


# The text a field shows, read as a screen reader reads it: the fixed model number.
EXPECTED_TEXT = {("text", "Model"): "97"}


def walk(node, found, texts):
    try:
        key = (node.getRoleName(), node.name)
        found.add(key)
        if key in EXPECTED_TEXT:
            text = node.queryText()
            texts[key] = text.getText(0, text.characterCount)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), found, texts)
    except Exception:
        pass


def main():
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([sys.argv[1]], env=env)
    try:
        found = set()
        texts = {}
        # The window's tree reaches the bus when Qt's bridge and the registry, both started on
        # demand, have answered; on a busy machine one call to the registry alone can take its
        # whole 25 s time-out. So the wait is for the tree, and the limit only a safety net,
        # under ctest's own.
        deadline = time.time() + 240
        while time.time() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name.lower().startswith("pozmod"):
                    walk(app, found, texts)
            if EXPECTED <= found and texts == EXPECTED_TEXT:
                break
            time.sleep(0.5)
        missing = EXPECTED - found
        for role, name in sorted(EXPECTED):
            print(f"{'ok     ' if (role, name) in found else 'MISSING'} {role}: {name!r}")
        for key, expected in sorted(EXPECTED_TEXT.items()):
            seen = texts.get(key)
            print(f"{'ok     ' if seen == expected else 'WRONG  '} text of {key[1]!r}: {seen!r}")
        if missing:
            print("announced:", sorted(found))
        return 1 if missing or texts != EXPECTED_TEXT else 0
    finally:
        proc.terminate()
        proc.wait()


if __name__ == "__main__":
    sys.exit(main())
