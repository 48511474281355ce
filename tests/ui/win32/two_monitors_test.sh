#!/usr/bin/env bash
# The calculator program opened on a desktop of two monitors, under Wine's X11 driver on an X
# server of its own (Xorg's dummy driver, whose outputs xrandr lays out as monitors), with the other
# monitor on each side of the primary, and the primary as the X server's second output: the
# window opens centred on the primary monitor (within the pixel that halving leaves) and wholly
# inside it. Windows puts the primary's corner at (0, 0); the other monitor is where the layout
# says relative to it.
# usage: two_monitors_test.sh wine-run.sh pozmod.exe window_place_probe.exe DPI PREFIX
# Exits 77 (skipped) where no X server can be started: Xorg missing, or not run as root.
set -euo pipefail
emulator=$1
program=$2
probe=$3
dpi=$4
export WINEPREFIX=$5

if ! command -v Xorg >/dev/null || ! command -v xrandr >/dev/null; then
    echo "skipped: Xorg and xrandr are needed (scripts/setup-deps.sh test installs them)"
    exit 77
fi
if [ "$(id -u)" != 0 ]; then
    echo "skipped: Xorg starts without a terminal as root only"
    exit 77
fi

work=$(mktemp -d)
xorg=
finish() {
    wineserver -k 2>/dev/null || true
    if [ -n "$xorg" ]; then
        kill "$xorg" 2>/dev/null || true
        wait "$xorg" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM

cat >"$work/dummy.conf" <<'EOF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 131072
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768" "800x600" "1280x1024"
        Virtual 4096 4096
    EndSubSection
EndSection
EOF

# A free display number: Xorg takes its lock file or ends at once, and writes the number to
# -displayfd once it accepts clients, so the read waits for the server itself.
mkfifo "$work/ready"
for number in $(seq 40 99); do
    Xorg ":$number" -config "$work/dummy.conf" -noreset -nolisten tcp -novtswitch -sharevts \
        -logfile "$work/Xorg.log" -displayfd 3 3>"$work/ready" </dev/null >/dev/null 2>&1 &
    xorg=$!
    started=
    read -r -t 120 started <"$work/ready" || true
    [ -n "$started" ] && break
    wait "$xorg" 2>/dev/null || true
    xorg=
done
if [ -z "$xorg" ]; then
    echo "FAILED: no X server started"
    cat "$work/Xorg.log" 2>/dev/null || true
    exit 1
fi
export DISPLAY=:$started POZMOD_WINE_DISPLAY=:$started POZMOD_WINE_DPI=$dpi
xrandr --addmode DUMMY1 800x600
xrandr --addmode DUMMY1 1024x768

failed=0
# layout | xrandr's arguments | the other monitor as Windows should see it
while IFS='|' read -r -u 4 layout arguments other; do
    # shellcheck disable=SC2086 # the arguments are words
    xrandr $arguments
    # Until a client asks for the outputs afresh, the server keeps its list of monitors of before.
    xrandr --query >/dev/null
    # The next program reads the monitors anew (the probe waits until Windows has them).
    wineserver -k 2>/dev/null || true
    wineserver -w
    status=0
    "$emulator" "$probe" 2 "Z:$program" </dev/null >"$work/out" 2>"$work/errors" || status=$?
    tr -d '\r' <"$work/out" >"$work/seen" # a Windows program's line ends
    monitors=$(grep '^monitor ' "$work/seen" | sort || true)
    expected=$(printf 'monitor 0 0 1024 768 primary\nmonitor %s other\n' "$other" | sort)
    read -r _ left top right bottom < <(grep '^window ' "$work/seen" || echo "window - - - -")
    verdict=
    if [ "$status" != 0 ]; then
        verdict="the probe failed ($status): $(tr '\n' ' ' <"$work/errors")"
    elif [ "$monitors" != "$expected" ]; then
        verdict="Windows saw other monitors: $(tr "\n" ";" <"$work/seen")"
    elif [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt 1024 ] || [ "$bottom" -gt 768 ]; then
        verdict="the window ($left, $top)-($right, $bottom) is not wholly on the primary"
    elif [ $((left + right - 1024)) -lt -1 ] || [ $((left + right - 1024)) -gt 1 ] ||
        [ $((top + bottom - 768)) -lt -1 ] || [ $((top + bottom - 768)) -gt 1 ]; then
        verdict="the window ($left, $top)-($right, $bottom) is not centred on the primary"
    fi
    if [ -n "$verdict" ]; then
        echo "FAILED at $dpi dpi, the other monitor $layout: $verdict"
        failed=1
    else
        echo "passed at $dpi dpi, the other monitor $layout: the window at ($left, $top)-($right, $bottom)"
    fi
done 4<<'EOF'
right|--output DUMMY0 --mode 1024x768 --pos 0x0 --primary --output DUMMY1 --mode 800x600 --pos 1024x0|1024 0 1824 600
left|--output DUMMY0 --mode 1024x768 --pos 800x0 --primary --output DUMMY1 --mode 800x600 --pos 0x0|-800 0 0 600
above|--output DUMMY0 --mode 1024x768 --pos 0x600 --primary --output DUMMY1 --mode 800x600 --pos 0x0|0 -600 800 0
below|--output DUMMY0 --mode 1024x768 --pos 0x0 --primary --output DUMMY1 --mode 800x600 --pos 0x768|0 768 800 1368
left and higher|--output DUMMY0 --mode 1024x768 --pos 800x300 --primary --output DUMMY1 --mode 800x600 --pos 0x0|-800 -300 0 300
first, with the primary the second output|--output DUMMY0 --mode 800x600 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 800x100 --primary|-800 -100 0 500
EOF
exit $failed
