#!/usr/bin/env bash
# Committed content is exactly what its generator writes: generated_in_sync.sh GENERATOR COMMITTED_DIR.
set -euo pipefail
generator=$1
shipped=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out" >/dev/null
diff -r "$out" "$shipped" || { echo "$shipped differs from the output of $(basename "$generator"): run it"; exit 1; }
