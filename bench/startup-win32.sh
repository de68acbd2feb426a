#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a plain Win32 program with the same native
# controls: the time from CreateProcess until the program first waits for input with its window
# shown and painted, and its working set; medians of alternating runs in one Xvfb session, with one
# persistent Wine server (so Wine's own start-up is mostly left out).
#   bash bench/startup-win32.sh [runs]        (default 21 runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
scripts/install-deps core windows wine
build=build/windows-bench
cmake -S . -B $build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
  -DKUBATURNIK_TESTS=OFF -DKUBATURNIK_BENCHMARKS=ON >/dev/null
cmake --build $build --target kubaturnik startup_meter bare_win32_window >/dev/null
export WINEPREFIX=$PWD/$build/wine-prefix WINEDEBUG=-all LC_ALL=ru_RU.UTF-8
scripts/wine-prefix "$WINEPREFIX"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
wineserver --foreground --persistent </dev/null >/dev/null 2>&1 &
server=$!
trap 'wineserver --kill; wait $server 2>/dev/null || true; kill $xvfb; wait $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$display_file")

windows_path() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; }
meter=$build/bench/startup-win32/startup_meter.exe
ours=$(windows_path $build/ui/kubaturnik.exe)
bare=$(windows_path $build/bench/startup-win32/bare_win32_window.exe)
measure() { wine "$meter" "$1" | tr -d '\r'; }

measure "$ours" >/dev/null   # the first start of each fills the caches
measure "$bare" >/dev/null
ours_runs=() bare_runs=()
for _ in $(seq "$runs"); do
  ours_runs+=("$(measure "$ours")")
  bare_runs+=("$(measure "$bare")")
done

stripped_size() { local copy; copy=$(mktemp); i686-w64-mingw32-strip -o "$copy" "$1"; stat -c %s "$copy"; rm -f "$copy"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }'; }
ours_ms=$(column 1 "${ours_runs[@]}" | median)   bare_ms=$(column 1 "${bare_runs[@]}" | median)
ours_kb=$(column 2 "${ours_runs[@]}" | median)   bare_kb=$(column 2 "${bare_runs[@]}" | median)
ours_peak=$(column 3 "${ours_runs[@]}" | median) bare_peak=$(column 3 "${bare_runs[@]}" | median)
LC_ALL=C awk -v om="$ours_ms" -v bm="$bare_ms" -v ok="$ours_kb" -v bk="$bare_kb" -v op="$ours_peak" -v bp="$bare_peak" \
    -v n="$runs" -v size="$(stripped_size $build/ui/kubaturnik.exe)" 'BEGIN {
  printf "Windows start-up under Wine, median of %d alternating runs (Xvfb, 96 dpi)\n", n
  printf "%-24s %12s %13s %13s\n", "", "idle, shown", "working set", "peak"
  printf "%-24s %9.1f ms %9.1f MiB %9.1f MiB\n", "kubaturnik.exe", om, ok / 1024, op / 1024
  printf "%-24s %9.1f ms %9.1f MiB %9.1f MiB\n", "plain Win32 controls", bm, bk / 1024, bp / 1024
  printf "%-24s %11.2fx %12.2fx %12.2fx\n", "ratio", om / bm, ok / bk, op / bp
  printf "kubaturnik.exe, stripped: %.0f KiB\n", size / 1024
}'
