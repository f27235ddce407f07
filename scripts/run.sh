#!/usr/bin/env bash
# Installs what is missing, builds Pelorin and starts it. Arguments go to the program
# (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pelorin
exec build/src/pelorin "$@"
