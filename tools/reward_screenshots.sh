#!/usr/bin/env bash
# Screenshots of the rewards over time, by taps on a real window (run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1080x1920x24" tools/reward_screenshots.sh en
# ): the login reward at start, the idle-income dialog it leads to, and the lottery mid-spin and
# with its prize. A save at level 6 whose last collection was 5 hours ago; the tutorial is off.
set -euo pipefail
cd "$(dirname "$0")/.."
lang=${1:?usage: reward_screenshots.sh en|zh}
game=${GEARFALL:-build/release/app/gearfall}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1
collected=$(date -u -d '-5 hours' +%Y-%m-%dT%H:%M:%S)+00:00
"$game" save show --data-dir "$data" |
  sed -e "s|<TIME_GET_GOLD_LAST>[^<]*<|<TIME_GET_GOLD_LAST>$collected<|" \
      -e "s|<UNLOCK_LEVEL_COUNT>1<|<UNLOCK_LEVEL_COUNT>6<|" -e "s|<GOLD_COUNT>500<|<GOLD_COUNT>12500<|" >"$data/record.xml"
"$game" save import "$data/record.xml" --data-dir "$data" >/dev/null
printf 'teachbt1=0\nteachbt6=0\n' >"$data/settings.txt"
"$game" --data-dir "$data" --lang "$lang" >/dev/null 2>&1 &
pid=$!
sleep 3
window=$(xdotool search --name . | head -1)
# The window is the canvas at half size: 540 x 960.
shot() { import -window "$window" "docs/$1_$lang.png"; }
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
shot login
tap 270 788 1.5  # collect day 1
tap 270 480 1    # the reward pop-up
tap 270 480 2    # the logo: the idle-income dialog opens by itself
shot idle
tap 160 610 2    # plain collect
tap 60 250 1.5   # the lottery button
tap 157 725 1.6  # the free spin
shot lottery_spin
sleep 5
shot lottery_prize
kill "$pid"
wait "$pid" || true
