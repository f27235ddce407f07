#!/usr/bin/env bash
# Runs every benchmark program of BUILD_DIR once, in a short mode (one repetition, a short minimum
# time), so that none stops building or running unseen. The ratios are printed, not judged: the
# figures of docs/DEVELOPING.md come from full runs on a quiet machine.
#   scripts/bench-short.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
found=0
for program in "$build"/bench/*/bench_*; do
  [ -x "$program" ] || continue
  found=$((found + 1))
  echo "== $program"
  start=$SECONDS
  "$program" --benchmark_repetitions=1 --benchmark_min_time=0.01 --benchmark_report_aggregates_only=false
  echo "== $program: $((SECONDS - start)) s"
done
# The crash test of the journalled save, with a few kills; it prints its seed.
echo "== crash_save"
"$build"/bench/storage/crash_save 30
[ "$found" -gt 0 ] || { echo "bench-short: no benchmark programs in $build/bench" >&2; exit 1; }
echo "bench-short: $found benchmark programs ran"
