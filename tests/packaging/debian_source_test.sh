#!/usr/bin/env bash
# Builds the Debian source package of the source tree in a scratch folder (in a git checkout,
# the files git tracks, as they are now, so that changes not yet committed are checked too; in a
# source unpacked from its package, every file but what the package's build leaves in debian/),
# and has lintian check it as strictly as it checks anything: any tag, down to pedantic and
# informational, fails.
#   debian_source_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
for tool in dpkg-source:dpkg-dev lintian:lintian; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "SKIPPED: ${tool%%:*} is not installed (apt-get install ${tool#*:})"
        exit 77
    fi
done
rm -rf "$work"
mkdir -p "$work/pozmod"
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qxF "$(cd "$source" && pwd -P)"; then
    (cd "$source" && git ls-files -z --cached) |
        (cd "$source" && tar --null --files-from=- --ignore-failed-read -c 2>/dev/null) | tar -x -C "$work/pozmod"
else
    # debian/rules' build folder and what debhelper writes beside it.
    excludes=(build .debhelper pozmod files '*.substvars' '*.debhelper.log' debhelper-build-stamp)
    tar -C "$source" --exclude-vcs --anchored "${excludes[@]/#/--exclude=./debian/}" -c . |
        tar -x -C "$work/pozmod"
fi
(cd "$work" && dpkg-source --build pozmod >/dev/null)
dsc=("$work"/pozmod_*.dsc)
lintian --version
# Without the overrides: they speak of what the binary package holds, which this check has not
# built, so here lintian would report them unused (packaging/build-deb.sh checks both together).
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --no-override "${dsc[0]}"
echo "${dsc[0]##*/}: no lintian tag"
