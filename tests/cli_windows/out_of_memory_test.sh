#!/usr/bin/env bash
# pozmod-cli.exe with a line too long for the memory it may have, under Wine: the lines before it
# are answered whole, nothing of it is written, it is named on standard error, and the status is 3.
# Wine accepts a job object's memory limit but does not enforce it, so the limit is set from
# outside, on the data the Wine process may map (RLIMIT_DATA), which Wine's allocations do count.
# A limited Wine program that is the first of its prefix starts the prefix's server and services,
# and they keep its limit for every program after it: so the limited programs run in a prefix of
# this test's own, whose server and services are started beforehand, outside the limit.
# usage: out_of_memory_test.sh EMULATOR pozmod-cli.exe PREFIX
set -euo pipefail
emulator=$1
cli=$2
export WINEPREFIX=$3
limit=$((192 << 20))
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

"$emulator" "$cli" --version >/dev/null # makes the prefix the first time
wineserver -k 2>/dev/null || true
wineserver -w
# up until the test ends it, with the short slice the programs started by the emulator have
python3 "$(dirname "$emulator")/short-slice.py" wineserver -p </dev/null >/dev/null 2>&1
"$emulator" "$cli" --version >/dev/null  # the services, started by a program without the limit

failed=0
for last in $'\n' ''; do
    what=$([ -n "$last" ] && echo "the line has a line end" || echo "the line has no line end")
    status=0
    { printf '12345\nab-12 c\n'; head -c $((2 * limit)) /dev/zero | tr '\0' 7; printf '%s12345\n' "$last"; } |
        prlimit --data=$limit "$emulator" "$cli" >"$work/out" 2>"$work/err" || status=$?
    printf '2012345\n11AB12C\n' >"$work/expected-out"
    echo "pozmod-cli: line 3: out of memory: the line is too long to hold; stopped before it" >"$work/expected-err"
    if ! cmp -s "$work/out" "$work/expected-out" || ! cmp -s "$work/err" "$work/expected-err" || [ "$status" != 3 ]; then
        echo "FAILED ($what): status $status, standard output:"
        head -c 200 "$work/out"
        echo "standard error:"
        head -c 500 "$work/err"
        failed=1
    else
        echo "passed ($what)"
    fi
done
exit $failed
