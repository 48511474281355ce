#!/usr/bin/env bash
# The window program where no display can be opened: unset, empty, or naming no server, for X11
# and Wayland. Each time one line that names it, status 1, never Qt's abort.
# usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
failed=0

# A display number with no server behind it on this machine.
n=59
while [ -e "/tmp/.X11-unix/X$n" ]; do
    n=$((n + 1))
done
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

check() { # expected-line env-arguments...
    local expected=$1
    shift
    local out err status
    out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" "$@" \
        "$program" 2>"$runtime/err" </dev/null)
    status=$?
    err=$(cat "$runtime/err")
    if [ "$status" != 1 ] || [ -n "$out" ] || [ "$err" != "$expected" ]; then
        echo "FAILED: $* -> status $status, output '$out', message:"
        printf '%s\n' "$err" | sed 's/^/    /'
        echo "  expected status 1 and: $expected"
        failed=1
    else
        echo "ok: $* -> $err"
    fi
}

none="pozmod: no display available (DISPLAY and WAYLAND_DISPLAY are not set or empty)"
check "$none"
check "$none" DISPLAY= WAYLAND_DISPLAY=
check "$none" QT_QPA_PLATFORM=xcb DISPLAY=
check "pozmod: cannot open the display (DISPLAY=:$n)" DISPLAY=":$n"
check "pozmod: cannot open the display (DISPLAY=:$n)" QT_QPA_PLATFORM=xcb DISPLAY=":$n"
check "pozmod: cannot open the display (WAYLAND_DISPLAY=no-such-wayland-0)" WAYLAND_DISPLAY=no-such-wayland-0
check "pozmod: cannot open the display (WAYLAND_DISPLAY=no-such-wayland-0)" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=no-such-wayland-0
check "pozmod: cannot open the display (WAYLAND_DISPLAY=no-such-wayland-0, DISPLAY=:$n)" \
    WAYLAND_DISPLAY=no-such-wayland-0 DISPLAY=":$n"

# Where the window does start, what Qt says while it starts (held until it is known whether the
# display opens) is written out, and what it says later goes out at once: here the warnings of
# an unset XDG_RUNTIME_DIR, made as the application is, and of the offscreen platform, made when
# the window is shown. Waited for line by line; the limit is only a safety net.
err="$runtime/started"
env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$program" 2>"$err" </dev/null >/dev/null &
started=$!
for expected in "QStandardPaths: XDG_RUNTIME_DIR not set" "This plugin does not support propagateSizeHints()"; do
    for _ in $(seq 600); do
        grep -qF "$expected" "$err" && break
        kill -0 "$started" 2>/dev/null || break
        sleep 0.1
    done
    if grep -qF "$expected" "$err"; then
        echo "ok: started, and Qt's '$expected' written out"
    else
        echo "FAILED: started, but Qt's '$expected' never written; its messages:"
        sed 's/^/    /' "$err"
        failed=1
    fi
done
kill "$started" 2>/dev/null
wait "$started" 2>/dev/null
exit $failed
