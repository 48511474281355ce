#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of the build tree's own (never the user's),
# with no display: the null graphics driver. The prefix is made on first use. With
# POZMOD_WINE_DPI set (144 for 150 %), the program runs in another prefix whose desktop has that
# density; with a desktop given by ctest, in that desktop's prefix.
# usage: [POZMOD_WINE_DPI=N] wine-run.sh program.exe [arguments...]
set -euo pipefail

own_prefix=no
if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix=yes
    # The program lives somewhere in a build tree; the prefix sits at that tree's top.
    dir=$(cd "$(dirname "$1")" && pwd)
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do
        dir=$(dirname "$dir")
    done
    [ "$dir" = / ] && dir=$(cd "$(dirname "$1")" && pwd)
    export WINEPREFIX="$dir/wine-prefix"
    [ -n "${POZMOD_WINE_DPI:-}" ] && WINEPREFIX="$WINEPREFIX-dpi$POZMOD_WINE_DPI"
    # A test that shows windows gets a desktop from ctest (cmake/wine-desktops.json), as
    # CTEST_RESOURCE_GROUP_0_DESKTOPS=id:N,slots:1: a prefix of its own for each desktop but the
    # first, so that tests side by side never take each other's focus or input.
    desktop=${CTEST_RESOURCE_GROUP_0_DESKTOPS:-}
    desktop=${desktop#id:}
    desktop=${desktop%%,*}
    [ -n "$desktop" ] && [ "$desktop" != 0 ] && WINEPREFIX="$WINEPREFIX-desktop$desktop"
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="} # no Mono or Gecko prompt
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

set_up_prefix() {
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 || return 1
    if [ -n "${POZMOD_WINE_DPI:-}" ]; then
        "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$POZMOD_WINE_DPI" \
            /f >/dev/null 2>&1 || return 1
    fi
    wineserver -w
}

if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.pozmod-ready" ]; then
            if ! set_up_prefix; then
                echo "wine-run.sh: could not set up the Wine prefix $WINEPREFIX" >&2
                # A half-made prefix of the build tree's is cleared, so that the next run
                # starts afresh.
                if [ "$own_prefix" = yes ]; then
                    wineserver -k || true
                    rm -rf "${WINEPREFIX:?}"/* "$WINEPREFIX"/.[!.]*
                fi
                exit 1
            fi
            touch "$WINEPREFIX/.pozmod-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi

exec "$wine" "$@"
