#!/usr/bin/env bash
# The web page's benchmarks: start-up against the floor page, the site's size, a pasted
# mebibyte; or, with --trace, where a first visit's start goes. Builds the site (preset web)
# and the floor page first.
# Usage: bench/web/run.sh [--rounds N] [--busy-loops N] [--start-up-only] [--trace]   (measure.py --help)
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -d build/web ] || cmake --preset web >/dev/null
cmake --build --preset web --target web_site >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build build/web/wasm --target bench_web_floor >/dev/null
# The floor is served beside the site, from the same server.
work=build/web/bench-site
rm -rf "$work"
cp -r build/web/site "$work"
cp build/web/wasm/bench-floor/floor.{js,wasm,html} bench/web/paste-floor.html "$work"
python3 bench/web/measure.py "$work" "$@"
