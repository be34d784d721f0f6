#!/usr/bin/env bash
# The autopilot's runs: one result line per level in the agreed form, the same seed gives the same
# lines byte for byte, a range ends with its summary, and the outcome of a level is not an error.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$binary" --headless --autoplay --data-dir "$work/$1" "${@:2}" 2>/dev/null; }
first=$(play a --level 2 --seed 7)
second=$(play b --level 2 --seed 7)
[ "$first" = "$second" ] || { echo "seed 7 gave two runs: '$first' and '$second'"; exit 1; }
grep -Eq '^result: (Win|Fail) level=2 progress=[0-9]+ gold=[0-9]+ boxes=[0-9]+ time=[0-9]+\.[0-9]$' <<<"$first" \
  || { echo "not a result line: $first"; exit 1; }
range=$(play c --levels 1-2 --seed 7)
[ "$(grep -c '^result: ' <<<"$range")" -eq 2 ] || { echo "two levels, not two lines: $range"; exit 1; }
grep -Eq '^summary: wins=[0-2]/2 time=[0-9]+\.[0-9]$' <<<"$(tail -n1 <<<"$range")" || { echo "no summary: $range"; exit 1; }
if "$binary" --headless --autoplay --data-dir "$work/d" >/dev/null 2>&1; then echo "--autoplay without a level ran"; exit 1; fi
if "$binary" --headless --autoplay --levels 3-1 --data-dir "$work/d" >/dev/null 2>&1; then echo "--levels 3-1 ran"; exit 1; fi
echo "autoplay runs ok"
