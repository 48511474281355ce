#!/usr/bin/env bash
# Runs a Windows program under Wine with its normal X11 graphics driver, on the X display in
# DISPLAY, in a prefix of its own under build/ (never the user's, nor the tests' one, which has
# the null driver). The prefix is made on first use; the Wine server is left running so that
# later programs start as they would on a desktop where Wine is already up.
# With POZMOD_WINE_DPI set (144 for 150 %), another prefix whose desktop has that density.
# usage: [POZMOD_WINE_DPI=N] wine-display.sh program.exe [arguments...]
#        wine-display.sh wineserver [arguments...]   (that prefix's server: -p keeps it up, -k ends it)
set -euo pipefail

export WINEPREFIX=${POZMOD_WINE_DISPLAY_PREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wine-display}
[ -n "${POZMOD_WINE_DPI:-}" ] && WINEPREFIX="$WINEPREFIX-dpi$POZMOD_WINE_DPI"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="} # no Mono or Gecko prompt
export WINEARCH=win64

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
            "$wine" wineboot --init >/dev/null 2>&1 || true
            if [ -n "${POZMOD_WINE_DPI:-}" ]; then
                "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
                    /d "$POZMOD_WINE_DPI" /f >/dev/null 2>&1
            fi
            wineserver -w
            touch "$WINEPREFIX/.pozmod-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi

if [ "${1:-}" = wineserver ]; then
    shift
    exec wineserver "$@"
fi
exec "$wine" "$@"
