#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and
# runs it under ctest. Any sanitizer report fails its test: undefined behaviour (a float converted to
# an integer that cannot hold it included) stops the program without recovery, a memory error aborts
# it, a leak makes it exit with a failure at its end.
# ./test.sh calls it after the ordinary build; it can also run alone.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ZW_JOBS:-$(nproc)}"
# -g1 keeps the file and line of every frame in a report and builds much faster than full debug data.
# Warnings are errors here too, except one: at -O1 with the sanitizers GCC 12 takes the inlined
# std::function inside std::regex for maybe uninitialized, in the library's code, not ours.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
flags="$flags -Wno-error=maybe-uninitialized"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" -DZW_BENCH=OFF \
      -DZW_WERROR="${ZW_WERROR:-ON}" "${launcher[@]}"
cmake --build build-asan -j "$jobs"

hier="$(pwd)/tests/sanitizer"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$hier/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd build-asan
ctest --output-on-failure -j "$jobs" --timeout 900
