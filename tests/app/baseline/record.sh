#!/usr/bin/env bash
# Records the autopilot's result lines of levels 1-30 for seeds 1-3 with the given binary.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
for seed in 1 2 3; do
  "$binary" --headless --autoplay --levels 1-30 --seed "$seed" --data-dir "$(mktemp -d)" \
    >"$here/levels_1-30_seed$seed.txt" 2>/dev/null &
done
wait
