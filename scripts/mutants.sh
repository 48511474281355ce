#!/usr/bin/env bash
# Mutation testing: plants small faults in the product's code (a comparison or a logical operator
# turned, a constant off by one, a condition negated, a call statement removed, a returned value
# replaced, an element dropped from a braced list of literals, one character of a literal that
# is data changed) and in the site's own files (the worker, the page's start and the page's
# policy: an option dropped, a comparison turned, a call removed, '*' added to a source), one
# at a time, builds each in a copy of the tree of its own (build/mutants/src) in the preset that
# compiles or assembles that file (release; windows for platform/win32/ and the Windows I/O; web
# for platform/web/ and the site), runs the tests of that build that can notice a fault in the
# file, and prints each mutant as killed, survived or did not build. The working tree is never
# changed. A path that names no file, or no product file, is an error.
#
# Usage: bash scripts/mutants.sh [--since REF] [--max N] [--list] [PATH...]
#   bash scripts/mutants.sh --since main          the lines changed since main
#   bash scripts/mutants.sh --max 120             the whole product, 120 mutants spread over it
#   bash scripts/mutants.sh core/subr.cpp         every mutant of one file
#   bash scripts/mutants.sh --list --since HEAD~3 only list what would be run
# Builds take 4 jobs unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
# A survivor is a missing test or a fault that changes nothing; the last line counts them:
#   mutants: N killed, M survived, K did not build
# The first run builds each preset it needs from nothing (minutes); later runs are incremental.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/mutants.py "$@"
