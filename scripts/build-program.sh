#!/usr/bin/env bash
# Builds the program into BUILD_DIR (default build-release, in Release), configuring the folder only
# the first time: a later build re-configures by itself when a CMakeLists.txt changed.
#   bash scripts/build-program.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build-release"}

if [[ ! -f "$build/build.ninja" ]]; then
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_TESTS=OFF \
        -DSVO_WITH_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target ShowVelmoOutput -j"$(nproc)"
