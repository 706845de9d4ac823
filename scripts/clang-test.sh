#!/usr/bin/env bash
# Builds the core and the tools beside it with Clang in build-clang/ and runs there the tests that need
# nothing else: the compile tests, which then judge Clang's wording of each error and compile the real
# catalogue with Clang, and the golden programs (ctest labels uebersetzung and golden). A warning of
# Clang's in Zirkelwerk's own code fails the build, as in the other builds. The core's test programs
# and the window stay with GCC here, where they take most of the build's time; the whole tree builds
# with Clang too (README). ./test.sh calls it after the GCC build; it can also run alone.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ZW_JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimised as build/ is, but without debug data, which no test here reads.
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DZW_BENCH=OFF -DZW_FUZZ_REPLAY=OFF \
      -DZW_WERROR="${ZW_WERROR:-ON}" "${launcher[@]}"
cmake --build build-clang -j "$jobs" --target zirkelwerk_core zw-dump zw-vergleich
cd build-clang
ctest --output-on-failure -j "$jobs" --timeout 600 -L "uebersetzung|golden"
