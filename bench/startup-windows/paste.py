#!/usr/bin/python3
"""A 1 MiB entry pasted into the calculator under Wine, then Enter, Enter: nothing may be cut, and
the window should answer again within a second of each key. The probe (paste_probe.exe) does the
keys and the reading back inside Wine; the expected texts are worked out here, apart from the
program: the entry upper-cased with only letters and digits kept, and the result its two control
digits (ISO 7064 MOD 97-10, letters counted as 10 to 35) followed by it.

usage: paste.py WINE_RUNNER POZMOD.exe PASTE_PROBE.exe
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Izracunavanje kontrolnog broja za poziv na broj po modulu 97"
ENTRY = "ab-12 c "  # letters to upper-case, a dash and blanks to drop


def control_digits(data):
    remainder = 0
    for ch in data:
        value = int(ch, 36)
        remainder = (remainder * (100 if value >= 10 else 10) + value) % 97
    return f"{98 - remainder * 100 % 97:02d}"


def main():
    runner, pozmod, probe = sys.argv[1:4]
    data = ENTRY * (1024 * 1024 // len(ENTRY))
    cleaned = "".join(ch for ch in data.upper() if ch.isascii() and ch.isalnum())
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for name, text in (("data", data), ("expected-data", cleaned),
                           ("expected-result", control_digits(cleaned) + cleaned)):
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            files.append("Z:" + path.replace("/", "\\"))
        window = subprocess.Popen([runner, pozmod], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1)
            result = subprocess.run([runner, probe, TITLE, *files], text=True, capture_output=True)
        finally:
            window.send_signal(signal.SIGTERM)
            window.wait()
    print(result.stdout, end="")
    print(result.stderr, end="", file=sys.stderr)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
