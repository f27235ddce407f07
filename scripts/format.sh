#!/usr/bin/env bash
# Checks that every C++ file follows .clang-format (clang-format 14), or formats them in place.
#   scripts/format.sh           check: names each file that differs and fails
#   scripts/format.sh --fix     format the tree
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
clang-format-14 --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files follow .clang-format"
