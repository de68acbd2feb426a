#!/usr/bin/env bash
# Start-up of the calculator against a bare Qt Widgets window with the same widgets: the time from
# exec to the first painted window and the peak resident memory (target: at most 1.1 times the
# baseline on both), and the processor time of an idle second; medians of alternating runs in one
# Xvfb session (-noreset, 96 dpi). Then, in a few runs of each, the processor time of ten idle
# seconds with the focus in a field, 11 s after the first paint: the caret has stopped blinking.
#   bash bench/startup.sh [runs] [settled runs]       (default 21 and 3 runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
settled_runs=${2:-3}
scripts/install-deps core ui
build=build/bench
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUBATURNIK_TESTS=OFF -DKUBATURNIK_BENCHMARKS=ON >/dev/null
cmake --build $build --target kubaturnik first_paint bare_qt_window >/dev/null

runtime=$(mktemp -d)  # Qt's runtime folder and the display number, private to this session
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [[ -s $runtime/display ]] && break; sleep 0.05; done
display=:$(cat "$runtime/display")
# No session bus: neither program needs one, and none is started behind our back.
export DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime

ours=() base=()
"$build/bench/first_paint" "$build/ui/kubaturnik" >/dev/null        # warm the caches once
"$build/bench/first_paint" "$build/bench/bare_qt_window" >/dev/null
for _ in $(seq "$runs"); do
  ours+=("$("$build/bench/first_paint" "$build/ui/kubaturnik")")
  base+=("$("$build/bench/first_paint" "$build/bench/bare_qt_window")")
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }'; }
ours_ms=$(column 1 "${ours[@]}" | median)    base_ms=$(column 1 "${base[@]}" | median)
ours_kb=$(column 2 "${ours[@]}" | median)    base_kb=$(column 2 "${base[@]}" | median)
ours_idle=$(column 3 "${ours[@]}" | median)  base_idle=$(column 3 "${base[@]}" | median)
awk -v om="$ours_ms" -v bm="$base_ms" -v ok="$ours_kb" -v bk="$base_kb" -v n="$runs" \
    -v oi="$ours_idle" -v bi="$base_idle" 'BEGIN {
  printf "start-up, median of %d alternating runs under Xvfb (96 dpi)\n", n
  printf "%-22s %10s %14s %16s\n", "", "first paint", "peak RSS", "idle CPU"
  printf "%-22s %8.1f ms %10.1f MiB %10d ms/s\n", "kubaturnik", om, ok / 1024, oi
  printf "%-22s %8.1f ms %10.1f MiB %10d ms/s\n", "bare Qt window", bm, bk / 1024, bi
  printf "%-22s %10.2fx %13.2fx   (target <= 1.10x)\n", "ratio", om / bm, ok / bk
}'

ours_settled=() base_settled=()
for _ in $(seq "$settled_runs"); do
  ours_settled+=("$("$build/bench/first_paint" --settled "$build/ui/kubaturnik")")
  base_settled+=("$("$build/bench/first_paint" --settled "$build/bench/bare_qt_window")")
done
awk -v oc="$(column 1 "${ours_settled[@]}" | median)" -v ow="$(column 2 "${ours_settled[@]}" | median)" \
    -v bc="$(column 1 "${base_settled[@]}" | median)" -v bw="$(column 2 "${base_settled[@]}" | median)" \
    -v n="$settled_runs" 'BEGIN {
  printf "idle with the focus in a field, 11-21 s after the first paint (median of %d runs)\n", n
  printf "%-22s %14s %12s\n", "", "CPU per 10 s", "wake-ups"
  printf "%-22s %11.2f ms %12d\n", "kubaturnik", oc / 1000, ow
  printf "%-22s %11.2f ms %12d   (its caret blinks on)\n", "bare Qt window", bc / 1000, bw
}'
