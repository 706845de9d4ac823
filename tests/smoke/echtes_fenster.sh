#!/usr/bin/env bash
# Runs the window tests that need a real display on a virtual X display; skipped (77) without one.
set -u
testprogramm="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run fehlt: übersprungen"; exit 77; }
export HOME="$(mktemp -d)"
trap 'rm -rf "$HOME"' EXIT
export ZW_ECHTES_FENSTER=1 QT_QPA_PLATFORM=xcb
# A busy machine can lose the race for a free display number: try a few times.
for n in 1 2 3; do
  timeout 60 xvfb-run -a -s "-screen 0 1600x1200x24" "$testprogramm" --gtest_filter='EchtesFenster.*' && exit 0
  sleep 1
done
exit 1
