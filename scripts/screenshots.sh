#!/usr/bin/env bash
# Retakes the screenshots under docs/ from the real program: types into it under Xvfb with
# xdotool, with the keyboard alone, as a user would. Needs xvfb, xdotool and imagemagick.
# usage: scripts/screenshots.sh [program]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/pozmod}

if [ "${POZMOD_SCREENSHOT_DISPLAY:-}" != yes ]; then
    POZMOD_SCREENSHOT_DISPLAY=yes exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 1.5
# Ordinary mode: the entry, Enter to the button, Enter to compute.
xdotool type --delay 30 'ab-12 c'
xdotool key Return Return
sleep 0.3
import -window root -crop 575x340+224+214 docs/window-ordinary.png
# Classifier mode: Shift+Tab to the selected item, Down to the other one, then the codes.
xdotool key shift+Tab Down
sleep 0.3
for code in 1 4231 1 1 1; do
    xdotool type --delay 30 "$code"
    xdotool key Return
done
xdotool key Return
sleep 0.3
import -window root -crop 575x340+224+214 docs/window-classifiers.png
