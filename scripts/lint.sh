#!/usr/bin/env bash
# Static analysis of src/ and fails on any finding: clang-tidy 14 with the checks of .clang-tidy,
# then clazy 1.11 with the checks below. Needs a configured and built tree (compile_commands.json
# and the moc files):  scripts/lint.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json; build first" >&2; exit 1; }
# clazy's levels 0 and 1, less non-pod-global-static: the program's caption tables are built once
# at start, and the check guards libraries whose load time others pay.
clazy_checks=level0,level1,no-non-pod-global-static

mapfile -t files < <(find src -name '*.cpp' | sort)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
jobs=$(nproc)
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clang-tidy-14 -p "$build" --quiet >>"$out" 2>/dev/null || true
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clazy-standalone -checks="$clazy_checks" \
  -p "$build/compile_commands.json" >>"$out" 2>&1 || true
if grep -E 'warning:|error:' "$out"; then
  echo "lint: the findings above (clang-tidy: .clang-tidy; clazy: $clazy_checks)" >&2
  exit 1
fi
echo "lint: clang-tidy and clazy found nothing in ${#files[@]} files of src/"
