#!/usr/bin/env bash
# Builds the viewer in Release and starts it on FILE, or on the example log when FILE is omitted:
#   bash scripts/run.sh [FILE]
set -euo pipefail

if (($# > 1)); then
    echo "usage: $0 [FILE]" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-release"

"$root/scripts/install-deps.sh"
"$root/scripts/build-program.sh" "$build"

file=${1:-"$root/examples/Example.Vlf"}
exec "$build/app/ShowVelmoOutput" "$file"
