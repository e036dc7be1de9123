#!/usr/bin/env bash
# Checks of the headless autoplay run as a whole process, each printing its figures and ending on
# a line "ok ..." or "FAILED ...", with exit status 0 or 1:
#   speed    [BUILD]        an hour of game time from a fresh save and from the whole city (six
#                           staff, every vehicle), each on one core; "x" is game time per second
#                           of wall time
#   sanitize ASAN_BUILD     ten minutes from a fresh save in a build configured with
#                           -DCOURIER_SANITIZE=ON; clean when no sanitizer reports anything
#   memory   [BUILD]        eight hours of game time; resident memory at the end within 5 % of
#                           its value after the first hour
#   kills    [BUILD] [N]    N (30) kills with SIGKILL at random moments of one save's run, each
#                           run restarting from the killed save; each save must open, pass its
#                           integrity check and have no total going backwards
# BUILD is the build folder (build by default). Needs sqlite3, python3 and /usr/bin/time.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Run in the background straight, not through a function, so that $! is the game itself.
game_cmd() { game_line=("$build/courier-city" --headless --autoplay --seed 1 --ads never); }
game() { "${game_line[@]}" "$@"; }

# A save with every district open, the tutorial done, six staff and every vehicle at its top
# level (the courier takes the last one, the van).
seed_whole_city() {
    local dir=$1
    mkdir -p "$dir"
    game --data-dir "$dir" --seconds 0.1 >/dev/null 2>&1
    local rows="('UnlockCityCount','int',5),('ShowCustomerTutorial','int',5),('IntroUnLockBlock','int',1),
        ('IntroUpgrade','int',1),('DragToMoveInt','int',1),('MapIntroInt','int',1),('RatingDone','int',2),
        ('CurrentEmployeeListStaff','int',6)"
    for v in SkateBoard MotorCycle Scooter Bike Car Van; do rows+=",('CurrentVehicles$v','int',3)"; done
    sqlite3 "$dir/prefs.sqlite3" "INSERT OR REPLACE INTO prefs VALUES $rows;"
}

# Runs one hour of game time on one core; prints "<name> <wall s> <user s> <x>".
timed_hour() {
    local name=$1 dir=$2 core
    core=$(( $(nproc) - 1 ))
    /usr/bin/time -f "%e %U" -o "$work/$name.time" taskset -c "$core" \
        "${game_line[@]}" --data-dir "$dir" --seconds 3600 >/dev/null 2>"$work/$name.err"
    read -r wall user <"$work/$name.time"
    echo "$name $wall $user $(python3 -c "print(round(3600 / $wall))")"
}

