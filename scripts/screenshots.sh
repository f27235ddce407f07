#!/usr/bin/env bash
# Pictures of every window under Xvfb, at today's sizes, at twice the scale and with a 14-point
# font: OUT/default, OUT/scale2 and OUT/font14 (default OUT: build/screenshots). The window test
# draws each window on the X server and saves it; it also fails on any control that is cut.
# Usage: scripts/screenshots.sh [OUT]   (needs scripts/deps.sh --with-x and a build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
test_program=build/tests/ui/app/tst_windowlayout
[ -x "$test_program" ] || { echo "Build first: cmake --build --preset default" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

status=0
for setting in "default:" "scale2:QT_SCALE_FACTOR=2" "font14:PELORIN_TEST_POINT_SIZE=14"; do
  name=${setting%%:*}
  variable=${setting#*:}
  env ${variable:+"$variable"} DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    PELORIN_SCREENSHOT_DIR="$out/$name" "$test_program" -silent || status=1
done
echo "pictures in $out"
exit $status
