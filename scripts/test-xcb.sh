#!/usr/bin/env bash
# The key tests once more under X11 with the GNOME key scheme (tests/ui/logwindow/CMakeLists.txt):
# offscreen Qt uses another key scheme, so these catch a window key that a box takes first.
# Starts an Xvfb of its own on a free display, runs the tests against BUILD, and stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

cmake -S . -B "$build" -DPELORIN_XCB_DISPLAY=":$display" >/dev/null
ctest --test-dir "$build" -R '_gnome$' --output-on-failure
# The next configure of this tree runs no X tests unless asked again.
cmake -S . -B "$build" -DPELORIN_XCB_DISPLAY= >/dev/null
