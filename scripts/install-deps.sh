#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. Further package names
# given as arguments are installed the same way (scripts/fuzz.sh adds clang and its runtimes).
set -euo pipefail
# locales: the sources from which the number-text test builds a German locale of its own.
# qt6-translations-l10n: the German texts of Qt's standard dialogs.
# libqd-dev: double-double arithmetic, in which every position and number is worked out a second time.
# libmpfr-dev: arbitrary precision, against which a test measures that second value.
pakete=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libqd-dev libmpfr-dev
        xvfb xauth x11-utils
        fonts-urw-base35 locales qt6-translations-l10n ccache "$@")
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
