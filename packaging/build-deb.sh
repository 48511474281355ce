#!/usr/bin/env bash
# Builds the Debian package as a distribution builds it, from a fresh clone of the last commit:
# dpkg-buildpackage -us -uc (debian/: debhelper, CMake, Debian's hardening flags, the tests at
# build time), then lintian --pedantic -I on the source and binary packages (any tag fails), and
# packaging/check-deb.sh on the .deb. Copies the .deb and the source package (.dsc, .tar.xz) into
# OUT_DIR; the clone and the rest of what the build leaves are removed.
# usage: packaging/build-deb.sh OUT_DIR     (changes not committed are not in the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/pozmod-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-hardlinks "$root" "$work/pozmod"
git -C "$work/pozmod" checkout --quiet --detach "$(git -C "$root" rev-parse HEAD)"
# The clone's own git folder stays out of the source package, as dpkg-source leaves it by default.
(cd "$work/pozmod" && dpkg-buildpackage -us -uc -J"${CMAKE_BUILD_PARALLEL_LEVEL:-auto}") >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log"
    echo "build-deb.sh: dpkg-buildpackage failed" >&2
    exit 1
}
grep -F 'Skipping ' "$work/build.log" || true
grep -E '^[0-9]+% tests passed' "$work/build.log" || true

version=$(dpkg-parsechangelog -l "$work/pozmod/debian/changelog" -S Version)
changes=$work/pozmod_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes"
echo "lintian --pedantic -I: no tag on $(sed -nE 's/^ [0-9a-f]{64} [0-9]+ (.*)$/\1/p' "$changes" | tr '\n' ' ')"
deb=("$work"/pozmod_"$version"_*.deb)
bash "$root/packaging/check-deb.sh" "${deb[0]}" "$version"
cp "${deb[0]}" "$work/pozmod_$version.dsc" "$work/pozmod_$version.tar.xz" "$out/"
