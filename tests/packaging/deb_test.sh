#!/usr/bin/env bash
# Builds the Debian package of a built tree with cpack into a scratch folder, checks it, then
# has lintian check it as Debian checks its own packages: any error or warning fails.
#   deb_test.sh CPACK BUILD_DIR WORK_DIR CHECK_SCRIPT VERSION
set -euo pipefail
cpack=$1 build=$2 work=$3 check=$4 version=$5

for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "SKIPPED: ${tool%%:*} is not installed (Debian package ${tool#*:}: apt-get install ${tool#*:})"
        exit 77
    fi
done

rm -rf "$work"
# Under the umask of a builder whose group shares his files: the package must not take its modes
# (lintian would warn of every directory 0775).
(umask 0002 && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work")
debs=("$work"/pozmod_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one pozmod_*.deb in $work, found: ${debs[*]}"
    exit 1
fi
dpkg-deb -I "${debs[0]}"
bash "$check" "${debs[0]}" "$version"

if ! command -v lintian >/dev/null; then
    echo "SKIPPED: the package checks passed, but lintian is not installed (apt-get install lintian)"
    exit 77
fi
lintian --version
# Info tags are printed but pass; --fail-on makes lintian's exit status say the verdict.
lintian --fail-on error,warning --display-info "${debs[0]}"
