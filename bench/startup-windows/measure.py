#!/usr/bin/python3
"""Start-up time and memory of Windows window programs under Wine, measured from outside.

Wine runs with its normal X11 driver under an X server, so a Windows window is an X window and
the Linux benchmark's measure applies: the clock starts as the program is started; it stops at
the first frame, the moment its top-level window is mapped and shows drawn content. The peak
resident memory (VmHWM) is that of the Windows program's own process, read once it has been idle
for a moment. The Wine server and Wine's own services are started before the first run and kept
up, as on a desktop where Wine is already running, so each run pays for the program alone.
Programs run alternately; medians are printed with the ratios.

usage: measure.py RUNS WINE_RUNNER NAME=PROGRAM.exe [NAME=PROGRAM.exe ...]
"""
import os
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "startup"))
from measure import first_frame, peak_rss_kib  # noqa: E402  the Linux benchmark's measure


def run_once(disp, runner, program):
    disp.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    # The runner and Wine's loader exec one another, so this process becomes the program's.
    proc = subprocess.Popen([runner, program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        seconds = first_frame(disp, proc)
        time.sleep(0.3)
        kib = peak_rss_kib(proc.pid)
        with open(f"/proc/{proc.pid}/cmdline", "rb") as cmdline:
            if os.path.basename(program).encode() not in cmdline.read():
                raise RuntimeError(f"process {proc.pid} is not {program}")
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()
    return seconds, kib


def main():
    runs = int(sys.argv[1])
    runner = sys.argv[2]
    programs = [arg.split("=", 1) for arg in sys.argv[3:]]
    disp = display.Display()
    subprocess.run([runner, "wineserver", "-p"], check=True)  # stays up between the runs
    try:
        run_once(disp, runner, programs[0][1])  # starts Wine's services and warms the file cache
        results = {name: ([], []) for name, _ in programs}
        for _ in range(runs):
            for name, program in programs:
                seconds, kib = run_once(disp, runner, program)
                results[name][0].append(seconds)
                results[name][1].append(kib)
    finally:
        subprocess.run([runner, "wineserver", "-k"])
    base_name = programs[0][0]
    base_time = statistics.median(results[base_name][0])
    base_mem = statistics.median(results[base_name][1])
    for name, _ in programs:
        t = statistics.median(results[name][0])
        m = statistics.median(results[name][1])
        print(f"{name:12s} first frame median {t * 1000:7.1f} ms (min {min(results[name][0]) * 1000:.1f}, "
              f"max {max(results[name][0]) * 1000:.1f}), peak memory median {m / 1024:6.1f} MiB")
    for name, _ in programs[1:]:
        t = statistics.median(results[name][0])
        m = statistics.median(results[name][1])
        print(f"{name} / {base_name}: time {t / base_time:.2f} x, peak memory {(m - base_mem) / 1024:+.1f} MiB")


if __name__ == "__main__":
    main()
