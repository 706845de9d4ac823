#!/usr/bin/env bash
# The CPU time an idle window takes while the cursor of its focused text field blinks: the program and
# the bare line edit of tools/zeilenfeld, one after the other on a virtual display with a window manager
# (twm, which gives the window the keyboard focus), in clock ticks (utime + stime of /proc/<pid>/stat)
# over the given seconds after a start-up pause. Needs xvfb-run, twm and xdotool.
# Usage: scripts/leerlauf.sh [build folder] [seconds] [screen size]
set -euo pipefail
build=$(realpath "${1:-build}")
dauer=${2:-10}
schirm=${3:-1366x768}
if [ -z "${LEERLAUF_DISPLAY:-}" ]; then
  exec env LEERLAUF_DISPLAY=1 xvfb-run -a -s "-screen 0 ${schirm}x24" bash "$0" "$build" "$dauer" "$schirm"
fi
# twm places a new window at once instead of waiting for a click, and gives it the focus.
twmrc=$(mktemp)
printf 'RandomPlacement\nUsePPosition "on"\n' >"$twmrc"
twm -f "$twmrc" >/dev/null 2>&1 &
wm=$!
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
miss() {
  "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep 4
  # The window takes the focus as a click would give it; its first text field has the keyboard.
  local fenster
  fenster=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | tail -1)
  xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster" || true
  sleep 1
  local a b
  a=$(ticks "$pid")
  sleep "$dauer"
  b=$(ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(basename "$1"): $((b - a)) ticks in ${dauer} s at ${schirm}"
}
miss "$build/zirkelwerk"
miss "$build/zeilenfeld"
kill "$wm"
rm -f "$twmrc"
