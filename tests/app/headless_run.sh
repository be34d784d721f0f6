#!/usr/bin/env bash
# The program's headless run: exits 0, and the host's splash call comes before any other host call.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$binary" --headless --frames 120 --data-dir "$work/data" --log "$work/log.txt" 2>/dev/null
first_host_call=$(grep -m1 '^host: ' "$work/log.txt")
[ "$first_host_call" = "host: SetSplash()" ] || { echo "first host call was: $first_host_call"; exit 1; }
[ -s "$work/data/device_id" ] || { echo "no device id in the data folder"; exit 1; }
if "$binary" --headless --frames 0 >/dev/null 2>&1; then echo "--frames 0 was accepted"; exit 1; fi
echo "headless run ok"
