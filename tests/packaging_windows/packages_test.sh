#!/usr/bin/env bash
# Packs the Windows build into its zip and installer twice, unsigned and signed with a throwaway
# certificate authority and code-signing certificate made here: checks every program's signature
# against that authority, that a changed byte breaks it, and that removing a signature gives the
# unsigned bytes back. Checks what the zip holds, then installs the signed installer silently
# under Wine into a fresh prefix, checks the installed programs (signed), the Start-menu entry,
# the entry in the list of programs and pozmod-cli from a new command prompt through the user's
# PATH, uninstalls through that entry, and checks that nothing is left behind, on PATH neither.
# usage: packages_test.sh CPACK BUILD_DIR WORK_DIR WINE_RUN VERSION WITH_WINDOW WITH_CLI WITH_LICENSE
# (the WITH_* are 1 or 0: whether the build has pozmod.exe, pozmod-cli.exe, and a LICENSE)
set -euo pipefail
# (A grep -q that has its answer stops reading; so it reads from <(...), never from a pipe, where
# pipefail would count the writer's broken pipe as a failure.)

cpack=$1 build=$2 work=$3 wine_run=$4 version=$5 with_window=$6 with_cli=$7 with_license=$8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v makensis >/dev/null || { echo "makensis (Debian's nsis) is missing" >&2; exit 77; }
command -v osslsigncode >/dev/null || { echo "osslsigncode is missing" >&2; exit 77; }

rm -rf "$work"
mkdir -p "$work"
name=pozmod-$version-win64
pack() { # DIR: the zip and the installer into DIR, signed as the environment says
    mkdir -p "$1"
    (cd "$1" && "$cpack" --config "$build/CPackConfig.cmake" -B "$1" >cpack.log 2>&1) ||
        { cat "$1/cpack.log" >&2; fail "cpack"; }
    [ -f "$1/$name.zip" ] || fail "no $1/$name.zip"
    [ -f "$1/$name.exe" ] || fail "no $1/$name.exe"
}
export SOURCE_DATE_EPOCH=1700000000
(unset POZMOD_SIGN_KEY POZMOD_SIGN_CERT POZMOD_SIGN_TIMESTAMP && pack "$work/unsigned")

# The throwaway authority and certificate, in a folder of their own.
# shellcheck source=tests/packaging_windows/signing_helpers.sh
. "$(dirname "$0")/signing_helpers.sh"
keys=$work/keys
throwaway_keys "$keys"
POZMOD_SIGN_KEY=$keys/sign.key POZMOD_SIGN_CERT=$keys/sign.pem pack "$work/signed"
zip=$work/signed/$name.zip
installer=$work/signed/$name.exe

verify() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >/dev/null 2>&1; }
signed() { # FILE: its signature is the throwaway signer's and holds
    verify_signed "$keys" "$1" "$work/verify.log" ||
        { cat "$work/verify.log" >&2; fail "$1 is not signed by the throwaway signer"; }
}
# Each program in the zip signed, and its signature removed, the unsigned program byte for byte.
mkdir "$work/signed/zip" "$work/unsigned/zip"
(cd "$work/signed/zip" && cmake -E tar xf "$zip")
(cd "$work/unsigned/zip" && cmake -E tar xf "$work/unsigned/$name.zip")
for program in "$work/signed/zip/$name"/*.exe; do
    signed "$program"
    same_unsigned "$program" "$work/unsigned/zip/$name/${program##*/}" ||
        fail "${program##*/} without its signature is not the unsigned program"
    if verify "$work/unsigned/zip/$name/${program##*/}"; then fail "the unsigned ${program##*/} verifies"; fi
