#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs every test; then builds the core with
# Clang in build-clang/ and runs the compile tests and the golden programs there; then builds the tests
# once more with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs them there too.
# ZW_JOBS sets the number of parallel jobs (default: every processor). A warning in Zirkelwerk's own
# code fails every build; ZW_WERROR=OFF lets a newer compiler's new warnings pass.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh clang
jobs="${ZW_JOBS:-$(nproc)}"
werror="${ZW_WERROR:-ON}"
# A compiler cache, where there is one, makes the second build and every later run much shorter.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_WERROR="$werror" "${launcher[@]}"
cmake --build build -j "$jobs"
(
  export QT_QPA_PLATFORM=offscreen
  cd build
  ctest --output-on-failure -j "$jobs" --timeout 600
)
ZW_JOBS="$jobs" bash scripts/clang-test.sh
ZW_JOBS="$jobs" bash scripts/sanitizer-test.sh
