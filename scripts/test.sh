#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh test
# Every fuzz target for a bounded time, then every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the Windows programs and their tests under Wine, and last
# every test of the optimised build as it ships, the web site's in headless Chromium among them,
# so that the output closes with that run's summary. Each build is made once; the tests of each
# run side by side (the presets say how many at once).
bash fuzz/run.sh 60
cmake --workflow --preset asan
cmake --workflow --preset windows
cmake --workflow --preset ci
