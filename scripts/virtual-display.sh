# Sourced by the scripts that play the game in a window without a desktop.

# make_scratch: a scratch folder in $work, removed, with the virtual X server stopped, when the
# script exits.
make_scratch() {
  work="$(mktemp -d)"
  xvfb_pid=""
  trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
}

# start_virtual_display FIRST SCREEN LOG: starts a virtual X server on the first free display
# number from FIRST on, with one screen of SCREEN (e.g. 1920x1080x24), its output in LOG; sets
# xvfb_pid (which make_scratch's exit stops) and exports DISPLAY. Fails when no display up to FIRST + 9
# is free.
start_virtual_display() {
  local display="$1"
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  [ "$display" -le $(($1 + 9)) ] || { echo "no free display in $1..$(($1 + 9))" >&2; return 1; }
  Xvfb ":$display" -screen 0 "$2" -nolisten tcp >"$3" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
}
