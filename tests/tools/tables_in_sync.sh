#!/usr/bin/env bash
# The committed tables are exactly what the generator writes from its rules.
set -euo pipefail
generator=$1
shipped=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out" >/dev/null
diff -r "$out" "$shipped" || { echo "assets/Config differs from the generator's output: run gearfall_tables"; exit 1; }
