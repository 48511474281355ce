#!/usr/bin/env bash
# scripts/setup-deps.sh against a machine it is told about by stand-ins for dpkg-query, id and
# apt-get: a package whose triggers are still to run counts as installed; a missing one is
# installed when root, and without root or sudo it is named in one line with status 1.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
failed=0

# FAKE_STATUS: "package=status ..." for the packages that are not simply installed.
cat >"$fake/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
for entry in $FAKE_STATUS; do
    if [ "${entry%%=*}" = "$package" ]; then
        [ "${entry#*=}" = missing ] && exit 1
        echo -n "install ok ${entry#*=}"
        exit 0
    fi
done
echo -n "install ok installed"
STUB
cat >"$fake/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$fake/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_LOG"
STUB
chmod +x "$fake/dpkg-query" "$fake/id" "$fake/apt-get"

check() { # what expected-status expected-stderr expected-apt-calls FAKE_UID FAKE_STATUS
    local what=$1 status=$2 err=$3 calls=$4
    : >"$fake/log"
    # No sudo on this PATH: only the stand-ins and bash.
    env -i PATH="$fake" FAKE_UID="$5" FAKE_STATUS="$6" FAKE_LOG="$fake/log" \
        "$BASH" "$root/scripts/setup-deps.sh" run >"$fake/out" 2>"$fake/err"
    local got=$?
    local got_calls
    got_calls=$(grep -c "install" "$fake/log")
    if [ "$got" != "$status" ] || [ "$(cat "$fake/err")" != "$err" ] || [ "$got_calls" != "$calls" ]; then
        echo "FAILED: $what: status $got (expected $status), calls of apt-get install $got_calls (expected $calls)"
        sed 's/^/    stderr: /' "$fake/err"
        echo "    expected: $err"
        failed=1
    else
        echo "ok: $what"
    fi
}

check "everything installed" 0 "" 0 1000 ""
check "triggers pending or awaited count as installed" 0 "" 0 1000 \
    "cmake=triggers-pending qt6-base-dev=triggers-awaited"
check "a package missing, as a user without sudo" 1 \
    "$root/scripts/setup-deps.sh: missing packages; as root, run: apt-get install cmake" 0 1000 "cmake=missing"
check "a package missing, as root" 0 "" 1 0 "cmake=missing ninja-build=triggers-pending"
grep -q "install -y -qq --no-install-recommends cmake$" "$fake/log" ||
    { echo "FAILED: root installs only the missing package: $(cat "$fake/log")"; failed=1; }
exit $failed
