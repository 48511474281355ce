#!/usr/bin/env bash
# Retakes the Windows screenshots under docs/ from the real program: runs the cross-built
# pozmod.exe under Wine with its normal X11 driver (in its own prefix under build/) on Xvfb, and
# types into it with xdotool, with the keyboard alone, as a user would, just as
# scripts/screenshots.sh does for the Linux program. Needs xvfb, xdotool, imagemagick and wine;
# with fonts-wine (Wine's own fonts) the text looks more as it would on Windows.
# Each pair is taken on a desktop at 100 % (docs/window-*-windows.png) and at 150 %, 144 dpi
# (docs/window-*-windows-150-percent.png). POZMOD_SCREENSHOT_DPIS="120 192" takes other
# densities instead, into build/screenshots/ (to look at, not for the README).
# usage: scripts/screenshots-windows.sh [program.exe]   (after cmake --build --preset windows)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/windows/app/pozmod.exe}
wine_display=bench/startup-windows/wine-display.sh

if [ "${POZMOD_SCREENSHOT_DISPLAY:-}" != yes ]; then
    # Room for the window at 200 %.
    POZMOD_SCREENSHOT_DISPLAY=yes exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$program"
fi

# Takes the two screenshots on a desktop at dpi, named prefix-ordinary... and prefix-classifiers...
shots_at() {
    local dpi=$1 ordinary=$2 classifiers=$3
    export POZMOD_WINE_DPI=$dpi
    [ "$dpi" = 96 ] && unset POZMOD_WINE_DPI
    "$wine_display" "$program" &
    local pid=$!
    # The first start in a new prefix sets the prefix up, which takes a while.
    local window
    window=$(timeout 180 xdotool search --sync --onlyvisible --name '^Izracunavanje kontrolnog broja')
    sleep 1.5
    shot() {
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
    }
    # Ordinary mode: the entry, Enter to the button, Enter to compute.
    xdotool type --delay 30 'ab-12 c'
    xdotool key Return Return
    sleep 0.5
    shot "$ordinary"
    # Classifier mode: Shift+Tab to the selected item, Down to the other one, then the codes.
    xdotool key shift+Tab Down
    sleep 0.5
    for code in 1 4231 1 1 1; do
        xdotool type --delay 30 "$code"
        xdotool key Return
    done
    xdotool key Return
    sleep 0.5
    shot "$classifiers"
    kill "$pid" 2>/dev/null || true
    "$wine_display" wineserver -k || true
    wait "$pid" 2>/dev/null || true
}

trap '"$wine_display" wineserver -k 2>/dev/null || true' EXIT
if [ -n "${POZMOD_SCREENSHOT_DPIS:-}" ]; then
    mkdir -p build/screenshots
    for dpi in $POZMOD_SCREENSHOT_DPIS; do
        shots_at "$dpi" "build/screenshots/ordinary-$dpi-dpi.png" "build/screenshots/classifiers-$dpi-dpi.png"
    done
else
    shots_at 96 docs/window-ordinary-windows.png docs/window-classifiers-windows.png
    shots_at 144 docs/window-ordinary-windows-150-percent.png docs/window-classifiers-windows-150-percent.png
fi
