#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh test
cmake --workflow --preset ci
# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz
# target for a bounded time.
cmake --workflow --preset asan
bash fuzz/run.sh 60
