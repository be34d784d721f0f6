#!/usr/bin/env bash
# Screenshots of the field (run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1080x1920x24" tools/field_screenshots.sh en
# ): a busy level played by the autopilot, its numbers drawn with their blocks under the HUD; the
# drifting backdrop as two frames a second and a half apart; and the main screen with the ship
# panel open (a tap on the real window).
set -euo pipefail
cd "$(dirname "$0")/.."
lang=${1:?usage: field_screenshots.sh en|zh}
game=${GEARFALL:-build/release/app/gearfall}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frame() {  # frame FILE SECONDS ARGS...: the last frame of a fixed-step run
  local file=$1 seconds=$2
  shift 2
  "$game" --data-dir "$(mktemp -d -p "$work")" --lang "$lang" --seconds "$seconds" --screenshot "$file" "$@" >/dev/null 2>&1
}
frame "docs/field_busy_$lang.png" 14 --level 18 --autoplay
frame "$work/a.png" 3 --level 12
frame "$work/b.png" 4.5 --level 12
convert "$work/a.png" "$work/b.png" +append "docs/field_backdrop_$lang.png"
"$game" --data-dir "$(mktemp -d -p "$work")" --lang "$lang" --screen View_main >/dev/null 2>&1 &
pid=$!
sleep 3
window=$(xdotool search --name . | head -1)
# The window is the canvas at half size: 540 x 960; the ship button is at (142, 898).
xdotool mousemove --window "$window" 142 898 click 1
sleep 1.5
import -window "$window" "docs/field_ship_panel_$lang.png"
kill "$pid"
wait "$pid" || true
