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
    # them and their tests, and NSIS for their installer, with an X server of two monitors (the
    # dummy driver, laid out by xrandr) to open the program on; for the web page, emscripten to build
    # it, and Chromium with a JSON library for the tests that drive it over the DevTools pipe.
    packages+=(xvfb xauth dbus dbus-x11 at-spi2-core python3 python3-pyatspi clang libclang-rt-14-dev
        desktop-file-utils appstream dpkg-dev file man-db lintian
        g++-mingw-w64-x86-64 wine wine64 nsis xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
        emscripten chromium nlohmann-json3-dev)
fi
if [ "$what" = release ]; then
    # To build every artefact a user downloads (scripts/release.sh): the Debian package's tools,
    # the Windows cross compiler and NSIS, emscripten for the site, and fakeroot, under which the
    # Windows zip records its files as root's.
    packages+=(dpkg-dev file g++-mingw-w64-x86-64 nsis emscripten fakeroot)
fi

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
