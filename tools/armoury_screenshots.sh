#!/usr/bin/env bash
# Screenshots of the weapons and cores, by taps on a real window (run under a display, e.g.
#   xvfb-run -a -s "-screen 0 1080x1920x24" tools/armoury_screenshots.sh en
# ): the weapon panel with seven weapons, a weapon box opening and the reward pop-up with its
# weapon, and the cores tab previewing a locked core. A save at level 12 with the weapons, two boxes,
# two cores owned and three fragments of the next; the tutorial is off.
set -euo pipefail
cd "$(dirname "$0")/.."
lang=${1:?usage: armoury_screenshots.sh en|zh}
game=${GEARFALL:-build/release/app/gearfall}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1
"$game" save show --data-dir "$data" | python3 -c '
import re, sys, datetime
record = sys.stdin.read()
weapons = [(0, [0]), (3, [0, 2]), (5, [1, 0, 3]), (1, [0]), (7, [2, 3]), (9, [0, 1]), (2, [0])]
def weapon(kind, properties):
    ints = "".join("<int>%d</int>" % p for p in properties)
    return ("<FuWuQiProperty><PROPERTY_TYPE>%d</PROPERTY_TYPE><PROPERTY_ATK_LV>3</PROPERTY_ATK_LV><PROPERTY_STRENGTH_LV>3</PROPERTY_STRENGTH_LV>"
            "<PROPERTY_COST_LV>2</PROPERTY_COST_LV><PROPERTY_EARNINGS_LV>1</PROPERTY_EARNINGS_LV><PROPERTY_SELL_PRICE>800</PROPERTY_SELL_PRICE>"
            "<hasProperty>%s</hasProperty></FuWuQiProperty>" % (kind, ints))
def put(name, value, after=None):
    global record
    element = "<%s>%s</%s>" % (name, value, name)
    record, n = re.subn(r"<%s>.*?</%s>|<%s />" % (name, name, name), element, record, count=1)
    if n == 0:  # an empty list has no element: it goes after its neighbour
        record = record.replace("</%s>" % after, "</%s>%s" % (after, element), 1)
put("FUWUQI_ID", "2")
put("FUWUQI_POOL", "".join(weapon(k, p) for k, p in weapons), "FUWUQI_ID")
put("FUWUQI_NEW_POOL", "<int>5</int><int>6</int>")
put("HEXIN_POOL", "<int>0</int><int>1</int>")
put("HEXIN_CHIP_COUNT", "<int>0</int><int>6</int><int>3</int>", "HEXIN_POOL")
put("TIME_DAY_LOGIN", datetime.datetime.now().strftime("%Y-%m-%dT%H:%M:%S"))
put("DAY_GETED", "true")
put("UNLOCK_LEVEL_COUNT", "12")
put("GOLD_COUNT", "25000")
put("BOX_COUNT", "2")
sys.stdout.write(record)
' >"$data/record.xml"
"$game" save import "$data/record.xml" --data-dir "$data" >/dev/null
printf 'teachbt12=0\n' >"$data/settings.txt"
# The window is the canvas at half size: 540 x 960.
run() {
  "$game" --data-dir "$data" --lang "$lang" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  window=$(xdotool search --name . | head -1)
}
stop() {
  kill "$pid"
  wait "$pid" || true
}
shot() { import -window "$window" "docs/$1_$lang.png"; }
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
run
tap 270 450 1.5  # the logo
tap 397 897 2    # the Weapons toggle
shot weapons
tap 45 808 0.6   # the box button: its video pays at once without a host
shot weapon_box
sleep 1.6
shot reward
stop
run
tap 270 450 1.5  # the logo
tap 380 430 1.5  # the core icon
tap 222 590 1.2  # a locked core: shown on the ship, with its fragments
shot cores
stop
