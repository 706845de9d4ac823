#!/usr/bin/env bash
# Installs what is missing, builds and starts Zirkelwerk (under xvfb-run when there is no display).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target zirkelwerk
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" ./build/zirkelwerk "$@"
fi
exec ./build/zirkelwerk "$@"
