#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of the build tree's own (never the user's),
# with no display: the null graphics driver. The prefix is made on first use, as a copy of one
# made once for the build tree (booting a prefix costs a core some 15 s; copying one, a blink).
# With POZMOD_WINE_DPI set (144 for 150 %), the program runs in another prefix whose desktop has
# that density; with a desktop given by ctest, in that desktop's prefix. A caller that sets
# WINEPREFIX gets that prefix, made the same way (POZMOD_WINE_TEMPLATE names the prefix to copy
# when the program does not live in a build tree). With POZMOD_WINE_DISPLAY set to an X display,
# the program shows its windows there, through Wine's X11 driver, in a prefix set up for it.
# usage: [POZMOD_WINE_DPI=N] [POZMOD_WINE_DISPLAY=:N] wine-run.sh program.exe [arguments...]
set -euo pipefail

# Wine maps the shared user data at a fixed address, and Debian's Wine has no preloader to keep
# that address free: now and then a randomised layout has put something there, and the program
# ends before it has started ("failed to map the shared user data"; to a parent, CreateProcessW's
# error 1359). Without randomisation, inherited by every program Wine starts from here, the
# address is free every time. Nearly every Wine call is a round trip to the prefix's server: with
# the scheduler's shortest slice (cmake/short-slice.py), also inherited, a busy neighbour no
# longer makes each of them wait for its slice to run out.
if [ $((0x$(cat /proc/$$/personality) & 0x0040000)) = 0 ]; then
    exec python3 "$(dirname "$0")/short-slice.py" \
        setarch "$(uname -m)" --addr-no-randomize bash "$0" "$@"
fi

# The program lives somewhere in a build tree; the prefixes sit at that tree's top.
tree=$(cd "$(dirname "$1")" && pwd)
while [ "$tree" != / ] && [ ! -f "$tree/CMakeCache.txt" ]; do
    tree=$(dirname "$tree")
done
[ "$tree" = / ] && tree=$(cd "$(dirname "$1")" && pwd)
template=${POZMOD_WINE_TEMPLATE:-$tree/wine-prefix-template}

own_prefix=no
if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix=yes
    export WINEPREFIX="$tree/wine-prefix"
    [ -n "${POZMOD_WINE_DPI:-}" ] && WINEPREFIX="$WINEPREFIX-dpi$POZMOD_WINE_DPI"
    [ -n "${POZMOD_WINE_DISPLAY:-}" ] && WINEPREFIX="$WINEPREFIX-x11"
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
[ -n "${POZMOD_WINE_DISPLAY:-}" ] && export DISPLAY=$POZMOD_WINE_DISPLAY

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)

# Ends the prefix's server once its programs are done: left alone, it and the prefix's own
# services linger seconds after the last program, while every test waits for the prefix. Killed,
# it ends those services at once, writes the registry to disk and exits.
stop_server() {
    wineserver -k || true
    wineserver -w
}

# The template: booted, with the null graphics driver. No program ever runs in it, so that a
# copy never catches it half-written.
boot_template() {
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 || return 1
    stop_server
}

# The files of a prefix that no test writes in place: the system's programs, libraries and
# tables. A prefix has them as hard links to the template's, so that each prefix costs a few
# megabytes, not some 700; the rest (the registry, which Wine saves by writing a new file and
# renaming it, and the settings files, which it rewrites in place) is each prefix's own copy.
shared_files=('*.dll' '*.exe' '*.drv' '*.sys' '*.nls' '*.ocx' '*.cpl' '*.acm' '*.ax' '*.tlb' '*.ds')

set_up_prefix() {
    ready "$template" boot_template || return 1
    cp -al "$template/." "$WINEPREFIX/"
    local own=()
    for pattern in "${shared_files[@]}"; do
        own+=(! -name "$pattern")
    done
    (cd "$template" && find . -type f "${own[@]}" -print0 |
        xargs -0 -r cp -a --remove-destination --parents -t "$WINEPREFIX/") || return 1
    rm -f "$WINEPREFIX/.pozmod-ready"
    if [ -n "${POZMOD_WINE_DPI:-}" ]; then
        "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$POZMOD_WINE_DPI" \
            /f >/dev/null 2>&1 || return 1
    fi
    if [ -n "${POZMOD_WINE_DISPLAY:-}" ]; then
        "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f >/dev/null 2>&1 || return 1
    fi
    stop_server
}

# ready <prefix> <how to make it>: makes the prefix once, whoever asks for it at the same time.
ready() {
    [ -f "$1/.pozmod-ready" ] && return 0
    mkdir -p "$1"
    (
        flock 9
        [ -f "$1/.pozmod-ready" ] && exit 0
        if ! WINEPREFIX=$1 "$2"; then
            echo "wine-run.sh: could not set up the Wine prefix $1" >&2
            # A half-booted template is cleared, so that the next run boots it afresh.
            if [ "$1" = "$template" ]; then
                WINEPREFIX=$1 wineserver -k || true
                rm -rf "${1:?}"/* "$1"/.[!.]*
            fi
            exit 1
        fi
        touch "$1/.pozmod-ready"
    ) 9>"$1.lock"
}

if ! ready "$WINEPREFIX" set_up_prefix; then
    # A half-made prefix of the build tree's is cleared, so that the next run starts afresh.
    if [ "$own_prefix" = yes ]; then
        wineserver -k || true
        rm -rf "${WINEPREFIX:?}"/* "$WINEPREFIX"/.[!.]*
    fi
    exit 1
fi

exec "$wine" "$@"
