#!/usr/bin/env bash
# Soak: the bot plays 500 levels (10 simulated days of 50) from a strong save under the release build and
# the resident memory is printed every 50 levels. Not part of ./test: it runs for minutes.
# Usage: tools/soak.sh [build/release/app/gearfall] [days] [levels per day]
set -euo pipefail
binary=${1:-build/release/app/gearfall}
days=${2:-10}
per_day=${3:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A strong save: the ship's attack and rate of fire at their top rows, so the bot wins level after level.
"$binary" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
"$binary" save show --data-dir "$work/data" |
  sed -e 's|<PLAYER_ATK_LV>[0-9]*</PLAYER_ATK_LV>|<PLAYER_ATK_LV>600</PLAYER_ATK_LV>|' \
      -e 's|<PLAYER_SHOTSPEED_LV>[0-9]*</PLAYER_SHOTSPEED_LV>|<PLAYER_SHOTSPEED_LV>600</PLAYER_SHOTSPEED_LV>|' >"$work/strong.xml"
"$binary" save import "$work/strong.xml" --data-dir "$work/data" >/dev/null

resident() { awk '/^VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || true; }

# One day more is played so that the last sample is taken while the game still runs; it is stopped
# (SIGTERM, which ends the run as closing the window does) once that sample is in.
"$binary" --headless --autoplay --days "$((days + 1))" --levels-per-day "$per_day" --seed 1 --data-dir "$work/data" \
  >"$work/out.txt" 2>"$work/log.txt" &
pid=$!
# Sampled while the game runs (a level takes a fraction of a second), each time 50 more levels are done.
next=50
last=$((days * per_day))
while [ "$next" -le "$last" ] && kill -0 "$pid" 2>/dev/null; do
  levels=$(grep -c '^result:' "$work/out.txt" || true)
  if [ "$levels" -ge "$next" ]; then
    echo "after $levels levels: resident $(resident "$pid")"
    next=$((next + 50))
  fi
  sleep 0.05
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
grep '^summary:' "$work/out.txt"
