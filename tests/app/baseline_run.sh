#!/usr/bin/env bash
# One seed replays a run: the autopilot's result lines of levels 1-30 for seeds 1-3 are those recorded in
# tests/app/baseline/. A change that means to change the game re-records them (tests/app/baseline/record.sh)
# and says why in its commit.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seed in 1 2 3; do
  "$binary" --headless --autoplay --levels 1-30 --seed "$seed" --data-dir "$work/$seed" >"$work/seed$seed.txt" 2>/dev/null &
done
wait
for seed in 1 2 3; do
  if ! diff -u "$here/baseline/levels_1-30_seed$seed.txt" "$work/seed$seed.txt"; then
    echo "seed $seed: the result lines differ from the recorded ones"
    status=1
  fi
done
[ $status -eq 0 ] && echo "seeds 1-3 replay the recorded runs"
exit $status
