#!/usr/bin/env bash
# Makes a signed release of this checkout's last commit (scripts/release.sh, in a clone in a
# scratch folder) with throwaway keys made here, a certificate authority, a code-signing
# certificate and a minisign key, and checks it as a user and an IT department would:
#   - every Windows program (in the zip, the installer, and the uninstaller it installs) carries
#     an Authenticode signature that osslsigncode verifies against that authority, and the
#     signed programs run under Wine;
#   - SHA256SUMS.minisig verifies with minisign -V, and the sums with sha256sum --check;
#   - one changed byte fails: in the installer (its signature), in the zip (its sum), in
#     SHA256SUMS (its signature);
#   - each program in the zip without its signature is the unsigned build's, byte for byte.
# The keys never leave the scratch folder, and nothing prints them. It takes a release's time.
# Exits 0 and removes the folder when all holds; else says what failed, keeps it, and exits 1.
# usage: scripts/check-signed-release.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$(date +%s)
scripts/setup-deps.sh release
scripts/setup-deps.sh test >/dev/null # Wine, to run the signed programs

work=$(mktemp -d "${TMPDIR:-/tmp}/pozmod-signed.XXXXXX")
fail() {
    echo "FAIL: $*" >&2
    echo "(the release, its log and the keys are in $work)" >&2
    exit 1
}

# shellcheck source=tests/packaging_windows/signing_helpers.sh
. tests/packaging_windows/signing_helpers.sh
keys=$work/keys
throwaway_keys "$keys"
minisign -G -W -p "$keys/minisign.pub" -s "$keys/minisign.key" >/dev/null

clone=$work/pozmod
git clone --quiet --no-hardlinks "$root" "$clone"
git -C "$clone" checkout --quiet --detach "$(git rev-parse HEAD)"
echo "Signed release of $(git log -1 --format='%h (%s)'), from $(date -u +%T) UTC; its log: $work/release.log"
(cd "$clone" && POZMOD_SIGN_KEY=$keys/sign.key POZMOD_SIGN_CERT=$keys/sign.pem \
    POZMOD_SIGN_CA=$keys/ca.pem POZMOD_MINISIGN_KEY=$keys/minisign.key bash scripts/release.sh) \
    >"$work/release.log" 2>&1 || { tail -n 30 "$work/release.log"; fail "release.sh"; }
grep -F 'release.sh: an unsigned release' "$work/release.log" && fail "release.sh made the release unsigned"
dist=$clone/dist
version=$(sed -nE 's/^ +VERSION ([0-9.]+)$/\1/p' CMakeLists.txt | head -n 1)
name=pozmod-$version-win64

verify() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >/dev/null 2>&1; }
signed() { # FILE: signed by the throwaway signer, and the signature holds
    verify_signed "$keys" "$1" "$work/verify.log" ||
        { cat "$work/verify.log" >&2; fail "${1##*/} is not signed by the throwaway signer"; }
}

# The programs in the zip, and without their signatures, the unsigned build's programs.
mkdir "$work/zip" "$work/unsigned"
(cd "$work/zip" && cmake -E tar xf "$dist/$name.zip")
(cd "$clone" && env -u POZMOD_SIGN_KEY -u POZMOD_SIGN_CERT SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)" \
    fakeroot cpack --config build/dist-windows/CPackConfig.cmake -B "$work/unsigned" >/dev/null)
(cd "$work/unsigned" && cmake -E tar xf "$name.zip")
for program in "$work/zip/$name"/*.exe; do
    signed "$program"
    same_unsigned "$program" "$work/unsigned/$name/${program##*/}" ||
        fail "${program##*/} without its signature is not the unsigned build's"
    echo "signed and verified: ${program##*/} (without its signature: the unsigned bytes)"
done
signed "$dist/$name.exe"
echo "signed and verified: $name.exe"

# The signed programs under Wine: the installer installs, the installed uninstaller is signed,
# the installed pozmod-cli computes.
export WINEPREFIX=$work/wine-prefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
"$wine" cmd /c exit 0 >/dev/null 2>&1
"$wine" "$dist/$name.exe" /S
wineserver -w
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Pozmod' -type d)
[ -n "$installed" ] || fail "the signed installer installed nothing"
for program in "$installed"/*.exe; do
    signed "$program"
    echo "installed, signed and verified: ${program##*/}"
done
answer=$("$wine" "$installed/pozmod-cli.exe" 'ab-12 c' | tr -d '\r')
[ "$answer" = 11AB12C ] || fail "the signed pozmod-cli.exe answered '$answer'"
echo "the signed pozmod-cli.exe under Wine: $answer"
wineserver -k || true

# The sums and their signature, as a user checks a download.
(cd "$dist" && minisign -V -q -p "$keys/minisign.pub" -m SHA256SUMS) || fail "SHA256SUMS.minisig does not verify"
(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "the sums do not match"
echo "SHA256SUMS.minisig verified (minisign -V), and every sum (sha256sum --check)"

# One changed byte, in each of three places.
changed=$work/changed
cp -r "$dist" "$changed"
flip_byte "$changed/$name.exe" $(($(stat -c %s "$changed/$name.exe") / 2))
if verify "$changed/$name.exe"; then fail "an installer with a changed byte still verifies"; fi
flip_byte "$changed/$name.zip" $(($(stat -c %s "$changed/$name.zip") / 2))
if (cd "$changed" && sha256sum --check --quiet --ignore-missing SHA256SUMS) >/dev/null 2>&1; then
    fail "a zip with a changed byte still matches its sum"
fi
flip_byte "$changed/SHA256SUMS" 0
if (cd "$changed" && minisign -V -q -p "$keys/minisign.pub" -m SHA256SUMS) 2>/dev/null; then
    fail "a SHA256SUMS with a changed byte still verifies"
fi
echo "one changed byte fails: the installer's signature, the zip's sum, the signature of SHA256SUMS"

rm -rf "$work"
echo "Signed release checked ($((($(date +%s) - started + 30) / 60)) min)."
