#!/usr/bin/env bash
# Numbers out of range and options that would be ignored are refused: exit 2 and one line naming the option.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# arguments|the line's start
cases=(
  "--seconds 35791395|gearfall: --seconds: '35791395' is not a number of seconds above 0 and at most 16000000"
  "--seconds 1e300|gearfall: --seconds: '1e300' is not a number of seconds"
  "--seconds nan|gearfall: --seconds: 'nan' is not a number of seconds"
  "--frames 0|gearfall: --frames: '0' is not a whole number of frames from 1 to 1000000000"
  "--frames 4294967297|gearfall: --frames: '4294967297' is not a whole number of frames"
  "--seed -1|gearfall: --seed: '-1' is not a seed from 0 to 18446744073709551615"
  "--seed 18446744073709551616|gearfall: --seed: '18446744073709551616' is not a seed"
  "--autoplay --levels 1-99999999999|gearfall: --levels: '1-99999999999' is not A-B (or A) with 1 <= A <= B"
  "--autoplay --levels 5-3|gearfall: --levels: '5-3' is not A-B"
  "--autoplay --level 401|gearfall: --level takes a level from 1 to 400, not 401"
  "--autoplay --levels 399-401|gearfall: --levels takes levels from 1 to 400, not up to 401"
  "--level 0|gearfall: --level: '0' is not a level number from 1"
  "--levels 3-4|gearfall: --levels plays with the autopilot: it needs --autoplay"
  "--frames 5 --seconds 2|gearfall: --frames and --seconds both limit the run: give one of them"
  "save|gearfall: save needs a command: show or import FILE"
)
for entry in "${cases[@]}"; do
  arguments=${entry%%|*}
  expected=${entry#*|}
  status=0
  # shellcheck disable=SC2086
  message=$("$binary" --headless $arguments --data-dir "$work/data" 2>&1 >/dev/null | grep '^gearfall: ') || status=$?
  # shellcheck disable=SC2086
  "$binary" --headless $arguments --data-dir "$work/data" >/dev/null 2>&1 && status=0 || status=$?
  [ "$status" -eq 2 ] || { echo "$arguments: exit $status, not 2"; exit 1; }
  [ "$(wc -l <<<"$message")" -eq 1 ] && [[ "$message" == "$expected"* ]] || { echo "$arguments said: $message"; exit 1; }
done
echo "command line ok"
