#!/usr/bin/env bash
# Builds the viewer in Release and starts it on FILE, or on the example log when FILE is omitted:
#   bash scripts/run.sh [FILE]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

"$root/scripts/install-deps.sh"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_TESTS=OFF -DSVO_WITH_BENCH=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --target ShowVelmoOutput -j"$(nproc)"

file=${1:-"$root/examples/Example.Vlf"}
exec "$build/mainwindow/ShowVelmoOutput" "$file"
