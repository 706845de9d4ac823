#!/usr/bin/env bash
# Fuzzes the harnesses of fuzz/ with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/fuzz.sh [seconds]   (seconds per harness, default 60)
# Builds with clang in build-fuzz/, keeps the grown corpus in build-fuzz/corpus/<harness>/ and writes an
# input that breaks a harness to build-fuzz/findings/<harness>/. Once its fault is mended, such an input
# belongs in fuzz/reproducers/<harness>/, where the ordinary tests replay it. Exit status 1 when any
# harness found something.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
if ! [[ "$sekunden" =~ ^[0-9]+$ ]] || [ "$sekunden" -lt 1 ]; then
    echo "Aufruf: scripts/fuzz.sh [Sekunden je Harness]" >&2
    exit 2
fi

# clang and its runtime libraries (libFuzzer, the sanitizers), only when missing.
bash scripts/install-deps.sh clang libclang-rt-dev

jobs="${ZW_JOBS:-$(nproc)}"
bau=build-fuzz
# A warning only clang gives does not stop a fuzzing session: the build of ./test.sh is the one that
# fails on warnings.
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      "${launcher[@]}" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DZW_TESTS=OFF -DZW_BENCH=OFF -DZW_FUZZ_REPLAY=OFF -DZW_FUZZ_LIBFUZZER=ON -DZW_WERROR=OFF
harnesse=(datei formel zahltext zeilen)
cmake --build "$bau" -j "$jobs" --target "${harnesse[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
befunde=()
# A small stack: the deep cluster chain of the line harness's seed then overflows any walk that recurses
# once per level, as a chain four times deeper would with the usual 8 MB stack, while the seed stays quick.
ulimit -s 2048
for h in "${harnesse[@]}"; do
    korpus="$bau/corpus/$h"
    funde="$bau/findings/$h"
    mkdir -p "$korpus" "$funde"
    woerter=()
    [ -f "fuzz/$h.dict" ] && woerter=(-dict="fuzz/$h.dict")
    echo "== $h: $sekunden s"
    if ! "$bau/fuzz/fuzz_$h" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
            -print_final_stats=1 -artifact_prefix="$funde/" "${woerter[@]}" \
            "$korpus" "fuzz/corpus/$h" "fuzz/reproducers/$h"; then
        befunde+=("$h")
    fi
done
if [ ${#befunde[@]} -gt 0 ]; then
    echo "Befunde in: ${befunde[*]} (Eingaben in $bau/findings/)"
    exit 1
fi
echo "Keine Befunde."
