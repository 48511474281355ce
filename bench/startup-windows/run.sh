#!/usr/bin/env bash
# Windows start-up benchmark, under Wine with its normal X11 driver on Xvfb: time to the first
# shown frame and peak memory of pozmod.exe beside a floor window (one label, one edit field, built
# the same way) and beside that floor made with the calculator's number of controls, alternately;
# then a 1 MiB entry pasted into the calculator, Enter, Enter: whether anything is cut and how
# long the window takes to answer after each key; and what the system's edit control alone takes
# for a text that long.
# usage: bench/startup-windows/run.sh [runs]   (cross-builds into build/windows-bench first)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
here=bench/startup-windows
build=build/windows-bench

if [ "${POZMOD_BENCH_DISPLAY:-}" != yes ]; then
    if ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null || ! command -v xvfb-run >/dev/null ||
        [ ! -d /usr/share/wine/fonts ]; then
        sudo_cmd=""; [ "$(id -u)" -ne 0 ] && sudo_cmd=sudo
        $sudo_cmd apt-get install -y -qq python3-xlib xvfb xauth fonts-wine
    fi
    # The windows preset, with the benchmark programs, in a build tree of its own.
    cmake --preset windows -B "$build" -DPOZMOD_BENCH=ON -DPOZMOD_TESTS=OFF >/dev/null
    cmake --build "$build" --target pozmod bench_startup_floor_windows bench_startup_floor_controls_windows \
        bench_paste_probe_windows \
        bench_edit_floor_windows >/dev/null
    POZMOD_BENCH_DISPLAY=yes exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$runs"
fi

/usr/bin/python3 $here/measure.py "$runs" $here/wine-display.sh \
    floor=$build/bench/bench_startup_floor_windows.exe \
    controls=$build/bench/bench_startup_floor_controls_windows.exe \
    pozmod=$build/app/pozmod.exe
/usr/bin/python3 $here/paste.py $here/wine-display.sh $build/app/pozmod.exe \
    $build/bench/bench_paste_probe_windows.exe
$here/wine-display.sh $build/bench/bench_edit_floor_windows.exe 5
