#!/usr/bin/python3
"""Starts the real calculator, closes its window as a window manager's close button does (the
WM_DELETE_WINDOW message), and checks that the program then ends by itself with exit status 0.

usage: close_check.py PROGRAM CAPTION   (starts an X server of its own, Xvfb)
"""
import os
import select
import subprocess
import sys
import time

from Xlib import X, display, protocol

# Safety nets only: each wait ends as soon as what it waits for has happened.
WINDOW_TIMEOUT = 60
EXIT_TIMEOUT = 60


def find_window(d, caption):
    """The top-level window with the caption, or None."""
    for window in d.screen().root.query_tree().children:
        try:
            if window.get_wm_name() == caption:
                return window
        except Exception:  # a window that went away while the tree was read
            pass
    return None


def wait_for_window(d, proc, caption):
    """Waits for each new or mapped top-level window until one has the caption."""
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
    d.sync()
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while True:
        window = find_window(d, caption)
        if window is not None:
            return window
        if proc.poll() is not None:
            print(f"the program ended with status {proc.returncode} before its window opened")
            return None
        left = deadline - time.monotonic()
        if left <= 0:
            print("no window with the caption opened")
            return None
        # Woken by the next event on the root window (a window created, mapped or named), or by
        # the program's end, which the short bound lets the loop notice.
        if d.pending_events() == 0:
            select.select([d.fileno()], [], [], min(left, 1.0))
        while d.pending_events() > 0:
            event = d.next_event()
            if event.type == X.CreateNotify:
                try:
                    event.window.change_attributes(event_mask=X.PropertyChangeMask)
                except Exception:
                    pass


def start_x_server():
    """Xvfb on a display it picks itself (-displayfd): no race with another test's server."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
                               "1024x768x24"], pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


def main():
    program, caption = sys.argv[1], sys.argv[2]
    server, name = start_x_server()
    try:
        return check(program, caption, name)
    finally:
        server.terminate()
        server.wait()


def check(program, caption, name):
    d = display.Display(name)
    proc = subprocess.Popen([program], env=dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb"))
    try:
        window = wait_for_window(d, proc, caption)
        if window is None:
            return 1
        wm_protocols = d.intern_atom("WM_PROTOCOLS")
        wm_delete = d.intern_atom("WM_DELETE_WINDOW")
        if wm_delete not in (window.get_wm_protocols() or []):
            print("the window does not take WM_DELETE_WINDOW")
            return 1
        message = protocol.event.ClientMessage(
            window=window, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        d.flush()
        try:
            status = proc.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            print("the program did not end when its window was closed")
            return 1
        print(f"the program ended with status {status}")
        return 0 if status == 0 else 1
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    sys.exit(main())
