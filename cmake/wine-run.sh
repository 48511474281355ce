#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of the build tree's own (never the user's),
# with no display: the null graphics driver. The prefix is made on first use.
# usage: wine-run.sh program.exe [arguments...]
set -euo pipefail

if [ -z "${WINEPREFIX:-}" ]; then
    # The program lives somewhere in a build tree; the prefix sits at that tree's top.
    dir=$(cd "$(dirname "$1")" && pwd)
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
        dir=$(dirname "$dir")
    done
    [ "$dir" = / ] && dir=$(cd "$(dirname "$1")" && pwd)
    export WINEPREFIX="$dir/wine-prefix"
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="} # no Mono or Gecko prompt
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
            "$wine" wineboot --init >/dev/null 2>&1 || true
            "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
            wineserver -w
            touch "$WINEPREFIX/.pozmod-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi

exec "$wine" "$@"
