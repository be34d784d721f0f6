#!/usr/bin/env bash
# The browser build plays exactly as the desktop build: under node, its headless autoplay prints
# the same lines. Arguments: the native program, the folder of the browser build.
set -euo pipefail
native=$1
web=$2
run=(--headless --autoplay --levels 1-10 --seed 1)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
expected=$("$native" "${run[@]}" --data-dir "$data/native" 2>/dev/null)
actual=$(cd "$web" && node --no-experimental-fetch gearfall.js "${run[@]}" --data-dir /tmp/gearfall 2>/dev/null)
if [ "$expected" != "$actual" ]; then
  echo "web: autoplay under node differs from the native program:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "web: autoplay of levels 1-10 under node prints the native lines ($(echo "$actual" | wc -l) lines)"
