#!/usr/bin/env bash
# Installs the Debian packages that building and running the viewer needs; with --tests also those
# that the tests, the benchmarks, the sanitizer and fuzz builds and the screenshots add:
#   bash scripts/install-deps.sh [--tests]
# Skips what is installed; runs apt-get update once, only when something is missing.
set -euo pipefail

viewer=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev
    libqcustomplot-dev libqcustomplot2.1-qt6
    fonts-liberation
)
tests=(
    make
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-dev clang-format
    xvfb xauth imagemagick xdotool
    # The benchmarks' peak memory: /usr/bin/time -v.
    time
    # The check of the windows under a window manager: openbox, and xprop and xwininfo to measure.
    openbox x11-utils
)

packages=("${viewer[@]}")
case "${1:-}" in
    "") ;;
    --tests) packages+=("${tests[@]}") ;;
    *)
        echo "usage: $0 [--tests]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
