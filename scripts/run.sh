#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target pozmod
# Without a display the program says so in one line and exits with status 1.
exec build/release/app/pozmod
