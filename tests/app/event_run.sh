#!/usr/bin/env bash
# A campaign install's autoplay run goes through the limited-time event: the save holds it open with
# points collected, and the analytics file holds the event-open report once. An organic run never
# opens it.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$binary" --headless --autoplay --install-source spring_promo --levels 1-10 --seed 1 --data-dir "$work/a" >/dev/null 2>&1
saved=$("$binary" save show --data-dir "$work/a")
grep -q '<ACTIVITE_MONEY_STATE>true</ACTIVITE_MONEY_STATE>' <<<"$saved" || { echo "the event is not open: $saved"; exit 1; }
grep -q '<MONEY_COUNT>0</MONEY_COUNT>' <<<"$saved" && { echo "no points collected: $saved"; exit 1; }
opened=$(grep -c '"qv000"' "$work/a/analytics.jsonl" || true)
[ "$opened" = 1 ] || { echo "the event-open report came $opened times"; exit 1; }
"$binary" --headless --autoplay --levels 1-3 --seed 1 --data-dir "$work/b" >/dev/null 2>&1
saved=$("$binary" save show --data-dir "$work/b")
grep -q '<ACTIVITE_MONEY_STATE>false</ACTIVITE_MONEY_STATE>' <<<"$saved" || { echo "an organic install opened the event"; exit 1; }
if grep -q '"qv000"' "$work/b/analytics.jsonl"; then echo "an organic install reported the event open"; exit 1; fi
echo "event runs ok"
