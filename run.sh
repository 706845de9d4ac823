#!/usr/bin/env bash
# Installs what is missing, builds and starts Zirkelwerk (under xvfb-run when there is no display).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# build/ is shared with ./test.sh, which makes warnings errors; starting the program never fails on one.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_WERROR=OFF
cmake --build build -j "$(nproc)" --target zirkelwerk
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" ./build/zirkelwerk "$@"
fi
exec ./build/zirkelwerk "$@"
