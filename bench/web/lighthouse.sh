#!/usr/bin/env bash
# Lighthouse's scores for the site, with Debian's Chromium, on a phone (its default: a slow 4G
# network and a CPU four times slower, simulated) and on a desktop: performance,
# accessibility, best practices and SEO, with the metrics behind the performance score. Builds
# the site (preset web) and installs Lighthouse 12.2.3 from npm into build/web/lighthouse
# first (newer ones want Node 22). Usage: bench/web/lighthouse.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}
[ -d build/web ] || cmake --preset web >/dev/null
cmake --build --preset web --target web_site >/dev/null
tools=build/web/lighthouse
if [ ! -x "$tools/node_modules/.bin/lighthouse" ]; then
    npm install --silent --no-audit --no-fund --prefix "$tools" --save-exact lighthouse@12.2.3 >/dev/null
fi
chromium=/usr/lib/chromium/chromium
[ -x "$chromium" ] || chromium=$(command -v chromium)
flags="--headless=new --disable-gpu"
[ "$(id -u)" -ne 0 ] || flags="$flags --no-sandbox"

# The site from a static server on this machine, as a visitor gets it.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 -d build/web/site >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
until python3 -c "import socket; socket.create_connection(('127.0.0.1', $port))" 2>/dev/null; do sleep 0.1; done

out=build/web/lighthouse/reports
mkdir -p "$out"
for form in mobile desktop; do
    preset=()
    [ "$form" = mobile ] || preset=(--preset=desktop)
    for run in $(seq "$runs"); do
        CHROME_PATH=$chromium "$tools/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" "${preset[@]}" \
            --only-categories=performance,accessibility,best-practices,seo --chrome-flags="$flags" \
            --output=json --output-path="$out/$form-$run.json" --quiet
    done
done
python3 - "$out" "$runs" <<'PYTHON'
import json, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])
metrics = [("first-contentful-paint", "FCP"), ("largest-contentful-paint", "LCP"), ("total-blocking-time", "TBT"),
           ("speed-index", "SI"), ("cumulative-layout-shift", "CLS")]
for form in ["mobile", "desktop"]:
    reports = [json.load(open("%s/%s-%d.json" % (out, form, run))) for run in range(1, runs + 1)]
    print("%s (Lighthouse %s, %d runs; median, then each run):" % (form, reports[0]["lighthouseVersion"], runs))
    for category in ["performance", "accessibility", "best-practices", "seo"]:
        scores = [round(r["categories"][category]["score"] * 100) for r in reports]
        print("  %-15s %4d   %s" % (category, statistics.median(scores), " ".join(map(str, scores))))
    print("  " + ", ".join("%s %s" % (short, statistics.median_low([r["audits"][key]["displayValue"] for r in reports]))
                           for key, short in metrics))
    failed = sorted({a["id"] for r in reports for c in r["categories"].values() for ref in c["auditRefs"]
                     for a in [r["audits"][ref["id"]]] if a["score"] is not None and a["score"] < 1 and ref["weight"] > 0
                     and c["id"] != "performance"})
    if failed:
        print("  audits not passed: " + ", ".join(failed))
PYTHON
