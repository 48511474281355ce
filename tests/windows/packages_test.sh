#!/usr/bin/env bash
# Packs the Windows build into its zip and installer, checks what the zip holds, then installs
# the installer silently under Wine into a fresh prefix, checks the installed programs, the
# Start-menu entry and the entry in the list of programs, uninstalls through that entry, and
# checks that nothing is left behind.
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

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -B "$work" >cpack.log 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
name=pozmod-$version-win64
zip=$work/$name.zip
installer=$work/$name.exe
[ -f "$zip" ] || fail "no $zip"
[ -f "$installer" ] || fail "no $installer"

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
fi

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
after=$(cd "$WINEPREFIX/drive_c" && find . | sort)
# New in the prefix may be only temporary files and the user's programs folder, a known folder
# of Windows' own (FOLDERID_UserProgramFiles) that the installer made and that stays.
new=$(comm -13 <(echo "$before") <(echo "$after") | grep -iv '/temp\b\|/temp/\|/AppData/Local/Programs$' || true)
[ -z "$new" ] || fail "left behind in the prefix: $new"
echo "uninstalled: nothing left behind"

# The prefix is some 700 MB; it stays only when a check above has failed, to be looked into.
wineserver -w
rm -rf "$WINEPREFIX"