done
signed "$installer"
# One changed byte, in the middle of the installer's packed programs: the signature fails.
cp "$installer" "$work/changed.exe"
flip_byte "$work/changed.exe" $(($(stat -c %s "$installer") / 2))
cmp -s "$installer" "$work/changed.exe" && fail "the byte did not change"
if verify "$work/changed.exe"; then fail "an installer with a changed byte still verifies"; fi
# Signing and removing the signature gives back the installer as makensis wrote it.
cp "$work/unsigned/$name.exe" "$work/resigned.exe"
POZMOD_SIGN_KEY=$keys/sign.key POZMOD_SIGN_CERT=$keys/sign.pem \
    bash "$(dirname "$0")/../../packaging/windows/sign.sh" "$work/resigned.exe" >/dev/null
same_unsigned "$work/resigned.exe" "$work/unsigned/$name.exe" || fail "the installer without its signature is not the unsigned one"
echo "signed and verified against the throwaway authority: $(cd "$work/signed/zip/$name" && echo *.exe) $name.exe; without their signatures, the unsigned bytes"

# What each package should hold: the programs the build has, the README, the licence if any.
expected=(README.txt)
[ "$with_window" = 1 ] && expected+=(pozmod.exe)
[ "$with_cli" = 1 ] && expected+=(pozmod-cli.exe)
[ "$with_license" = 1 ] && expected+=(LICENSE.txt)
expected_sorted=$(printf '%s\n' "${expected[@]}" | sort)

# The zip: exactly those files, in one folder named after the package.
listing=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
want=$(printf "$name/%s\n" "${expected[@]}" | sort)
[ "$listing" = "$want" ] || fail "the zip holds
$listing
instead of
$want"
echo "zip: $(echo "$listing" | tr '\n' ' ')"

# The installer asks for no administrator rights (Wine runs everything as one, so its manifest
# is where that shows), and is a 64-bit program, which this machine's Wine runs.
grep -q 'requestedExecutionLevel level="asInvoker"' <(strings "$installer") ||
    fail "the installer's manifest asks for more than the user's rights"
grep -q 'PE32+ executable (GUI) x86-64' <(file "$installer") || fail "the installer is not a 64-bit program"

# A fresh prefix, so that what the installer leaves behind is all there is to find. Wine must not
# copy the Start-menu entry into this machine's own menus (winemenubuilder).
export WINEPREFIX=$work/wine-prefix
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() { "$wine_run" "$@"; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pozmod'
wine cmd /c exit 0 # makes the prefix
# The user's own PATH holds a folder already, which must stay as it is, before and after.
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Tools' /f >/dev/null
user_path() { wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_EXPAND_SZ *//p'; }
users=$WINEPREFIX/drive_c/users
before=$(cd "$WINEPREFIX/drive_c" && find . | sort)

wine "$installer" /S
wineserver -w

dir=$(find "$users" -path '*/AppData/Local/Programs/Pozmod' -type d)
[ -n "$dir" ] || fail "nothing installed in the user's programs folder"
installed=$(cd "$dir" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "$expected_sorted" Uninstall.exe | sort)" ] ||
    fail "installed: $installed"
echo "installed in ${dir#"$WINEPREFIX/"}: $(echo "$installed" | tr '\n' ' ')"

shortcut=$(find "$users" -name Pozmod.lnk)
if [ "$with_window" = 1 ]; then
    [ -n "$shortcut" ] || fail "no Start-menu entry Pozmod"
    case $shortcut in */Start\ Menu/Programs/Pozmod.lnk) ;; *) fail "the entry is at $shortcut" ;; esac
    grep -qi 'Pozmod\\pozmod.exe' <(strings -el "$shortcut") || fail "the Start-menu entry does not start pozmod.exe"
    echo "Start-menu entry: ${shortcut#"$WINEPREFIX/"}"
else
    [ -z "$shortcut" ] || fail "a Start-menu entry without a window to start: $shortcut"
fi

entry=$(wine reg query "$key" | tr -d '\r')
for want in "DisplayName    REG_SZ    Pozmod" "DisplayVersion    REG_SZ    $version" "NoModify    REG_DWORD    0x1"; do
    grep -qF "$want" <<<"$entry" || fail "the uninstall entry lacks '$want':
$entry"
done
echo "uninstall entry: $key"

