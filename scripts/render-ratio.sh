#!/usr/bin/env bash
# The game's uncapped window frame against a yardstick: a virtual X server, then, three times
# in turn, the graphics benchmark's "build" scene at 1280 x 720 and the game at the same size with
# --no-pacing for 20 s on a save with the whole city open. Prints both frame times of each round
# and their ratio; the last line reads "ratio R", the smallest of the three.
# Usage: scripts/render-ratio.sh [build folder, default build] [seconds of the game, default 20]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
seconds="${2:-20}"
game="$build/courier-city"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }

# The measuring tools, installed the way the set-up script installs the build's.
missing=()
command -v glmark2 >/dev/null 2>&1 || missing+=(glmark2-x11)
command -v sqlite3 >/dev/null 2>&1 || missing+=(sqlite3)
command -v Xvfb >/dev/null 2>&1 || missing+=(xvfb)
[ ${#missing[@]} -eq 0 ] || "$root/scripts/install-deps.sh" "${missing[@]}"

# shellcheck source=scripts/virtual-display.sh
. "$root/scripts/virtual-display.sh"
make_scratch
start_virtual_display 90 1920x1080x24 "$work/xvfb.log"

# The save: made by a short headless run, then every district bought and the tutorial done.
data="$work/data"
"$game" --headless --data-dir "$data" --seconds 0.1 --seed 1 >/dev/null 2>&1
sqlite3 "$data/prefs.sqlite3" \
  "INSERT OR REPLACE INTO prefs(key, type, value) VALUES
     ('UnlockCityCount', 'int', 5), ('ShowCustomerTutorial', 'int', 5);"

yardstick() {
  glmark2 -s 1280x720 -b build:duration=10 2>&1 | sed -n 's/.*\[build\].*FrameTime: \([0-9.]*\) ms.*/\1/p' | head -n 1
}
game_frame() {
  "$game" --window 1280x720 --no-pacing --data-dir "$data" --seed 1 --seconds "$seconds" \
    --log "$work/game.log" >/dev/null 2>&1 || true
  sed -n 's/.*frame time: \([0-9.]*\) ms mean.*/\1/p' "$work/game.log" | tail -n 1
}

best=""
for round in 1 2 3; do
  mark="$(yardstick)"
  frame="$(game_frame)"
  [ -n "$mark" ] && [ -n "$frame" ] || { echo "round $round: no figure (yardstick '$mark', game '$frame')" >&2; exit 1; }
  ratio="$(awk -v f="$frame" -v m="$mark" 'BEGIN { printf "%.2f", f / m }')"
  echo "round $round: yardstick $mark ms, game $frame ms, ratio $ratio"
  if [ -z "$best" ] || awk -v a="$ratio" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$ratio"; fi
done
echo "ratio $best"
