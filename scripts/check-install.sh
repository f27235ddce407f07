#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a desktop needs from it:
# every file in its place, the launcher entry and the metainfo valid, the manual page clean,
# and the installed program answering --version without a display.
# Usage: scripts/check-install.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app_id=$(sed -n 's/.*AppId = "\(.*\)";/\1/p' "$build/src/generated/pelorin_build.h")
[ -n "$app_id" ] || { echo "no application id in $build: build first" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
  if [ -f "$prefix/$1" ]; then echo "ok       $1"; else echo "MISSING  $1" >&2; status=1; fi
}
expect bin/pelorin
expect share/pelorin/Pelorin.html
expect share/pelorin/Pelorin_de.html
expect "share/applications/$app_id.desktop"
expect "share/metainfo/$app_id.metainfo.xml"
expect share/man/man1/pelorin.1.gz
expect share/doc/pelorin/copyright
expect share/doc/pelorin/changelog.gz
for size in 16 32 48 64 128 256; do
  expect "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
expect "share/icons/hicolor/scalable/apps/$app_id.svg"

# Nothing lands outside the prefix's usual folders.
unexpected=$(cd "$prefix" && find . -type f | grep -vE '^\./(bin|share/(pelorin|applications|metainfo|man/man1|doc/pelorin|icons/hicolor))/' || true)
if [ -n "$unexpected" ]; then echo "unexpected files: $unexpected" >&2; status=1; fi

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || status=1
grep -q "<id>$app_id</id>" "$prefix/share/metainfo/$app_id.metainfo.xml" || { echo "metainfo id is not $app_id" >&2; status=1; }
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || { echo "desktop Icon is not $app_id" >&2; status=1; }

# groff prints its warnings and still exits 0: any output is a fault.
page="$prefix/share/man/man1/pelorin.1.gz"
warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
if [ -n "$warnings" ]; then echo "$warnings" >&2; status=1; fi
man -l "$page" 2>&1 >/dev/null | grep . && status=1
MANWIDTH=80 man -l "$page" | grep -q 'EXIT STATUS' || { echo "man -l shows no page" >&2; status=1; }

version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/pelorin" --version)
echo "installed program: $version"
grep -q "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" <<<"$version" || status=1

[ $status -eq 0 ] && echo "install check passed" || echo "install check FAILED" >&2
exit $status
