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
exit $failed
