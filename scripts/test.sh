#!/usr/bin/env bash
# Builds everything, warnings as errors, and runs every check: the tests, the Release build with the
# tests and benchmarks, the reader's tests under AddressSanitizer and UndefinedBehaviorSanitizer, each
# fuzz target for a bounded time, and the formatting.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-30}

"$root/scripts/install-deps.sh" --tests

export QT_QPA_PLATFORM=offscreen
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

echo "== Build and test"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSVO_WITH_GUI=ON -DSVO_WITH_BENCH=ON \
    -DSVO_WERROR=ON
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

# The optimiser finds warnings of its own; the program is built here in Release as run.sh builds it.
echo "== Release build with the tests and benchmarks"
cmake -S "$root" -B "$root/build-release-tests" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_GUI=ON \
    -DSVO_WITH_TESTS=ON -DSVO_WITH_BENCH=ON -DSVO_WERROR=ON >/dev/null
cmake --build "$root/build-release-tests" -j"$jobs"

echo "== Sanitizer build: reader tests and fuzz targets"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DSVO_WITH_GUI=OFF -DSVO_WITH_BENCH=OFF -DSVO_SANITIZE=ON -DSVO_FUZZ=ON -DSVO_WERROR=ON
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

echo "== Fuzzing (${fuzz_seconds} s each)"
for target in "$root"/build-sanitize/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=$(basename "$target")
    corpus=$(mktemp -d)
    cp -r "$root/fuzz/corpus/$name/." "$corpus/" 2>/dev/null || true
    echo "-- $name"
    "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        "$corpus" 2>&1 | tail -n 12
    rm -rf "$corpus"
done

echo "== Formatting"
mapfile -t sources < <(cd "$root" && git ls-files '*.cpp' '*.h')
(cd "$root" && clang-format --dry-run --Werror "${sources[@]}")

echo "All checks passed."