cmd_speed() {
    local failed=0 line x
    seed_whole_city "$work/city"
    echo "save wall_s user_s x"
    for save in fresh city; do
        line=$(timed_hour "$save" "$work/$save")
        echo "$line"
        x=${line##* }
        if (( x < 150 )); then failed=1; fi
    done
    if (( failed )); then echo "FAILED speed: under 150 x"; return 1; fi
    echo "ok speed: both at 150 x or more"
}

cmd_sanitize() {
    [[ -x "$build/courier-city" ]] || { echo "FAILED sanitize: no $build/courier-city"; return 1; }
    local status=0
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
        game --data-dir "$work/data" --seconds 600 >"$work/out" 2>"$work/err" || status=$?
    tail -n 1 "$work/out"
    if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err"; then
        echo "FAILED sanitize: reports above"
        return 1
    fi
    if (( status != 0 )); then echo "FAILED sanitize: exit status $status"; return 1; fi
    echo "ok sanitize: 600 s of autoplay, no report"
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

# The first hour is marked by the script's dump appearing; resident memory is sampled from /proc
# every tenth of a second, the last sample standing for the end.
cmd_memory() {
    printf 'wait 3600\ndump %s/hour1.json\n' "$work" >"$work/memory.txt"
    "${game_line[@]}" --data-dir "$work/data" --seconds 28800 --script "$work/memory.txt" >"$work/out" 2>/dev/null &
    local pid=$! first="" last="" peak=0 now
    while kill -0 "$pid" 2>/dev/null; do
        now=$(rss_kb "$pid")
        if [[ -n "$now" ]]; then
            last=$now
            if [[ -z "$first" && -s "$work/hour1.json" ]]; then first=$now; fi
            if (( now > peak )); then peak=$now; fi
        fi
        sleep 0.1
    done
    wait "$pid" || { echo "FAILED memory: the run failed"; return 1; }
    tail -n 1 "$work/out"
    [[ -n "$first" ]] || { echo "FAILED memory: no sample after the first hour"; return 1; }
    echo "rss_kb after_first_hour $first end $last peak $peak"
    if python3 -c "import sys; sys.exit(0 if abs($last - $first) <= 0.05 * $first else 1)"; then
        echo "ok memory: the end within 5 % of the first hour"
    else
        echo "FAILED memory: the end differs from the first hour by more than 5 %"
        return 1
    fi
}

# What the save holds as totals: every level (never lowered) and the money with
# the prices of all that was bought added back (cash and tips together, so that which purse a
# row takes does not matter). Prints "ok" and the totals, or what is wrong, as one line.
save_totals() {
    python3 - "$1" "$2" <<'EOF'
import json, sqlite3, sys
import os
folder, tuning_dir = sys.argv[1], sys.argv[2]
if not os.path.exists(f"{folder}/prefs.sqlite3"):
    print("none")
    sys.exit(0)
try:
    db = sqlite3.connect(f"file:{folder}/prefs.sqlite3?mode=ro", uri=True)
    check = db.execute("PRAGMA integrity_check").fetchone()[0]
    prefs = {k: v for k, v in db.execute("SELECT key, value FROM prefs")}
except sqlite3.Error as e:
    print(f"unreadable: {e}")
    sys.exit(0)
if check != "ok":
    print(f"integrity_check: {check}")
    sys.exit(0)
tuning = json.load(open(f"{tuning_dir}/tuning.json"))
city = json.load(open(f"{tuning_dir}/city.json"))
def level(key, default=0):
    return int(prefs.get(key, default))
rows = {"PlayerCapacityUpgradeInt": "carryingCapacityListPlayer", "PlayerStaleTimeUpgradeInt": "staleTimeListPlayer",
        "PlayerCoolDownUpgradeInt": "countDownListPlayer", "CurrentEmployeeListStaff": "employeeListStaff",
        "CurrentStaleTimeStaff": "staleTimeListStaff", "CurrentCountDownStaff": "countDownListStaff"}
levels = {key: level(key) for key in rows}
spent = sum(sum(r["prise"] for r in tuning[table][:max(levels[key], 0)]) for key, table in rows.items())
for v in tuning["vehicleClass"]:
    key = "CurrentVehicles" + v["vehicleName"]
    levels[key] = level(key, -1)
    if levels[key] >= 0:
        spent += v["unlockCost"] + sum(u["cost"] for u in v["upgrades"][:levels[key]])
pads = [d["pad"]["price"] for d in city["districts"] if "pad" in d]
levels["UnlockCityCount"] = level("UnlockCityCount", -1)
spent += sum(pads[:levels["UnlockCityCount"] + 1])
levels["ShowCustomerTutorial"] = level("ShowCustomerTutorial")
totals = {"wealth": level("Cash") + level("Tip") + spent, "cash": level("Cash"), "tip": level("Tip"),
          "levels": levels}
brief = (f"wealth {totals['wealth']} cash {totals['cash']} tip {totals['tip']} districts "
         f"{levels['UnlockCityCount'] + 1} staff {levels['CurrentEmployeeListStaff']}")
print("ok " + json.dumps(totals, sort_keys=True) + "\t" + brief)
EOF
}

# Compares two "ok" lines of save_totals: prints what went backwards, nothing when all holds.
went_back() {
    python3 - "$1" "$2" <<'EOF'
import json, sys
before, after = (json.loads(a[3:].split("\t")[0]) for a in sys.argv[1:3])
back = [f"wealth {before['wealth']} -> {after['wealth']}"] if after["wealth"] < before["wealth"] else []
back += [f"{k} {v} -> {after['levels'][k]}" for k, v in before["levels"].items() if after["levels"][k] < v]
if before["levels"] == after["levels"]:
    back += [f"{k} {before[k]} -> {after[k]} with nothing bought" for k in ("cash", "tip") if after[k] < before[k]]
print("; ".join(back))
EOF
}

cmd_kills() {
    local count=${1:-30} i pid pause totals previous="" back failed=0
    mkdir -p "$work/data"
    for (( i = 1; i <= count; i++ )); do
        # Later kills come later in the run, so that purchases and districts are among them.
        pause=$(python3 -c "import random; print(round(random.uniform(0.3, 1.0 + 0.15 * $i), 2))")
        "${game_line[@]}" --data-dir "$work/data" --seconds 86400 >/dev/null 2>&1 &
        pid=$!
        sleep "$pause"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        totals=$(save_totals "$work/data" assets)
        if [[ "$totals" == none && -z "$previous" ]]; then
            echo "kill $i after ${pause}s: before the save was made"
            continue
        fi
        if [[ "$totals" != ok* ]]; then
            echo "kill $i after ${pause}s: $totals"
            failed=1
            continue
        fi
        back=""
        if [[ -n "$previous" ]]; then back=$(went_back "$previous" "$totals"); fi
        echo "kill $i after ${pause}s: ${totals#*$'\t'}${back:+ BACKWARDS: $back}"
        if [[ -n "$back" ]]; then failed=1; fi
        previous=$totals
    done
    if (( failed )); then echo "FAILED kills: see above"; return 1; fi
    echo "ok kills: $count saves whole, no total went backwards"
}

what=${1:-}
shift || true
case "$what" in
    speed | memory | sanitize | kills) ;;
    *)
        sed -n '2,14p' "$0"
        exit 2
        ;;
esac
build=${1:-build}
if [[ "$what" == sanitize && -z "${1:-}" ]]; then
    echo "sanitize needs the sanitizer build folder" >&2
    exit 2
fi
game_cmd
case "$what" in
    kills) cmd_kills "${2:-30}" ;;
    *) "cmd_$what" ;;
esac
