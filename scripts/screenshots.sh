#!/usr/bin/env bash
# Pictures of every window under Xvfb on a 1366x768 screen, under a light, a dark and a
# high-contrast palette (NAME-light.png, NAME-dark.png, NAME-high-contrast.png), at today's sizes,
# with a 14-point font at 144 dpi and at twice the scale: OUT/default, OUT/font14-144dpi and
# OUT/scale2 (default OUT: build/screenshots). The contrast test draws each window on the X server
# and saves it; it also fails on text that does not stand out. PELORIN_DISPLAY picks the display.
# Usage: scripts/screenshots.sh [OUT]   (needs scripts/deps.sh --with-x and a build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
test_program=build/tests/ui/app/tst_contrast
[ -x "$test_program" ] || { echo "Build first: cmake --build --preset default" >&2; exit 1; }

display=${PELORIN_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

status=0
for setting in "default:" "font14-144dpi:PELORIN_TEST_POINT_SIZE=14 QT_FONT_DPI=144" "scale2:QT_SCALE_FACTOR=2"; do
  name=${setting%%:*}
  variables=${setting#*:}
  # shellcheck disable=SC2086 # the settings are words
  env $variables DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    PELORIN_SCREENSHOT_DIR="$out/$name" "$test_program" -silent || status=1
done
echo "pictures in $out"
exit $status
