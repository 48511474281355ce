#!/usr/bin/env bash
# Installs what the Debian package holds from a CMake build tree into DESTDIR, under /usr: the
# window (installed without a component name, hence Unspecified), pozmod-cli and the desktop
# files (menu entry, icons, AppStream metadata, manual pages). The library's headers, archive and
# CMake package (component core) stay out; the copyright and changelog are Debian's tools' to
# install.
# usage: install-run-time.sh BUILD_DIR DESTDIR
set -euo pipefail
build=$1 destdir=$2
for component in Unspecified cli desktop; do
    DESTDIR=$destdir cmake --install "$build" --prefix /usr --component "$component"
done
