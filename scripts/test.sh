#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step's time, printed at the end, so that a slow step shows.
times=()
step() {
    local started=$SECONDS
    "$@"
    times+=("$(printf '%5d s  %s' $((SECONDS - started)) "$*")")
}

step scripts/setup-deps.sh test
# Every fuzz target for a bounded time, then every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the Windows programs and their tests under Wine, and last
# every test of the optimised build as it ships, the web site's in headless Chromium among them,
# so that the output closes with that run's summary and the time each step took. Each build is
# made once; the tests of each run side by side (the presets say how many at once).
step bash fuzz/run.sh 60
step cmake --workflow --preset asan
step cmake --workflow --preset windows
step cmake --workflow --preset ci
echo "== Time of each step"
printf '%s\n' "${times[@]}"
