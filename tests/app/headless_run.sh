#!/usr/bin/env bash
# The program's headless run: exits 0 quietly and calls the host's splash first; without its tables it stops
# with the reason.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$binary" --headless --frames 120 --data-dir "$work/data" --log "$work/log.txt" 2>"$work/stderr.txt"
first_host_call=$(grep -m1 '^host: ' "$work/log.txt")
[ "$first_host_call" = "host: SetSplash()" ] || { echo "first host call was: $first_host_call"; exit 1; }
# The log file keeps every line; stderr stays quiet unless asked.
[ ! -s "$work/stderr.txt" ] || { echo "a quiet run printed: $(head -n3 "$work/stderr.txt")"; exit 1; }
verbose=$("$binary" --headless --frames 5 --verbose --data-dir "$work/data" 2>&1 >/dev/null)
grep -q '^host: SetSplash()$' <<<"$verbose" || { echo "--verbose did not print the host calls: $verbose"; exit 1; }
[ -s "$work/data/device_id" ] || { echo "no device id in the data folder"; exit 1; }
if "$binary" --headless --frames 0 >/dev/null 2>&1; then echo "--frames 0 was accepted"; exit 1; fi
# Without its tables the game cannot run: it says which one and exits non-zero, without crashing.
mkdir -p "$work/empty-assets"
status=0
message=$("$binary" --headless --frames 10 --data-dir "$work/data" --assets "$work/empty-assets" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "without tables the exit code was $status"; exit 1; }
grep -q '^gearfall: cannot start: .*PlayerConfig' <<<"$message" || { echo "no reason naming the table: $message"; exit 1; }
echo "headless run ok"
