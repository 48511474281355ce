#!/usr/bin/env bash
# Retakes the Windows screenshots under docs/ from the real program: runs the cross-built
# pozmod.exe under Wine with its normal X11 driver (in its own prefix under build/) on Xvfb, and
# types into it with xdotool, with the keyboard alone, as a user would, just as
# scripts/screenshots.sh does for the Linux program. Needs xvfb, xdotool, imagemagick, wine and
# fonts-wine (Wine's own fonts: the window's text looks as it would on Windows).
# usage: scripts/screenshots-windows.sh [program.exe]   (after cmake --build --preset windows)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/windows/app/pozmod.exe}
wine_display=bench/startup-windows/wine-display.sh

if [ "${POZMOD_SCREENSHOT_DISPLAY:-}" != yes ]; then
    POZMOD_SCREENSHOT_DISPLAY=yes exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

"$wine_display" "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; "$wine_display" wineserver -k || true' EXIT
# The first start in a new prefix sets the prefix up, which takes a while.
window=$(timeout 180 xdotool search --sync --onlyvisible --name '^Izracunavanje kontrolnog broja')
sleep 1.5

shot() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$1"
}

# Ordinary mode: the entry, Enter to the button, Enter to compute.
xdotool type --delay 30 'ab-12 c'
xdotool key Return Return
sleep 0.5
shot docs/window-ordinary-windows.png
# Classifier mode: Shift+Tab to the selected item, Down to the other one, then the codes.
xdotool key shift+Tab Down
sleep 0.5
for code in 1 4231 1 1 1; do
    xdotool type --delay 30 "$code"
    xdotool key Return
done
xdotool key Return
sleep 0.5
shot docs/window-classifiers-windows.png
