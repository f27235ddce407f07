#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each, starting from the seed corpus in
# fuzz/corpus, and fails on the first crash, sanitizer report, leak or timeout, printing the
# input that failed. Build first with: cmake --preset fuzz && cmake --build --preset fuzz
#   scripts/fuzz.sh SECONDS [TARGET...]
# FUZZ_WORKERS (default 1) runs that many processes per target; FUZZ_KEEP=DIR keeps the grown
# corpus and the failing inputs in DIR instead of a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
workers=${FUZZ_WORKERS:-1}
work=${FUZZ_KEEP:-$(mktemp -d)}
mkdir -p "$work"

status=0
for target in "${targets[@]}"; do
  binary=build-fuzz/fuzz/$target
  [ -x "$binary" ] || { echo "fuzz: $binary is not built" >&2; exit 1; }
  corpus=$work/$target/corpus
  artifacts=$work/$target/artifacts
  mkdir -p "$corpus" "$artifacts"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  # A target's own libFuzzer options (an input cap above the default, say), one line.
  options=()
  [ -f "fuzz/$target.options" ] && read -ra options < "fuzz/$target.options"
  echo "fuzz: $target for ${seconds} s"
  set +e
  if [ "$workers" -gt 1 ]; then
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -jobs="$workers" -workers="$workers" -artifact_prefix="$artifacts/" "${dict[@]}" "${options[@]}" \
      "$corpus" "fuzz/corpus/$target" > "$work/$target/log" 2>&1
  else
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dict[@]}" "${options[@]}" "$corpus" "fuzz/corpus/$target" > "$work/$target/log" 2>&1
  fi
  rc=$?
  set -e
  # With -jobs the workers write their own logs; their reports count as well.
  logs=("$work/$target/log")
  for f in fuzz-*.log; do [ -f "$f" ] && mv "$f" "$work/$target/" && logs+=("$work/$target/$f"); done
  if [ $rc -ne 0 ] || grep -qE '==ERROR|runtime error|==pelorin-fuzz==|SUMMARY: ' "${logs[@]}"; then
    echo "fuzz: $target FAILED (exit $rc)" >&2
    grep -hE -A30 '==ERROR|runtime error|==pelorin-fuzz==|deadly signal|timeout' "${logs[@]}" | head -80 >&2 || true
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      echo "fuzz: failing input $input ($(stat -c %s "$input") bytes), base64:" >&2
      base64 -w 100 "$input" | head -40 >&2
    done
    status=1
  else
    grep -hE '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "${logs[@]}" | sed "s/^/fuzz: $target /" || true
    grep -hE '^#[0-9]+.*(DONE|pulse)' "${logs[@]}" | tail -1 | sed "s/^/fuzz: $target /" || true
  fi
done
exit $status
