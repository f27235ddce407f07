#!/usr/bin/env bash
# Fails when the last ctest run in BUILD_DIR skipped a test function that tests/skips.txt does not
# list, and names each skip it found. Run after ctest:  scripts/check-skips.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
log=${1:-build}/Testing/Temporary/LastTest.log
[ -f "$log" ] || { echo "check-skips: no test log at $log" >&2; exit 1; }
awk -v list=tests/skips.txt '
  BEGIN {
    while ((getline line < list) > 0) {
      if (line ~ /^[[:space:]]*(#|$)/) continue
      split(line, f, " "); allowed[f[1] " " f[2]] = 1
    }
  }
  /^[0-9]+\/[0-9]+ Test: / { test = $3 }
  /^SKIP   : / {
    fn = $3; sub(/\(.*/, "", fn); sub(/^.*::/, "", fn)
    key = test " " fn
    if (key in allowed) print "check-skips: listed skip: " key
    else { print "check-skips: skipped, and not in tests/skips.txt: " key " (" $0 ")"; bad = 1 }
  }
  END { exit bad }' "$log"
