#!/usr/bin/env bash
# A game that cannot be played says so and stops: a required screen layout that cannot be built stops the
# start-up; a bot that finishes no level stops; a line logged every frame reaches the log once, with a count.
set -euo pipefail
binary=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# layout|how it is broken|the line
cases=(
  "View_main|missing|gearfall: cannot start: the screen layout UI/View_main.xml cannot be built (see the log)"
  "View_over|broken|gearfall: cannot start: the screen layout UI/View_over.xml cannot be built (see the log)"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r layout how expected <<<"$entry"
  rm -rf "$work/assets" && cp -r "$assets" "$work/assets"
  if [ "$how" = missing ]; then rm "$work/assets/UI/$layout.xml"; else echo '<screen><widget' >"$work/assets/UI/$layout.xml"; fi
  status=0
  message=$("$binary" --headless --autoplay --levels 1-1 --assets "$work/assets" --data-dir "$work/data-$layout" 2>&1 >/dev/null |
    grep '^gearfall: ') || true
  "$binary" --headless --frames 5 --assets "$work/assets" --data-dir "$work/data-$layout" >/dev/null 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$layout $how: exit 0"
  [ "$message" = "$expected" ] || fail "$layout $how said: $message"
done

# The main screen without its start area: the bot can never start a level.
rm -rf "$work/assets" && cp -r "$assets" "$work/assets"
sed -i 's/name="startObj"/name="elsewhere"/' "$work/assets/UI/View_main.xml"
status=0
"$binary" --headless --autoplay --levels 1-1 --assets "$work/assets" --data-dir "$work/dead" >/dev/null 2>"$work/log.txt" || status=$?
[ "$status" -eq 1 ] || fail "the stuck bot exited $status"
grep -q '^error: the bot started no level in 900 s on the main screen$' "$work/log.txt" ||
  fail "no line about the stuck bot"
[ "$(grep -c "no widget 'startObj'" "$work/log.txt")" -le 2 ] || fail "the line of every frame was written every frame"
grep -q '^error: (the line above came [0-9]* more times)$' "$work/log.txt" || fail "no count of the repeated line"
echo "dead screens ok"
