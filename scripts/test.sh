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
#
# The fuzzers leave a core idle for their last half-minute (four runs of 60 s and one of 30 s on
# two cores), so the sanitizer build starts beside them at the scheduler's idle priority: it gets
# only the time no fuzzer wants, and each fuzzer keeps a core of its own for its whole time. It
# runs in a process group of its own, which a failing step ends with the script; its output is
# in build/asan-beside-fuzzers.log.
mkdir -p build
set -m
chrt --idle 0 bash -c 'cmake --preset asan && cmake --build --preset asan' \
    </dev/null >build/asan-beside-fuzzers.log 2>&1 &
beside=$!
set +m
trap 'kill -- -"$beside" 2>/dev/null || true' EXIT
# The rest of the sanitizer build, then its tests; a failed build shows itself again here, in full.
# Once the fuzzers are done, what is left of the build runs at the normal priority again: at the
# idle one, a machine busy with other work would starve it and the command would never end.
asan_workflow() {
    for _ in 1 2 3; do # again, for what was started while the last pass ran
        for pid in $(pgrep -g "$beside" || true); do
            chrt --all-tasks --other --pid 0 "$pid" 2>/dev/null || true
        done
    done
    wait "$beside" || true
    trap - EXIT
    cmake --workflow --preset asan
}
step bash fuzz/run.sh 60
step asan_workflow
step cmake --workflow --preset windows
step cmake --workflow --preset ci
echo "== Time of each step"
printf '%s\n' "${times[@]}"
