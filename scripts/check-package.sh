#!/usr/bin/env bash
# Proves the Debian package on a clean Debian 12: builds a minimal root with debootstrap, installs
# the package there with apt (which resolves the Qt 6 dependencies), runs `pelorin --version`,
# starts the program as its launcher entry says (offscreen), then removes the package and checks
# that it left nothing behind. Runs on demand, not in CI: it downloads a few hundred megabytes.
# Needs root (debootstrap, chroot). Usage: scripts/check-package.sh [PACKAGE.deb] [MIRROR]
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build/pelorin_*.deb 2>/dev/null | head -1)}
mirror=${2:-http://deb.debian.org/debian}
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "No package: build it with 'cmake --build build --target package' first." >&2
  exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "This needs root (debootstrap and chroot)." >&2
  exit 1
fi
scripts/deps.sh --debootstrap

# A package for others names a real address; the default one is a placeholder.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
case "$maintainer" in
  *@pelorin.example.org*)
    echo "note: the Maintainer is the placeholder $maintainer; build with -DPELORIN_SUPPORT_ADDRESS=... for a release" >&2 ;;
esac

root=$(mktemp -d /var/tmp/pelorin-root.XXXXXX)
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 || { tail -20 "$root.log" >&2; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

# What the root holds before: the removal must bring back the same packages and the same files
# under /usr and /opt. (The dependencies' own scripts leave state in /etc and /var, such as a
# machine id; that is theirs, not the package's.)
snapshot() {
  (cd "$root" && find ./usr ./opt -xdev | sort)
  in_root dpkg-query -W -f='${Package} ${Status}\n' | grep ' installed$'
}
in_root apt-get update -qq
before=$(snapshot)

echo "== apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null
installed=$(in_root dpkg -L pelorin)

status=0
echo "== pelorin --version"
in_root pelorin --version || status=1

echo "== start from the launcher entry"
desktop=$(in_root sh -c 'ls /usr/share/applications/*.desktop' | grep -i pelorin | head -1)
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop")
icon=$(sed -n 's/^Icon=//p' "$root$desktop")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || { echo "no icon $icon in the theme" >&2; status=1; }
# The window stays up until the timeout ends it (status 124); any earlier end is a failure to start.
set +e
mkdir -m 700 "$root/tmp/runtime"
in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime HOME=/tmp/home timeout 5 $exec_line --data-dir /tmp/log
started=$?
set -e
if [ $started -eq 124 ]; then echo "started and kept running"; else echo "ended at once with status $started" >&2; status=1; fi
rm -rf "$root/tmp/home" "$root/tmp/log" "$root/tmp/runtime"

echo "== apt purge pelorin"
in_root apt-get purge -y -qq --autoremove pelorin >/dev/null
rm -f "$root/tmp/$(basename "$deb")"
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "The removal left a changed root behind:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  status=1
fi
for f in $installed; do
  [ -d "$root$f" ] && continue
  [ -e "$root$f" ] && { echo "left behind: $f" >&2; status=1; }
done

[ $status -eq 0 ] && echo "package check passed" || echo "package check FAILED" >&2
exit $status
