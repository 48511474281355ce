#!/usr/bin/env bash
# Builds the release (scripts/release.sh) of this checkout's last commit twice, under conditions
# as unlike as this machine allows, and compares the two dist/ folders byte for byte:
#   first:  a clone in WORK/a/pozmod, umask 0022, TZ=UTC, as you;
#   second: a clone in WORK/second-build/elsewhere/pozmod-copy, umask 0002 (the clone's files and
#           folders writable by the group too), TZ=Pacific/Chatham (UTC+12:45 or +13:45), minutes
#           later, and, when run as root, as a throw-away user made for it and removed after.
# Both are unsigned, whatever signing settings the environment holds: the signatures are the
# releaser's alone (scripts/check-signed-release.sh checks them).
# Each build takes several minutes. Exits 0 when every file is the same, and removes WORK; else
# names each file that differs and where its bytes differ (with diffoscope's report where
# Debian's diffoscope is installed), keeps WORK to look into, and exits 1.
# usage: scripts/check-reproducible.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$(date +%s)

commit=$(git rev-parse HEAD)
echo "Building $(git log -1 --format='%h (%s)') twice."
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "(Changes not committed are in neither build: a release is built from a commit.)"
fi
scripts/setup-deps.sh release

work=$(mktemp -d "${TMPDIR:-/tmp}/pozmod-reproducible.XXXXXX")
chmod 755 "$work" # the second builder passes through it
user=""
cleanup() {
    if [ -n "$user" ]; then
        userdel "$user" || echo "could not remove the user $user" >&2
    fi
}
trap cleanup EXIT

clone() { # DIR: a clone of the commit, not linked to this repository's files
    git clone --quiet --no-hardlinks "$root" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}

build() { # NAME DIR UMASK TZ WHO [COMMAND PREFIX...]: release.sh in DIR, its output in WORK/NAME.log
    local name=$1 dir=$2 mask=$3 zone=$4 who=$5
    shift 5
    echo "$name build: in $dir, umask $mask, TZ=$zone, as $who, from $(date -u +%T) UTC"
    # shellcheck disable=SC2016 # the inner shell expands them
    if ! "$@" env -u POZMOD_SIGN_KEY -u POZMOD_SIGN_CERT -u POZMOD_SIGN_TIMESTAMP -u POZMOD_SIGN_CA \
        -u POZMOD_MINISIGN_KEY TZ="$zone" bash -c 'umask "$1" && cd "$2" && exec bash scripts/release.sh' \
        _ "$mask" "$dir" >"$work/$name.log" 2>&1; then
        tail -n 30 "$work/$name.log"
        echo "the $name build failed; its log: $work/$name.log"
        exit 1
    fi
}

a=$work/a/pozmod
(umask 0022 && clone "$a")
build first "$a" 0022 UTC "$(id -un)"

b=$work/second-build/elsewhere/pozmod-copy
(umask 0002 && clone "$b")
if [ "$(id -u)" -eq 0 ]; then
    user=pozmod-repro-$$
    useradd --user-group --no-create-home --home-dir "$work/home" --shell /bin/bash "$user"
    mkdir "$work/home"
    chown -R "$user:" "$work/home" "$work/second-build"
    # In a clean environment, as a login would give it.
    build second "$b" 0002 Pacific/Chatham "$user" \
        runuser -u "$user" -- env -i "HOME=$work/home" "PATH=$PATH"
else
    build second "$b" 0002 Pacific/Chatham "$(id -un) (not root: no user of its own)"
fi

# Where two files differ: their sizes, the first byte that differs, and how many do.
where() {
    local first count
    first=$(cmp "$1" "$2" 2>&1 | sed -nE 's/.*differ: byte ([0-9]+),.*/\1/p')
    count=$(cmp -l "$1" "$2" 2>/dev/null | wc -l)
    echo "$(stat -c %s "$1") and $(stat -c %s "$2") bytes; first difference at byte ${first:-(end of the shorter)}; $count bytes differ in the common length"
}

echo
faults=0
if ! names=$(diff <(ls "$a/dist") <(ls "$b/dist")); then
    echo "DIFFERENT FILES in the two dist/ folders (< only the first's, > only the second's):"
    grep '^[<>]' <<<"$names"
    faults=1
fi
for path in "$a"/dist/*; do
    file=${path##*/}
    [ -f "$b/dist/$file" ] || continue
    if cmp -s "$a/dist/$file" "$b/dist/$file"; then
        echo "same:    $file  $(sha256sum <"$a/dist/$file" | cut -d' ' -f1)"
        continue
    fi
    faults=1
    echo "DIFFERS: $file: $(where "$a/dist/$file" "$b/dist/$file")"
    if command -v diffoscope >/dev/null; then
        report=$work/diffoscope-$file.txt
        diffoscope --text "$report" "$a/dist/$file" "$b/dist/$file" >/dev/null 2>&1 || true
        head -n 40 "$report" | sed 's/^/    /'
        echo "    (diffoscope's whole report: $report)"
    else
        echo "    (apt-get install diffoscope-minimal to see what differs inside)"
    fi
done

minutes=$((($(date +%s) - started + 30) / 60))
if [ "$faults" -ne 0 ]; then
    echo "NOT REPRODUCIBLE ($minutes min); the builds and their logs are in $work"
    exit 1
fi
rm -rf "$work"
echo "Reproducible: every file of the release is the same in both builds ($minutes min)."
