#!/usr/bin/env bash
# The Debian package: built with CPack, checked by lintian (no error or warning) and its copyright
# file by scripts/check-copyright, its desktop entry and metainfo validated, installed with
# apt-get, started from its installed path on a virtual display, stopped with SIGTERM (exit code 0), purged,
# and checked to leave none of its files behind.
set -euo pipefail
scripts/install-deps core ui package
build=build/package
cmake --preset package
cmake --build --preset package
rm -f $build/kubaturnik_*.deb
cpack --preset package >/dev/null
deb=$(ls $build/kubaturnik_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Depends

# Info and pedantic tags are shown; an error or a warning fails the stage.
lintian --display-info --pedantic --fail-on error,warning "$deb"
scripts/check-copyright packaging/copyright .
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[[ $changelog_version == "$(dpkg-deb --field "$deb" Version)" ]] ||
  { echo "packaging/changelog's newest entry is $changelog_version, not the package's version" >&2; exit 1; }

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -q "./$deb" >/dev/null
mapfile -t files < <(dpkg-query -L kubaturnik | while read -r f; do [[ -f $f ]] && echo "$f"; done)
printf 'installed: %s\n' "${files[@]}"

desktop-file-validate /usr/share/applications/kubaturnik.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.example.Kubaturnik.metainfo.xml
for size in 32 64 128 256; do
  [[ -s /usr/share/icons/hicolor/${size}x${size}/apps/kubaturnik.png ]] || { echo "no ${size}px icon" >&2; exit 1; }
done

# The installed program starts on a virtual display, shows its window (waited for, not guessed),
# and ends with 0 on SIGTERM. A bus address that leads nowhere keeps Qt from launching a session
# bus that would outlive it.
log=$(mktemp)
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent /usr/bin/kubaturnik &
  program=$!
  timeout 20 xdotool search --sync --onlyvisible --pid $program >/dev/null ||
    { echo "the installed program showed no window" >&2; exit 1; }
  kill -TERM $program
  set +e; wait $program; rc=$?; set -e
  [[ $rc -eq 0 ]] || { echo "exit code $rc after SIGTERM" >&2; exit 1; }
' >"$log" 2>&1 || { cat "$log"; exit 1; }

"${as_root[@]}" apt-get purge -y -q kubaturnik >/dev/null
for f in "${files[@]}"; do
  [[ ! -e $f ]] || { echo "left behind after purge: $f" >&2; exit 1; }
done
echo "package installed, ran, and was purged cleanly"
