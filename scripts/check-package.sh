#!/usr/bin/env bash
# Checks the package that scripts/package.sh built: lintian finds no error, the menu entry and the
# AppStream metadata validate, and the game unpacked into a scratch root (dpkg -x) plays headless
# for a few seconds from a folder outside the tree, on the data installed beside it.
# With --system (as root) it then installs the package with apt-get, starts the game by the menu
# entry's command, removes the package and checks that nothing of it is left but the save.
set -euo pipefail
cd "$(dirname "$0")/.."
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)"
deb="$PWD/build/courier-city_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb: run scripts/package.sh first" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/play" "$scratch/home"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

# Runs a command in the scratch play folder as a player's session would: HOME in the scratch
# folder, the games folder on PATH, no display (so the game runs headless) and no overrides.
as_player() {
  local games="$1"
  shift
  (cd "$scratch/play" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u COURIER_ASSETS \
    HOME="$scratch/home" PATH="$games:$PATH" "$@")
}

# Plays the game with `args` and fails unless it ends well on the data in `data`.
plays_on() {
  local games="$1" data="$2" summary="$3"
  shift 3
  local out
  out="$(as_player "$games" "$@" 2>&1)" || fail "'$*' failed: $out"
  grep -qF "Game data: '$data'" <<<"$out" || fail "'$*' did not read its installed data $data: $out"
  grep -qF "$summary" <<<"$out" || fail "'$*' did not play '$summary': $out"
}

# The menu entry's command, as the desktop would start it.
menu_command() {
  sed -n 's/^Exec=//p' "$1"
}

lintian --fail-on error "$deb"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/courier-city.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
shown="$(as_player "$root/usr/games" courier-city --version)"
[ "$shown" = "courier-city $version" ] || fail "--version printed '$shown', not 'courier-city $version'"
plays_on "$root/usr/games" "$root/usr/share/games/courier-city" "Headless run: 5.00 s of game time" \
  courier-city --headless --seconds 5 --data-dir "$scratch/data"
echo "check-package: $deb lints clean, validates and plays from a scratch root"

[ "${1:-}" = "--system" ] || exit 0
[ "$(id -u)" -eq 0 ] || fail "--system installs the package: run it as root"
if dpkg-query -W -f='${Status}' courier-city 2>/dev/null | grep -q "ok installed"; then
  fail "courier-city is installed already; remove it first, so this check does not take it away"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" > "$scratch/install.log" || fail "apt-get install: $(cat "$scratch/install.log")"
dpkg -L courier-city > "$scratch/files"
read -r -a command <<<"$(menu_command /usr/share/applications/courier-city.desktop)"
plays_on /usr/games /usr/share/games/courier-city "Headless run: 60.00 s of game time" "${command[@]}"
save="$scratch/home/.local/share/courier-city/prefs.sqlite3"
[ -f "$save" ] || fail "the menu entry's game left no save at $save"
apt-get remove -y -qq courier-city > "$scratch/remove.log" || fail "apt-get remove: $(cat "$scratch/remove.log")"
# What stays must belong to another package (a shared folder such as /usr/share/man/man6).
left=()
while read -r path; do
  [ -e "$path" ] || continue
  [ -d "$path" ] && dpkg -S "$path" > /dev/null 2>&1 && continue
  left+=("$path")
done < "$scratch/files"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
[ -f "$save" ] || fail "the removal took the player's save"
echo "check-package: installed with apt-get, played from the menu entry's command, removed clean"
