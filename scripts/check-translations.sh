#!/usr/bin/env bash
# Checks the translations: every source text of the program is in each .ts file (lupdate finds no
# new one) and each translation is finished (lrelease counts no unfinished entry).
# Run from anywhere; needs qt6-l10n-tools (lupdate and lrelease in /usr/lib/qt6/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=/usr/lib/qt6/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in translations/pelorin_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # The options of the build's update_translations target. Given the folder, lupdate reads every
  # header, which it needs to find the class of each tr().
  found=$("$bin/lupdate" -no-obsolete -locations none src -ts "$work/$name" 2>&1)
  new=$(printf '%s\n' "$found" | sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new.*/\1/p' | tail -1)
  released=$("$bin/lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  # lrelease counts entries marked unfinished and, apart, those with no translation at all.
  marked=$(printf '%s\n' "$released" | sed -n 's/.*(\([0-9]*\) finished and \([0-9]*\) unfinished).*/\2/p' | tail -1)
  untranslated=$(printf '%s\n' "$released" | sed -n 's/.*Ignored \([0-9]*\) untranslated source text.*/\1/p' | tail -1)
  unfinished=$((${marked:-0} + ${untranslated:-0}))
  echo "$name: ${new:-?} source texts missing from the file, $unfinished unfinished"
  if [ "${new:-1}" != 0 ]; then
    echo "$name: lupdate found texts the file does not have; run cmake --build build --target update_translations" >&2
    status=1
  fi
  if [ -z "$marked" ] || [ "$unfinished" != 0 ]; then
    printf '%s\n' "$released" >&2
    status=1
  fi
done
exit $status
