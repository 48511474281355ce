#!/usr/bin/env bash
# Validates the desktop files with the tools distributions check them with.
#   check_metadata.sh desktop FILE.desktop
#   check_metadata.sh metainfo FILE.metainfo.xml PROJECT_VERSION
#   check_metadata.sh man PAGE...
#   check_metadata.sh changelog debian/changelog PROJECT_VERSION
# Exits 0 when valid, 1 when not, 77 (skipped) when the tool is not installed.
set -euo pipefail

need() {
    if ! command -v "$1" >/dev/null; then
        echo "SKIPPED: $1 is not installed (Debian package $2: apt-get install $2)"
        exit 77
    fi
}

case "$1" in
desktop)
    need desktop-file-validate desktop-file-utils
    # It exits 0 on warnings and hints, but those are faults too: a hint such as "no registered
    # main category" hides the program in a catch-all menu. A clean entry gets no output at all.
    if ! out=$(desktop-file-validate "$2" 2>&1) || [ -n "$out" ]; then
        echo "$out"
        exit 1
    fi
    echo "$2: valid"
    ;;
metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net "$2"
    # The newest release, the first one listed, must be the version being built.
    newest=$(grep -oE '<release [^>]*version="[^"]+"' "$2" | head -n 1 | sed -E 's/.*version="([^"]+)"/\1/')
    if [ "$newest" != "$3" ]; then
        echo "$2: the newest release is '$newest' but the project's version is $3: add a <release>"
        exit 1
    fi
    ;;
changelog)
    need dpkg-parsechangelog dpkg-dev
    # The Debian package takes its version from its changelog: it must be the project's.
    newest=$(dpkg-parsechangelog -l "$2" -S Version)
    if [ "$newest" != "$3" ]; then
        echo "$2: the newest entry is '$newest' but the project's version is $3: add an entry"
        exit 1
    fi
    echo "$2: the newest entry is $3"
    ;;
man)
    # The checks below are those of man-db's man (mandb is a tool of the same package).
    need mandb man-db
    shift
    for page in "$@"; do
        # As lintian checks a page: any warning of groff or man is printed on standard error.
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        if [ -n "$warnings" ]; then
            echo "$page:"$'\n'"$warnings"
            exit 1
        fi
        echo "$page: renders without warnings"
    done
    ;;
*)
    echo "usage: $0 desktop|metainfo|man FILE..." >&2
    exit 2
    ;;
esac
