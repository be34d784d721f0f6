#!/usr/bin/env bash
# Soak: the bot plays 500 levels (10 simulated days of 50) from a strong save under the release build and
# the memory is printed every 50 levels. Not part of ./test: it runs for minutes.
# Usage: tools/soak.sh [build/release/app/gearfall] [days] [levels per day] [seed]
set -euo pipefail
binary=${1:-build/release/app/gearfall}
days=${2:-10}
per_day=${3:-50}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A strong save: the ship's attack and rate of fire at their top rows, so the bot wins level after level.
# Its idle income counts from the start of today rather than from the moment it was made, as the run's
# simulated clock starts today: one day's runs then play the same levels.
"$binary" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
"$binary" save show --data-dir "$work/data" |
  sed -e 's|<PLAYER_ATK_LV>[0-9]*</PLAYER_ATK_LV>|<PLAYER_ATK_LV>600</PLAYER_ATK_LV>|' \
      -e 's|<PLAYER_SHOTSPEED_LV>[0-9]*</PLAYER_SHOTSPEED_LV>|<PLAYER_SHOTSPEED_LV>600</PLAYER_SHOTSPEED_LV>|' \
      -e "s|<TIME_GET_GOLD_LAST>[^<]*</TIME_GET_GOLD_LAST>|<TIME_GET_GOLD_LAST>$(date +%Y-%m-%d)T00:00:00</TIME_GET_GOLD_LAST>|" \
      >"$work/strong.xml"
"$binary" save import "$work/strong.xml" --data-dir "$work/data" >/dev/null

# Each level's end prints a memory line, taken at the same point of the cycle (the level cleared, the spare
# memory given back); those of every 50th level are shown, with the growth from the first of them to the last.
status=0
"$binary" --headless --autoplay --days "$days" --levels-per-day "$per_day" --seed "$seed" --memory --data-dir "$work/data" \
  >"$work/out.txt" 2>"$work/log.txt" || status=$?
awk '/^memory:/ {
  split($2, played, "="); split($3, resident, "="); split($4, heap, "="); split($5, objects, "=")
  if (played[2] % 50 != 0) next
  printf "after %d levels: resident %.1f MB, heap in use %.1f MB, %d objects\n", played[2], resident[2] / 1024, heap[2] / 1024, objects[2]
  if (first == "") { first = resident[2]; firstHeap = heap[2] }
  last = resident[2]; lastHeap = heap[2]
}
END {
  if (first != "") printf "growth from the first of these to the last: resident %+.1f %%, heap in use %+.1f %%\n", 100 * (last - first) / first, 100 * (lastHeap - firstHeap) / firstHeap
}' "$work/out.txt"
if [ "$status" -ne 0 ]; then
  echo "the game stopped with status $status after $(grep -c '^result:' "$work/out.txt") levels; its last log lines:" >&2
  tail -n 5 "$work/log.txt" >&2
  exit "$status"
fi
grep '^summary:' "$work/out.txt"
