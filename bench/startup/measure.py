#!/usr/bin/python3
"""Start-up time and memory of a window program, measured from outside under an X server.

For each run: the clock starts as the process is started; it stops at the first frame, the
moment the program's top-level window is mapped and shows drawn content (polled with GetImage
until it differs from the blank window). The peak resident memory (VmHWM) is read once the
program has been idle for a moment, then it is terminated. Programs run alternately so that
both see the same machine state; medians are printed with the ratios.

usage: measure.py RUNS NAME=PROGRAM [NAME=PROGRAM ...]
"""
import os
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def first_frame(disp, proc, timeout=20.0):
    root = disp.screen().root
    start = time.perf_counter()
    window = None
    while window is None:
        if time.perf_counter() - start > timeout or proc.poll() is not None:
            raise RuntimeError("no window appeared")
        while disp.pending_events():
            ev = disp.next_event()
            if ev.type == X.MapNotify and ev.window.get_attributes().map_state == X.IsViewable:
                geometry = ev.window.get_geometry()
                if geometry.width > 50 and geometry.height > 50:
                    window = ev.window
                    break
        if window is None:
            time.sleep(0.0005)
    geometry = window.get_geometry()
    while True:
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        # A window that has drawn nothing is one colour throughout.
        if data.count(data[:4]) * 4 != len(data):
            return time.perf_counter() - start
        if time.perf_counter() - start > timeout:
            raise RuntimeError("the window drew nothing")
        time.sleep(0.0005)


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def run_once(disp, program):
    disp.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        seconds = first_frame(disp, proc)
        time.sleep(0.3)
        kib = peak_rss_kib(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()
    return seconds, kib


def main():
    runs = int(sys.argv[1])
    programs = [arg.split("=", 1) for arg in sys.argv[2:]]
    disp = display.Display()
    results = {name: ([], []) for name, _ in programs}
    run_once(disp, programs[0][1])  # warm the file cache
    for _ in range(runs):
        for name, program in programs:
            seconds, kib = run_once(disp, program)
            results[name][0].append(seconds)
            results[name][1].append(kib)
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
