#!/usr/bin/env bash
# The game compiled for WebAssembly and run under node must play exactly as the native program:
# from the same save, with the same seed, script and clock, both write the same state dump. The
# save comes from a native autoplay run first, so the comparison starts mid-game (money, staff,
# open districts), and the script then drives the courier with the joystick and by path.
#   tests/web/same-dump.sh NATIVE_PROGRAM NODE_MODULE
set -euo pipefail
native="$1"
module="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clock=2026-06-01T09:00:00Z

"$native" --headless --autoplay --seed 11 --seconds 240 --clock "$clock" --data-dir "$work/first" \
  >/dev/null 2>"$work/first.log"
cp -r "$work/first" "$work/native"
cp -r "$work/first" "$work/node"
cat >"$work/script.txt" <<'SCRIPT'
wait 1
stick 0 1 2.5
stick 1 0 1.5
hold 0.5
goto-object HotDogStand/PickupArea
wait 3
stick -1 -1 2
SCRIPT
run() {
  "$@" --headless --autoplay --seed 5 --clock "$clock" --seconds 120 --script "$work/script.txt"
}
run "$native" --data-dir "$work/native" --dump-state "$work/native.json" >/dev/null 2>"$work/native.log"
NODE_PATH=/usr/share/nodejs run node "$module" --data-dir "$work/node" --dump-state "$work/node.json" \
  >/dev/null 2>"$work/node.log"
if ! diff -u "$work/native.json" "$work/node.json" >"$work/diff.txt"; then
  echo "same-dump: the node run's dump differs from the native one:" >&2
  head -40 "$work/diff.txt" >&2
  exit 1
fi
echo "same-dump: native and node dumps are the same ($(wc -c <"$work/native.json") bytes)"
