#!/usr/bin/env bash
# Start-up benchmark: time to the first shown frame and peak memory of the calculator beside
# a floor window (one label, one line edit), alternately, under Xvfb.
# usage: bench/startup/run.sh [runs]   (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}

if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null || ! command -v xvfb-run >/dev/null; then
    sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd=sudo
    $sudo_cmd apt-get install -y -qq python3-xlib xvfb xauth
fi
cmake --preset release >/dev/null
cmake --build --preset release --target pozmod bench_startup_floor >/dev/null

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/startup/measure.py "$runs" \
    floor=build/release/bench/bench_startup_floor \
    pozmod=build/release/app/pozmod
