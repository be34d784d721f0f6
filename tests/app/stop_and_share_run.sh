#!/usr/bin/env bash
# How a run ends from outside: stop signals end every loop within a frame after saving, a second game
# on the same data folder is refused, and a run whose saves failed says so and exits non-zero.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# Waits for the game to write its first save, then signals it; the exit must follow at once.
stop_run() {
  local signal=$1 expected=$2 data=$3
  shift 3
  "$binary" --headless --data-dir "$data" "$@" >"$work/out.txt" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do [ -s "$data/PlaneData8.dat" ] && break; sleep 0.05; done
  sleep 0.3
  kill -"$signal" "$pid"
  local status=0
  for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "$* ignored SIG$signal"; }
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "$* after SIG$signal exited $status, not $expected"
}
stop_run TERM 143 "$work/real-time"
stop_run INT 130 "$work/frames" --frames 100000000
stop_run TERM 143 "$work/seconds" --seconds 10000000
stop_run INT 130 "$work/autoplay" --autoplay --levels 1-400
"$binary" save show --data-dir "$work/autoplay" | grep -q '<UNLOCK_LEVEL_COUNT>' || fail "the stopped autoplay run left no save"

# One game per data folder; the save viewer may read beside it.
"$binary" --headless --data-dir "$work/shared" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do [ -s "$work/shared/PlaneData8.dat" ] && break; sleep 0.05; done
status=0
message=$("$binary" --headless --frames 5 --data-dir "$work/shared" 2>&1 >/dev/null) || status=$?
"$binary" save show --data-dir "$work/shared" >/dev/null || fail "save show refused to run beside the game"
kill -TERM "$first"
wait "$first" || true
[ "$status" -ne 0 ] || fail "a second game on the same data folder ran"
[ "$message" = "gearfall: another game is running on the data folder $work/shared" ] || fail "second game said: $message"
"$binary" --headless --frames 5 --data-dir "$work/shared" >/dev/null 2>&1 || fail "the folder stayed locked after the first game"

# Saves that cannot be written (here: a file size limit) are reported at the end with a non-zero exit.
status=0
message=$(trap '' XFSZ; ulimit -f 1; "$binary" --headless --frames 60 --data-dir "$work/full" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a run whose saves failed exited $status"
grep -qE '^gearfall: saving failed [0-9]+ times in this run' <<<"$message" || fail "no closing line: $message"
echo "stop and share ok"
