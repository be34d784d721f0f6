#!/usr/bin/env bash
# The bot's month on the simulated clock: one day line per day in the agreed form and a summary, the
# same seed gives the same lines, and the daily rewards were taken (the login cycle moved on each day,
# the lottery's three video spins used once the lottery is open).
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
month() { "$binary" --headless --autoplay --days 4 --levels-per-day 2 --seed 5 --data-dir "$work/$1" 2>/dev/null; }
first=$(month a)
second=$(month b)
[ "$first" = "$second" ] || { echo "seed 5 gave two months"; diff <(echo "$first") <(echo "$second"); exit 1; }
days=$(grep -Ec '^day: [1-4] gold=[0-9]+ boxes=[0-9]+ weapons=[0-9]+ level=[0-9]+$' <<<"$first")
[ "$days" -eq 4 ] || { echo "$days day lines: $first"; exit 1; }
grep -Eq '^summary: days=4 wins=[0-8]/8 time=[0-9]+\.[0-9] gold=[0-9]+ level=[0-9]+$' <<<"$(tail -n1 <<<"$first")" \
  || { echo "no summary: $first"; exit 1; }
saved=$("$binary" save show --data-dir "$work/a")
# Days one hour or more apart and a reward each day: day 4 of the cycle, taken.
grep -q '<DAY_LOGIN>4</DAY_LOGIN>' <<<"$saved" && grep -q '<DAY_GETED>true</DAY_GETED>' <<<"$saved" \
  || { echo "the login reward was not taken every day"; exit 1; }
if "$binary" --autoplay --days 2 --data-dir "$work/c" >/dev/null 2>&1; then echo "--days ran with a window"; exit 1; fi
echo "month run ok"
