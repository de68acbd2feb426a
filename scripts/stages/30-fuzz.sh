#!/usr/bin/env bash
# A short bounded libFuzzer run of each text conversion and of the order's fields, built with clang,
# ASan and UBSan (preset fuzz).
# Any finding fails the stage; its input is left in build/fuzz/findings.
set -euo pipefail
scripts/install-deps core fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
seconds=${KUBATURNIK_FUZZ_SECONDS:-60}
mkdir -p build/fuzz/findings

run() {  # run <target> <libFuzzer options and extra corpus folders...>
  local target=$1; shift
  local corpus=build/fuzz/corpus/$target log=build/fuzz/$target.log status=0
  mkdir -p "$corpus"
  echo "--- $target $*"
  build/fuzz/fuzz/$target "$corpus" fuzz/corpus/$target -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix=build/fuzz/findings/$target- -print_final_stats=1 "$@" \
    >"$log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$log"
    echo "$target found a fault (exit $status); the input is in build/fuzz/findings" >&2
    return "$status"
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
}

# Texts of a megabyte to start from: a run of digits, of zeros after the mark, of spaces.
big=build/fuzz/corpus/big
mkdir -p "$big"
head -c 1048576 /dev/zero | tr '\0' '9' >"$big/nines"
{ printf '0,'; head -c 1048570 /dev/zero | tr '\0' '0'; printf '1'; } >"$big/tiny-fraction"
{ head -c 1048570 /dev/zero | tr '\0' ' '; printf '3,5'; } >"$big/spaces"

run TextToIntegerFuzzer -max_len=4096
run TextToDecimalFuzzer -max_len=4096 -dict=fuzz/TextToDecimalFuzzer.dict
run TextToDecimalFuzzer -max_len=1048576 -len_control=0 -dict=fuzz/TextToDecimalFuzzer.dict "$big"
run VolumeToTextFuzzer -max_len=9
run OrderFieldsFuzzer -max_len=256 -dict=fuzz/TextToDecimalFuzzer.dict
