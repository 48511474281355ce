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


def walk(node, found):
    try:
        found.add((node.getRoleName(), node.name))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), found)
    except Exception:
        pass


def main():
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([sys.argv[1]], env=env)
    try:
        found = set()
        deadline = time.time() + 30
        while time.time() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name.lower().startswith("pozmod"):
                    walk(app, found)
            if EXPECTED <= found:
                break
            time.sleep(0.5)
        missing = EXPECTED - found
        for role, name in sorted(EXPECTED):
            print(f"{'ok     ' if (role, name) in found else 'MISSING'} {role}: {name!r}")
        if missing:
            print("announced:", sorted(found))
            return 1
        return 0
    finally:
        proc.terminate()
        proc.wait()


if __name__ == "__main__":
    sys.exit(main())
