#!/usr/bin/env bash
# Builds every artefact a user downloads into dist/, with SHA256SUMS beside them:
#   pozmod_<version>_amd64.deb      the Debian package
#   pozmod-<version>-win64.zip      the Windows programs, a folder to unpack
#   pozmod-<version>-win64.exe      the same, as an installer
#   pozmod-<version>-site.tar.gz    the web site, a folder to serve as it is
# Each build starts afresh, from the committed source. The same commit gives the same bytes
# whoever builds it, wherever and whenever: scripts/check-reproducible.sh shows it.
# usage: scripts/release.sh     (a SOURCE_DATE_EPOCH given replaces the last commit's time)
set -euo pipefail
cd "$(dirname "$0")/.."

# A release is a commit's: changes not committed would ship under its name and time.
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    git status --short --untracked-files=no >&2
    echo "release.sh: commit these changes first; a release is built from a commit" >&2
    exit 1
fi

# What the builder's environment would otherwise put into the packages is pinned, as Debian's own
# dpkg-buildpackage pins it. Every time written is the last commit's: the PE header's (the
# linker and strip read SOURCE_DATE_EPOCH), each archive entry's (cpack's archives read it too,
# and then write no time into a gzip header), the site's. A zip entry's time is in local time.
# cpack writes the .deb's own three members with the umask's modes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC
umask 022

scripts/setup-deps.sh release

build() { # NAME PRESET [CMAKE OPTION...]: configures build/dist-NAME afresh
    local dir=build/dist-$1 preset=$2
    shift 2
    rm -rf "$dir"
    cmake --preset "$preset" -B "$dir" "$@"
}

rm -rf dist
mkdir dist

# The Debian package. Tests and benchmarks are the test command's; a release needs the programs.
build linux release -DPOZMOD_TESTS=OFF -DPOZMOD_BENCH=OFF
cmake --build build/dist-linux
cpack --config build/dist-linux/CPackConfig.cmake -G DEB -B "$PWD/build/dist-linux/packages"
version=$(sed -nE 's/^set\(CPACK_PACKAGE_VERSION "([^"]+)"\)$/\1/p' build/dist-linux/CPackConfig.cmake)
bash packaging/check-deb.sh build/dist-linux/packages/pozmod_"$version"_*.deb "$version"
cp build/dist-linux/packages/pozmod_"$version"_*.deb dist/

# The Windows zip and installer. A zip entry records its file's owner, so cpack runs as root
# under fakeroot, whoever builds.
build windows windows -DPOZMOD_TESTS=OFF
cmake --build build/dist-windows
fakeroot cpack --config build/dist-windows/CPackConfig.cmake -B "$PWD/build/dist-windows/packages"
cp build/dist-windows/packages/pozmod-"$version"-win64.{zip,exe} dist/

# The site: its folder whole, whatever files the build puts there, in name order, each file as
# root's, mode 644 (755 for folders), with the commit's time.
build web web
cmake --build build/dist-web --target web_site
site=pozmod-$version-site
tar --create --directory=build/dist-web --transform="s|^site|$site|" --sort=name --format=gnu \
    --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX --mtime="@$SOURCE_DATE_EPOCH" site |
    gzip -9n >"dist/$site.tar.gz"

(cd dist && sha256sum -- *.deb *.zip *.exe *.tar.gz >SHA256SUMS)
echo "dist/ (the commit's time $(date -d "@$SOURCE_DATE_EPOCH" '+%F %T %Z'), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
cat dist/SHA256SUMS
