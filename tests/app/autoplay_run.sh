#!/usr/bin/env bash
# The autopilot's runs: it plays from the main screen through the screens' widgets; one result line
# per level played in the agreed form, the same seed gives the same lines byte for byte, a range ends
# with its summary, the collected gold is in the save, and the outcome of a level is not an error.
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
plays=$(grep -c '^result: ' <<<"$range")
# A lost level is played again from the main screen, twice at most.
[ "$plays" -ge 2 ] && [ "$plays" -le 4 ] || { echo "levels 1-2 gave $plays result lines: $range"; exit 1; }
grep -Eq "^summary: wins=[0-2]/$plays time=[0-9]+\.[0-9]$" <<<"$(tail -n1 <<<"$range")" || { echo "no summary: $range"; exit 1; }
# Level 1 cannot be lost: its gold was collected on the result screen and saved with the progress.
saved=$("$binary" save show --data-dir "$work/c")
grep -Eq '<UNLOCK_LEVEL_COUNT>[23]</UNLOCK_LEVEL_COUNT>' <<<"$saved" || { echo "no progress saved: $saved"; exit 1; }
grep -q '<GOLD_COUNT>500</GOLD_COUNT>' <<<"$saved" && { echo "the levels' gold never reached the save"; exit 1; }
if "$binary" --headless --autoplay --data-dir "$work/d" >/dev/null 2>&1; then echo "--autoplay without a level ran"; exit 1; fi
if "$binary" --headless --autoplay --levels 3-1 --data-dir "$work/d" >/dev/null 2>&1; then echo "--levels 3-1 ran"; exit 1; fi
# The casual hand draws from the seed through its own stream: one seed, one run, economy lines included.
casual() { "$binary" --headless --autoplay=casual --levels 1-2 --tries 3 --economy --seed 5 --data-dir "$work/$1" 2>/dev/null; }
first=$(casual e)
[ "$first" = "$(casual f)" ] || { echo "the casual profile gave two runs for seed 5"; exit 1; }
grep -Eq '^economy: level=1 gold=[0-9]+ held=[0-9]+ atk_lv=[0-9]+ shot_lv=[0-9]+ next=([0-9]+|none)$' <<<"$first" \
  || { echo "no economy line: $first"; exit 1; }
expert=$("$binary" --headless --autoplay=expert --levels 1-2 --tries 3 --economy --seed 5 --data-dir "$work/h" 2>/dev/null)
[ "$first" != "$expert" ] || { echo "casual played like the expert"; exit 1; }
# A player who plays at once buys nothing but the upgrade a tutorial page asks for: the gold piles up,
# the ship and the weapons stay about as they came.
"$binary" --headless --autoplay --levels 1-3 --no-upgrades --seed 5 --data-dir "$work/i" >/dev/null 2>&1
kept=$("$binary" save show --data-dir "$work/i")
grep -Eq '<PLAYER_ATK_LV>[12]</PLAYER_ATK_LV>' <<<"$kept" && grep -q '<PLAYER_SHOTSPEED_LV>1</PLAYER_SHOTSPEED_LV>' <<<"$kept" \
  && grep -q '<PROPERTY_ATK_LV>1</PROPERTY_ATK_LV>' <<<"$kept" && ! grep -q '<GOLD_COUNT>500</GOLD_COUNT>' <<<"$kept" \
  || { echo "--no-upgrades bought something or earned nothing: $kept"; exit 1; }
if "$binary" --headless --autoplay=reckless --level 1 --data-dir "$work/g" >/dev/null 2>&1; then echo "an unknown profile ran"; exit 1; fi
echo "autoplay runs ok"
