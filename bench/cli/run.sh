#!/usr/bin/env bash
# Throughput of pozmod-cli beside `cat` and beside a Python loop with python3-stdnum, over three inputs of
# 10 million generated lines each: reference data to compute, the references computed from it to
# check, and the same references, nine in ten with a typical fault, to check; then the time of
# 1,000 request/answer round trips through a pipe, and the CSV mode beside the line mode on the same
# data (not a test: it prints figures).
#
#   bench/cli/run.sh [PATH-TO-pozmod-cli]     (default: build/release/cli/pozmod-cli)
#
# POZMOD_BENCH_LINES (default 10000000) sets the number of lines of each, POZMOD_BENCH_PYTHON_LINES (default
# 1000000) the subset that the much slower Python loop runs over; its time is scaled to all lines.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cli="${1:-$root/build/release/cli/pozmod-cli}"
if [[ ! -x "$cli" ]]; then
    echo "run.sh: no pozmod-cli at $cli; build it first (cmake --build --preset release)" >&2
    exit 2
fi

# Debian's python3-stdnum serves Debian's own interpreter, which a python3 earlier on PATH may not be.
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
if ! "$python" -c 'import stdnum.iso7064.mod_97_10' 2>/dev/null; then
    echo "installing python3-stdnum" >&2
    if [[ $(id -u) -eq 0 ]]; then
        apt-get install -y python3-stdnum >&2
    elif command -v sudo >/dev/null; then
        sudo apt-get install -y python3-stdnum >&2
    else
        echo "run.sh: python3-stdnum is missing; as root, run: apt-get install python3-stdnum" >&2
        exit 1
    fi
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$python" "$root/bench/cli/bench.py" "$cli" "$work" "${POZMOD_BENCH_LINES:-10000000}" \
    "${POZMOD_BENCH_PYTHON_LINES:-1000000}"
"$python" "$root/bench/cli/round_trip.py" "$cli" 1000
"$python" "$root/bench/cli/csv_bench.py" "$cli" "$work" "${POZMOD_BENCH_LINES:-10000000}"
