#!/usr/bin/env bash
# Builds the fuzz targets (preset `fuzz`, clang) and runs each one for a bounded time. Prints how
# many inputs each target ran, and fails when any target finds an input that crashes it, trips a
# sanitizer or breaks one of its checks.
#
# Usage: bash fuzz/run.sh [seconds-per-target] [target...]
#   bash fuzz/run.sh                  every target for 60 s each, as CI runs them
#   bash fuzz/run.sh 3600             every target for an hour each
#   bash fuzz/run.sh 600 pad filters  only the named targets
# Targets run side by side, one a core (POZMOD_FUZZ_JOBS sets how many at once): each still has
# a core of its own for its whole time, and the run ends sooner.
# A target built with a long-input size (see fuzz/CMakeLists.txt) also runs half that time again
# on inputs up to that size. The corpus each run grows is kept in fuzz/corpus-work/ (ignored by
# git) and the next run starts from it, so longer runs build on earlier ones. A failing input is
# saved under build/fuzz/crashes/; `build/fuzz/fuzz/fuzz_<target> <file>` replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: fuzz/run.sh [seconds-per-target] [target...]" >&2; exit 2; }
wanted=("${@:2}")

cmake --preset fuzz
cmake --build --preset fuzz

bin=build/fuzz/fuzz
if [ ! -s "$bin/targets.txt" ]; then
    echo "No fuzz targets were built: they need clang with its libFuzzer runtime (see above)." >&2
    exit 1
fi
mkdir -p build/fuzz/crashes build/fuzz/logs
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

jobs=${POZMOD_FUZZ_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "POZMOD_FUZZ_JOBS must be a whole number above 0" >&2; exit 2; }
rm -f build/fuzz/logs/*.result
names=()

# run <target> <run name> <max input length> <seconds> [more libFuzzer flags and seed folders]
# New inputs go to the first folder given to libFuzzer, the run's own one under corpus-work.
# Its line of the summary goes to build/fuzz/logs/<run name>.result, "FAILED" in it on failure.
run() {
    local target=$1 name=$2 max_len=$3 time=$4
    shift 4
    local work=fuzz/corpus-work/$name log=build/fuzz/logs/$name.log flags=() seeds=() arg
    [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
    for arg in "$@"; do
        if [[ $arg == -* ]]; then flags+=("$arg"); else seeds+=("$arg"); fi
    done
    mkdir -p "$work"
    echo "== $name: $time s, inputs up to $max_len bytes"
    local status=0
    "$bin/fuzz_$target" -max_total_time="$time" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/crashes/$name-" "${flags[@]}" "$work" "${seeds[@]}" \
        </dev/null >"$log" 2>&1 || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        printf '%-22s FAILED (exit %d), log %s\n' "$name" "$status" "$log" >"build/fuzz/logs/$name.result"
    else
        printf '%-22s %12s inputs in %4d s, %8d a second\n' "$name" "$runs" "$time" $((runs / time)) \
            >"build/fuzz/logs/$name.result"
    fi
}

# Starts a run in the background once fewer than $jobs are going.
start() {
    while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    names+=("$2")
    run "$@" &
}

# Long seeds for a long-input run: each seed doubled until it is at least half the size.
long_seeds() {
    local target=$1 size=$2 dir=build/fuzz/long-seeds/$1
    rm -rf "$dir"
    mkdir -p "$dir"
    local seed out
    for seed in "fuzz/corpus/$target"/*; do
        [ -s "$seed" ] || continue
        out=$dir/$(basename "$seed")
        cp "$seed" "$out"
        while [ "$(stat -c %s "$out")" -lt $((size / 2)) ]; do
            cat "$out" "$out" >"$out.next"
            mv "$out.next" "$out"
        done
    done
    echo "$dir"
}

while read -r target long_max_len; do
    if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $target "* ]]; then
        continue
    fi
    start "$target" "$target" 4096 "$seconds"
    if [ -n "$long_max_len" ]; then
        start "$target" "$target-long" "$long_max_len" $(((seconds + 1) / 2)) -len_control=0 \
            "$(long_seeds "$target" "$long_max_len")"
    fi
done <"$bin/targets.txt"
wait

if [ ${#names[@]} -eq 0 ]; then
    echo "No fuzz target matches: ${wanted[*]}" >&2
    exit 2
fi
echo "== Fuzzing summary"
failed=()
for name in "${names[@]}"; do
    if [ ! -s "build/fuzz/logs/$name.result" ]; then
        echo "$name: the run ended without a result" >"build/fuzz/logs/$name.result"
        echo "FAILED" >>"build/fuzz/logs/$name.result"
    fi
    cat "build/fuzz/logs/$name.result"
    grep -q FAILED "build/fuzz/logs/$name.result" && failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]} (failing inputs in build/fuzz/crashes/)" >&2
    exit 1
fi
