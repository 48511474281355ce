#!/usr/bin/env bash
# Installs, with apt-get, whatever this project needs and the machine lacks; installs nothing
# when all is there. Usage: scripts/setup-deps.sh [run|test|release]
set -euo pipefail

what=${1:-test}
case $what in
run | test | release) ;;
*)
    echo "usage: $0 [run|test|release]" >&2
    exit 2
    ;;
esac

# To build and run the calculator; Liberation Sans is a narrow font of the width the fixed layout
# was made for (a wide default font would push captions out of their places).
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2)
if [ "$what" = test ]; then
    # To run every test: a virtual display and an accessibility bus for the window's tests,
    # clang's libFuzzer and sanitizer runtimes, the validators of the desktop files, and the
    # packaging tools; for the Windows programs, the mingw-w64 cross compiler and Wine to run
    # them and their tests, NSIS for their installer, and osslsigncode, openssl and pefile to
    # sign them with a throwaway key and check the signatures, with an X server of two monitors
    # (the dummy driver, laid out by xrandr) to open the program on; for the web page, emscripten
    # to build it, and Chromium with a JSON library for the tests that drive it over the DevTools
    # pipe; python3-stdnum, the outside oracle that CSV references are checked against.
    packages+=(xvfb xauth dbus dbus-x11 at-spi2-core python3 python3-pyatspi clang libclang-rt-14-dev
        desktop-file-utils appstream dpkg-dev file man-db lintian
        g++-mingw-w64-x86-64 wine wine64 nsis xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
        emscripten chromium nlohmann-json3-dev
        osslsigncode openssl python3-pefile python3-stdnum)
    # To close the real program's window as a window manager does: an X client library.
    packages+=(python3-xlib)
fi
if [ "$what" = release ]; then
    # To build every artefact a user downloads (scripts/release.sh): the Debian package's tools
    # (debhelper, what its tests at build time need, lintian), the Windows cross compiler and
    # NSIS, emscripten for the site, and fakeroot, under which the Windows zip records its files
    # as root's; to sign, osslsigncode (with Debian's pefile, which sets the PE checksum that
    # removing a signature leaves) and minisign.
    packages+=(dpkg-dev debhelper appstream desktop-file-utils man-db lintian file git
        g++-mingw-w64-x86-64 nsis emscripten fakeroot osslsigncode python3-pefile minisign)
fi

# A package whose triggers have not run yet (another installation is finishing them) is there
# all the same: installing it again would wait for the lock, or fail.
missing=()
for p in "${packages[@]}"; do
    case "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") ;;
    *) missing+=("$p") ;;
    esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "$0: missing packages; as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo=sudo
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
