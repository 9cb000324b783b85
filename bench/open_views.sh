#!/usr/bin/env bash
# Opens the crop-fraction and profile views on large logs and steps the profile (open_views; see
# bench/ViewsResults.md), building it in Release into build-bench first when it is not there:
#   bash bench/open_views.sh [ROWS [STEPS]]
# SVO_BENCH_BUILD: build folder (default build-bench); SVO_BENCH_DIR: folder of the generated logs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SVO_BENCH_BUILD:-$root/build-bench}

if [[ ! -x "$build/bench/views/open_views" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_GUI=ON -DSVO_WITH_TESTS=OFF \
        -DSVO_WITH_BENCH=ON >/dev/null
    cmake --build "$build" --target open_views -j4
fi
exec "$build/bench/views/open_views" "$@"
