#!/usr/bin/env bash
# Installed into a fresh prefix, the game finds its assets beside its binary and plays from any folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/gearfall share/gearfall/Config/LevelConfig.xml share/gearfall/Fonts/DejaVuSans.ttf \
            share/applications/gearfall.desktop share/icons/hicolor/256x256/apps/gearfall.png; do
  [ -s "$work/prefix/$file" ] || fail "not installed: $file"
done
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/prefix/bin/gearfall" --headless --autoplay --levels 1-3 --data-dir "$work/data" --log "$work/log.txt" \
  >"$work/out.txt" || fail "the installed game exited $?"
grep -qx "assets: $work/prefix/share/gearfall" "$work/log.txt" || fail "assets not taken beside the binary: $(grep '^assets' "$work/log.txt")"
grep -Eq '^summary: wins=[0-9]+/[0-9]+ ' "$work/out.txt" || fail "no summary: $(cat "$work/out.txt")"
"$work/prefix/bin/gearfall" --version | grep -Eqx 'gearfall [0-9]+\.[0-9]+\.[0-9]+' || fail "--version said: $("$work/prefix/bin/gearfall" --version)"
echo "install ok"
