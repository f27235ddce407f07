#!/usr/bin/env bash
# Installs the Debian packages that building and testing Pelorin needs, when any is missing.
# Installing needs root: run as root, or this uses sudo (which may ask for your password).
set -euo pipefail

# Qt Charts draws the statistics window's charts; its CMake package needs Qt's OpenGL module
# (libqt6opengl6-dev), although Pelorin draws no chart with OpenGL.
# The translations: lupdate and lrelease come with qt6-l10n-tools, CMake's Qt6LinguistTools package
# with qt6-tools-dev; Qt's own German texts (dialog buttons, file and print dialogs) with
# qt6-translations-l10n.
packages=(qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins cmake g++ ninja-build
          fonts-dejavu-core libbenchmark-dev poppler-utils qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
for group in "$@"; do
  case "$group" in
    --with-x)
      # For screenshots and real-window checks under Xvfb.
      packages+=(xvfb xauth xdotool imagemagick x11-utils) ;;
    --ci)
      # The validators CI runs on the installed desktop files, the manual page and the package, and
      # the static analysis and formatting checks of src/ (scripts/lint.sh, scripts/format.sh).
      packages+=(desktop-file-utils appstream groff-base man-db lintian clang-tidy clazy clang-format) ;;
    --with-fuzz)
      # For the libFuzzer targets (cmake --preset fuzz).
      packages+=(clang libclang-rt-14-dev) ;;
    --debootstrap)
      # For scripts/check-package.sh, which installs the package into a clean Debian 12 root.
      packages+=(debootstrap) ;;
    *) echo "unknown group $group (known: --with-x --ci --with-fuzz --debootstrap)" >&2; exit 1 ;;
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