if [ "$with_cli" = 1 ]; then
    answer=$(wine "$dir/pozmod-cli.exe" 'ab-12 c' 12345 | tr -d '\r')
    [ "$answer" = $'11AB12C\n2012345' ] || fail "the installed pozmod-cli.exe answered '$answer'"
    echo "installed pozmod-cli.exe answered: $(echo "$answer" | tr '\n' ' ')"
    # A new command prompt finds it by name alone, through the user's PATH.
    found=$(wine cmd /c pozmod-cli --version 2>&1 | tr -d '\r') ||
        fail "a new cmd /c pozmod-cli --version failed: $found"
    grep -qF "$version" <<<"$found" || fail "cmd /c pozmod-cli --version printed '$found'"
    windir=$(wine winepath -w "$dir" 2>/dev/null | tr -d '\r')
    [ "$(user_path)" = "C:\Tools;$windir" ] || fail "the user's PATH is '$(user_path)'"
    echo "a new cmd /c pozmod-cli --version: $found (the user's PATH: $(user_path))"
fi
for program in "$dir"/*.exe; do signed "$program"; done
# Installed again over itself, as an update is: the folder stays on PATH once.
wine "$installer" /S
wineserver -w
[ "$(user_path)" = "C:\Tools;$(wine winepath -w "$dir" 2>/dev/null | tr -d '\r')" ] ||
    fail "installed twice, the user's PATH is '$(user_path)'"

# Uninstalls as the list of programs would: its silent command.
quiet=$(grep QuietUninstallString <<<"$entry" | sed 's/.*REG_SZ    //')
[[ $quiet =~ ^\"(.*)\"\ /S$ ]] || fail "QuietUninstallString is '$quiet'"
uninstaller=$(wine winepath -u "${BASH_REMATCH[1]}" 2>/dev/null | tr -d '\r')
[ "$uninstaller" -ef "$dir/Uninstall.exe" ] || fail "the uninstall entry names $uninstaller"
wine "$uninstaller" /S
wineserver -w # the uninstaller goes on from a copy of itself, to delete the original

[ ! -e "$dir" ] || fail "left behind: $(cd "$dir" && find .)"
[ -z "$(find "$users" -name Pozmod.lnk)" ] || fail "the Start-menu entry is left behind"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is left behind"; fi
[ "$(user_path)" = 'C:\Tools' ] || fail "after uninstalling, the user's PATH is '$(user_path)'"
if [ "$with_cli" = 1 ]; then
    if gone=$(wine cmd /c pozmod-cli --version 2>&1); then
        fail "a new cmd /c pozmod-cli --version still runs it: $gone"
    fi
    echo "after uninstalling, a new cmd /c pozmod-cli --version: $(tr -d '\r' <<<"$gone")"
fi
after=$(cd "$WINEPREFIX/drive_c" && find . | sort)
# New in the prefix may be only temporary files and the user's programs folder, a known folder
# of Windows' own (FOLDERID_UserProgramFiles) that the installer made and that stays.
new=$(comm -13 <(echo "$before") <(echo "$after") | grep -iv '/temp\b\|/temp/\|/AppData/Local/Programs$' || true)
[ -z "$new" ] || fail "left behind in the prefix: $new"
echo "uninstalled: nothing left behind"

# A PATH longer than the installer's strings (1024 characters) would be read cut short: it is
# left exactly as it was, installing and uninstalling.
long=$(printf 'C:\\Tools\\%04d;' $(seq 1 100))C:\Last
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$long" /f >/dev/null
wine "$installer" /S
wineserver -w
[ "$(user_path)" = "$long" ] || fail "installing changed a long PATH to '$(user_path)'"
wine "$uninstaller" /S
wineserver -w
[ "$(user_path)" = "$long" ] || fail "uninstalling changed a long PATH to '$(user_path)'"
echo "a PATH of ${#long} characters: left as it was"

# The prefix is some 700 MB; it stays only when a check above has failed, to be looked into.
wineserver -w
rm -rf "$WINEPREFIX"
