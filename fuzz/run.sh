#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset, each for SECONDS on its corpus (seeded from the shipped
# files: the save fixture, the tables, the scene files, the layouts), and prints the inputs each ran.
# Usage: fuzz/run.sh SECONDS [target ...]   (targets: save tables scene layout bignum command_line)
# A crash, a hang (10 s on one input) or a sanitizer report stops the run with the failing input in
# build/fuzz/findings/ and a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [target ...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save tables scene layout bignum command_line)
build=build/fuzz
corpora=$build/corpus
mkdir -p "$build/findings"

seed() {  # target: fills its corpus with the shipped files once
  local dir=$corpora/$1
  [ -d "$dir" ] && return
  mkdir -p "$dir"
  case $1 in
    save) cp tests/data/fixtures/PlaneData8.dat tests/data/fixtures/PlaneData8.xml "$dir/" ;;
    tables) cp assets/Config/*.xml "$dir/" ;;
    scene) cp assets/LevelData/*.xml "$dir/" ;;
    layout) cp assets/UI/*.xml "$dir/" ;;
    bignum) printf '%s' 0 >"$dir/zero"; printf '%s' -007 >"$dir/lead"; printf '%s' 3030000000000000000000000000000 >"$dir/atk" ;;
    command_line)
      printf -- '--seconds\0001.5' >"$dir/seconds"; printf -- '--frames\000120\000--seed\0007' >"$dir/frames"
      printf -- '--autoplay\000--levels\0001-30' >"$dir/levels"; printf -- '--level\000401' >"$dir/level" ;;
  esac
}

for target in "${targets[@]}"; do
  seed "$target"
  log=$build/findings/$target.log
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "$corpora/$target" >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "fuzz_$target failed; the input is in $build/findings/"
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  echo "fuzz_$target: $runs inputs in ${seconds} s, no crash, hang or sanitizer report"
done
