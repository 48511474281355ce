#!/usr/bin/env bash
# Builds every artefact a user downloads into dist/, with SHA256SUMS beside them:
#   pozmod_<version>_amd64.deb      the Debian package (dpkg-buildpackage, packaging/build-deb.sh)
#   pozmod_<version>.dsc, .tar.xz   its source package
#   pozmod-<version>-win64.zip      the Windows programs, a folder to unpack
#   pozmod-<version>-win64.exe      the same, as an installer
#   pozmod-<version>-site.tar.gz    the web site, a folder to serve as it is
#   SHA256SUMS.minisig              the signature of SHA256SUMS, where a minisign key is named
# Each build starts afresh, from the committed source. The same commit gives the same bytes
# whoever builds it, wherever and whenever: scripts/check-reproducible.sh shows it.
# Signing, where the settings name the keys (files outside the tree; without them the release is
# unsigned and says so):
#   POZMOD_SIGN_KEY, POZMOD_SIGN_CERT   Authenticode key and certificate (PEM) for the Windows
#                                       programs, the installer and its uninstaller
#   POZMOD_SIGN_TIMESTAMP               a timestamp server's URL, only if given
#   POZMOD_SIGN_CA                      the authority (PEM) to verify the signatures against;
#                                       by default the system's
#   POZMOD_MINISIGN_KEY                 minisign secret key that signs SHA256SUMS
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

unsigned=()
if [ -z "${POZMOD_SIGN_KEY:-}" ] || [ -z "${POZMOD_SIGN_CERT:-}" ]; then
    unsigned+=("the Windows programs (no POZMOD_SIGN_KEY and POZMOD_SIGN_CERT)")
fi
if [ -z "${POZMOD_MINISIGN_KEY:-}" ]; then
    unsigned+=("SHA256SUMS (no POZMOD_MINISIGN_KEY)")
fi
build() { # NAME PRESET [CMAKE OPTION...]: configures build/dist-NAME afresh
    local dir=build/dist-$1 preset=$2
    shift 2
    rm -rf "$dir"
    cmake --preset "$preset" -B "$dir" "$@"
}

rm -rf dist
mkdir dist

# The Debian package and its source package, built as a distribution builds them, with the tests
# at build time, and checked by lintian.
version=$(sed -nE 's/^ +VERSION ([0-9.]+)$/\1/p' CMakeLists.txt | head -n 1)
bash packaging/build-deb.sh dist
[ -f "dist/pozmod_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb" ] ||
    { echo "release.sh: debian/changelog does not name the project's version $version" >&2; exit 1; }

# The Windows zip and installer. A zip entry records its file's owner, so cpack runs as root
# under fakeroot, whoever builds. cpack signs the programs where the settings name a key.
build windows windows -DPOZMOD_TESTS=OFF
cmake --build build/dist-windows
fakeroot cpack --config build/dist-windows/CPackConfig.cmake -B "$PWD/build/dist-windows/packages"
cp build/dist-windows/packages/pozmod-"$version"-win64.{zip,exe} dist/
if [ -n "${POZMOD_SIGN_KEY:-}" ]; then
    # Every program as a user gets it, each signature checked.
    rm -rf build/dist-windows/verify
    mkdir build/dist-windows/verify
    (cd build/dist-windows/verify && cmake -E tar xf "../../../dist/pozmod-$version-win64.zip")
    for program in build/dist-windows/verify/*/*.exe "dist/pozmod-$version-win64.exe"; do
        if ! osslsigncode verify ${POZMOD_SIGN_CA:+-CAfile "$POZMOD_SIGN_CA"} -in "$program" \
            >build/dist-windows/verify.log 2>&1; then
            cat build/dist-windows/verify.log >&2
            echo "release.sh: the signature of $program does not verify" >&2
            exit 1
        fi
        echo "signed and verified: ${program##*/}"
    done
fi

# The site: its folder whole, whatever files the build puts there, in name order, each file as
# root's, mode 644 (755 for folders), with the commit's time.
build web web
cmake --build build/dist-web --target web_site
site=pozmod-$version-site
tar --create --directory=build/dist-web --transform="s|^site|$site|" --sort=name --format=gnu \
    --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX --mtime="@$SOURCE_DATE_EPOCH" site |
    gzip -9n >"dist/$site.tar.gz"

(cd dist && sha256sum -- *.deb *.dsc *.tar.xz *.zip *.exe *.tar.gz >SHA256SUMS)
if [ -n "${POZMOD_MINISIGN_KEY:-}" ]; then
    # The trusted comment names the release rather than the signing time, so that the same key
    # signs the same sums the same way.
    minisign -S -s "$POZMOD_MINISIGN_KEY" -m dist/SHA256SUMS -x dist/SHA256SUMS.minisig \
        -t "pozmod $version SHA256SUMS" >/dev/null
    public=$(mktemp -d)/minisign.pub
    minisign -R -s "$POZMOD_MINISIGN_KEY" -p "$public" >/dev/null
    minisign -V -q -p "$public" -m dist/SHA256SUMS -x dist/SHA256SUMS.minisig
    echo "SHA256SUMS signed and verified with the public key $(tail -n 1 "$public")"
    rm -r "${public%/*}"
fi
echo "dist/ (the commit's time $(date -d "@$SOURCE_DATE_EPOCH" '+%F %T %Z'), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
cat dist/SHA256SUMS
if [ ${#unsigned[@]} -ne 0 ]; then
    list=$(printf '%s, ' "${unsigned[@]}")
    echo "release.sh: an unsigned release: ${list%, }"
fi
