#!/usr/bin/env bash
# The committed scene files are exactly what the generator writes from its layouts.
set -euo pipefail
generator=$1
shipped=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out" >/dev/null
diff -r "$out" "$shipped" || { echo "assets/LevelData differs from the generator's output: run gearfall_levels"; exit 1; }
