#!/usr/bin/env bash
# Thirty levels of autoplay leave the bot with more than one weapon (it opens the boxes it earns)
# and with core fragments (it takes the core box offers).
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$binary" --headless --autoplay --levels 1-30 --seed 1 --data-dir "$work" >/dev/null 2>&1
saved=$("$binary" save show --data-dir "$work")
weapons=$(grep -o '<FuWuQiProperty>' <<<"$saved" | wc -l)
[ "$weapons" -gt 1 ] || { echo "the bot owns $weapons weapon(s)"; exit 1; }
chips=$(grep -o '<HEXIN_CHIP_COUNT>.*</HEXIN_CHIP_COUNT>' <<<"$saved" || true)
grep -q '<int>[1-9][0-9]*</int>' <<<"$chips" || { echo "no core fragment in the save: $chips"; exit 1; }
echo "armoury run ok: $weapons weapons"
