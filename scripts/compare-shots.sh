#!/usr/bin/env bash
# Pictures of two builds side by side: the same scripted run (same seed, save, clock and script)
# played in a window under a virtual X server by each build, in the three window shapes
# (portrait 720x1280, landscape 1280x720, 360x800), with a screenshot at fixed game times. Then a
# pixel check that each later picture is not darker or emptier than the earlier build's: its
# mean brightness and its count of pixels that differ from the sky are each at least 97 % of
# the earlier one's. Exits 1 when a check fails.
# Usage: scripts/compare-shots.sh BEFORE_BUILD AFTER_BUILD OUT_DIR
# The pictures land in OUT_DIR/{before,after}/SHAPE-NAME.png.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 BEFORE_BUILD AFTER_BUILD OUT_DIR" >&2; exit 2; }
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
mkdir -p "$3"
out="$(cd "$3" && pwd)"
for build in "$before" "$after"; do
  [ -x "$build/courier-city" ] || { echo "no game at $build/courier-city: build it first" >&2; exit 1; }
done
for tool in Xvfb sqlite3 python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is needed" >&2; exit 1; }
done

# shellcheck source=scripts/virtual-display.sh
. "$(dirname "$0")/virtual-display.sh"
make_scratch
start_virtual_display 20 1400x1400x24 "$work/xvfb.log"

# Past the splash, loaded at the hot-dog stand; then beside a customer who wants a hot dog, beside
# one who wants burgers (what the courier carries is not theirs), and the settings over the street.
cat >"$work/shots.txt" <<'SCRIPT'
wait 13
goto-object HotDogStand/PickupArea 30
wait 3
screenshot street.png
goto 30 104 20
wait 0.8
screenshot hotdog.png
goto 18 112 20
wait 0.8
screenshot burger.png
press SettingButton
wait 0.5
screenshot settings.png
quit
SCRIPT
shots=(street hotdog burger settings)

# A save with the second district bought (its offer buttons show), the guided customers done and
# money to spare; made fresh for every run so that no run sees another's progress.
make_save() {
  local data="$1" game="$2"
  "$game" --headless --data-dir "$data" --seconds 0.1 --seed 3 >/dev/null 2>&1
  sqlite3 "$data/prefs.sqlite3" \
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES
       ('UnlockCityCount', 'int', 1), ('ShowCustomerTutorial', 'int', 5),
       ('Cash', 'int', 50000), ('Tip', 'int', 50000);"
}

for side in before after; do
  build="$before"
  [ "$side" = after ] && build="$after"
  mkdir -p "$out/$side"
  for shape in 720x1280 1280x720 360x800; do
    run="$work/$side-$shape"
    mkdir -p "$run"
    cp "$work/shots.txt" "$run/"
    make_save "$run/data" "$build/courier-city"
    (cd "$run" && "$build/courier-city" --window "$shape" --data-dir data --seed 3 \
      --clock 2026-12-23T07:00:00Z --script shots.txt --log run.log >/dev/null 2>&1) ||
      { echo "$side $shape: the run failed, see its log:" >&2; tail -n 20 "$run/run.log" >&2; exit 1; }
    for shot in "${shots[@]}"; do cp "$run/$shot.png" "$out/$side/$shape-$shot.png"; done
    echo "$side $shape: ${shots[*]}"
  done
done

# Brightness and fullness of each pair; "drawn" pixels are those away from the scene's clear
# colour, which shows where nothing is drawn.
python3 - "$out" "${shots[@]}" <<'PY'
import struct, sys, zlib

def load(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat, width, height, kind = 8, b'', 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b'IHDR':
            width, height, depth, kind = struct.unpack('>IIBB', body[:10])
        elif tag == b'IDAT':
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[kind]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = prev[x], prev[x - channels] if x >= channels else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows

SKY = (158, 204, 242)  # the scene's clear colour, 0.62 0.8 0.95

def figures(path):
    width, height, channels, rows = load(path)
    total, drawn = 0.0, 0
    for row in rows:
        for x in range(0, width * channels, channels):
            r, g, b = row[x], row[x + 1], row[x + 2]
            total += 0.299 * r + 0.587 * g + 0.114 * b
            if abs(r - SKY[0]) + abs(g - SKY[1]) + abs(b - SKY[2]) > 24: drawn += 1
    return total / (width * height), drawn

out, shots = sys.argv[1], sys.argv[2:]
failed = False
for shape in ('720x1280', '1280x720', '360x800'):
    for shot in shots:
        name = f'{shape}-{shot}.png'
        mb, db = figures(f'{out}/before/{name}')
        ma, da = figures(f'{out}/after/{name}')
        ok = ma >= 0.97 * mb and da >= 0.97 * db
        failed |= not ok
        print(f'{name}: brightness {mb:.1f} -> {ma:.1f}, drawn pixels {db} -> {da}' + ('' if ok else '  DARKER OR EMPTIER'))
sys.exit(1 if failed else 0)
PY
