#!/usr/bin/env bash
# Installs the Debian packages that building and testing Pelorin needs, when any is missing.
# Installing needs root: run as root, or this uses sudo (which may ask for your password).
set -euo pipefail

packages=(qt6-base-dev qt6-qpa-plugins cmake g++ ninja-build fonts-dejavu-core libbenchmark-dev poppler-utils)
for option in "$@"; do
  case "$option" in
    # For screenshots and real-window checks under Xvfb.
    --with-x) packages+=(xvfb xauth xdotool imagemagick x11-utils) ;;
    # For the libFuzzer targets (cmake --preset fuzz).
    --with-fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "Unknown option: $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  echo "Installing ${missing[*]} with sudo." >&2
  as_root=(sudo)
else
  echo "These Debian packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
