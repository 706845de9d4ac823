#!/usr/bin/env bash
# Starts the real program on a virtual X display and waits for its main window to appear.
set -u
programm="$1"
if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "xvfb-run or xwininfo missing"
  exit 1
fi
export HOME="$(mktemp -d)"
unset QT_QPA_PLATFORM
# A busy machine can lose the race for a free display number or start slowly: try a few times.
versuch() {
xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
  "$0" >/dev/null 2>&1 &
  pid=$!
  for i in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Zirkelwerk\": (\"zirkelwerk\""; then
      echo "Fenster erschienen"
      kill $pid 2>/dev/null
      wait $pid 2>/dev/null
      exit 0
    fi
    if ! kill -0 $pid 2>/dev/null; then echo "Programm vorzeitig beendet"; exit 1; fi
    sleep 0.2
  done
  echo "kein Fenster nach 30 s"
  kill $pid 2>/dev/null
  exit 1
' "$programm"
}
status=1
for n in 1 2 3; do
  versuch && { status=0; break; }
  sleep 1
done
rm -rf "$HOME"
exit $status
