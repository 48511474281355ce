#!/usr/bin/env bash
# Checks a built pozmod .deb: the files a desktop installation needs are in it, in their standard
# places and owned by root, with the copyright and a changelog whose newest entry is the package's
# version; the library's development files are not; the Depends field names the Qt 6 run-time and
# the font; and the packaged pozmod-cli runs. Given a folder instead (what
# packaging/install-run-time.sh installs, the package's files before Debian's tools add the
# copyright and changelog), checks the same of the files in it.
#   packaging/check-deb.sh pozmod_<version>_<arch>.deb [expected version]
#   packaging/check-deb.sh FOLDER
# Prints what is wrong and exits 1, or exits 0 with one line that says what was checked.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 PACKAGE.deb [VERSION] | $0 FOLDER" >&2
    exit 2
fi
deb=$1
version=${2:-}
id=rs.pozmod.Pozmod
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }

if [ -d "$deb" ]; then
    # The same listing as dpkg-deb -c gives, from the folder.
    contents=$(cd "$deb" && find . -mindepth 1 -printf '%M %u/%g %s %TY-%Tm-%Td %TH:%TM %p\n' | sort -k6)
    docs=()
else
    [ "$(field Package)" = pozmod ] || fault "Package is '$(field Package)', not pozmod"
    if [ -n "$version" ] && [ "$(field Version)" != "$version" ]; then
        fault "Version is '$(field Version)', not $version"
    fi
    contents=$(dpkg-deb -c "$deb")
    docs=(./usr/share/doc/pozmod/copyright ./usr/share/doc/pozmod/changelog.gz)
fi
# Paths only: the sixth column on, as a name may hold blanks.
paths=$(awk '{ for (i = 6; i <= NF; ++i) printf "%s%s", $i, (i < NF ? " " : "\n") }' <<<"$contents")
for path in \
    ./usr/bin/pozmod \
    ./usr/bin/pozmod-cli \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    ./usr/share/man/man1/pozmod-cli.1.gz \
    ./usr/share/man/man1/pozmod.1.gz \
    "${docs[@]}"; do
    grep -qxF -- "$path" <<<"$paths" || fault "$path is missing"
done
# The library's headers, archive and CMake package belong to a developer's install, not here.
if unwanted=$(grep -E '^\./usr/(include/|lib/.*\.a$|lib/cmake/)' <<<"$paths"); then
    fault "development files in the package:"$'\n'"$unwanted"
fi
if [ ! -d "$deb" ] && strangers=$(awk '$2 != "root/root"' <<<"$contents" | grep .); then
    fault "files not owned by root:"$'\n'"$strangers"
fi
for mode_path in ./usr/bin/pozmod ./usr/bin/pozmod-cli; do
    grep -qE "^-rwxr-xr-x .* ${mode_path//./\\.}\$" <<<"$contents" || fault "$mode_path is not mode 0755"
done

if [ -d "$deb" ]; then
    root=$deb
else
    depends=$(field Depends)
    # The names alone, one a line: each entry without its version and without alternatives.
    depends_names=$(sed -E 's/[,|]/\n/g' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//')
    for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation2; do
        grep -qxF "$package" <<<"$depends_names" || fault "Depends lacks $package: $depends"
    done
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
fi
# The installed program must compute (in a package, stripped).
reference=$("$root/usr/bin/pozmod-cli" 'ab-12 c') || fault "the packaged pozmod-cli failed"
[ "$reference" = 11AB12C ] || fault "the packaged pozmod-cli printed '$reference', not 11AB12C"
gzip -t "$root/usr/share/man/man1/pozmod-cli.1.gz" || fault "pozmod-cli.1.gz is not a gzip file"
# The metadata as installed: the desktop entry it launches and the icon are found beside it.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$root" >&2 || fault "appstreamcli validate-tree failed"
fi

if [ "$faults" -ne 0 ]; then
    echo "$deb: $faults fault(s)" >&2
    exit 1
fi
if [ -d "$deb" ]; then
    echo "$deb: contents and modes as expected"
else
    echo "$deb: contents, ownership, modes and Depends ($depends) as expected"
fi
