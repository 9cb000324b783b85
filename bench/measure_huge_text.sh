#!/usr/bin/env bash
# Opens a log file of each huge-text shape (generate_log --huge-text) in the built program under a
# virtual screen and reports, per shape, the seconds from the start until the error box (or, for a
# file that is shown, the main window) is on the screen, until it is painted, the program's peak
# memory and the processor seconds it used in all (/usr/bin/time -v):
#   bash bench/measure_huge_text.sh [MEGABYTES [SHAPE...]]
# MEGABYTES is each file's size (200 by default); the shapes are those of one huge line or cell by
# default (long-description huge-cell nul-bytes nul-after-rows); the shapes of many short lines are
# many-lines-crlf, many-lines-cr and no-separator-table. The program and
# the generator are built in Release into build-bench (SVO_BENCH_BUILD) first when they are not there.
# The files go to a temporary folder under /tmp and are deleted at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SVO_BENCH_BUILD:-$root/build-bench}
megabytes=${1:-200}
shift $(($# < 1 ? $# : 1))
shapes=("$@")
if [ ${#shapes[@]} -eq 0 ]; then
    shapes=(long-description huge-cell nul-bytes nul-after-rows)
fi

if [ -z "${SVO_IN_XVFB:-}" ]; then
    if [[ ! -x "$build/app/ShowVelmoOutput" || ! -x "$build/bench/generate_log" ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_GUI=ON \
            -DSVO_WITH_TESTS=OFF -DSVO_WITH_BENCH=ON >/dev/null
        cmake --build "$build" --target ShowVelmoOutput generate_log -j4
    fi
    SVO_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x960x24" bash "$0" "$megabytes" "${shapes[@]}"
fi

program=$build/app/ShowVelmoOutput
generator=$build/bench/generate_log
work=$(mktemp -d /tmp/hugetext-measure-XXXXXX)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
# Seconds from $1 to $2: since with two decimals, seconds whole.
since() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.2f", to - from }'; }
seconds() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%d", to - from }'; }

# The number of colours in the window: an unpainted window is one or two flat colours.
colours() { import -window "$1" png:- 2>/dev/null | convert - -format '%k' info: 2>/dev/null || echo 0; }

printf '%-18s %8s %10s %10s %10s %8s\n' shape MB box_s painted_s peak_MB cpu_s
for shape in "${shapes[@]}"; do
    file=$work/$shape.Vlf
    "$generator" --huge-text "$shape" "$file" $((megabytes * 1000 * 1000))
    start=$(now)
    /usr/bin/time -v -o "$work/time.txt" "$program" "$file" &
    timer=$!
    box=
    shown=
    painted=
    # The boxes: "Error" for a rejected file, the program's title for an error the reading raised;
    # the main window with the file's path in its caption for a file that is shown.
    while [ -z "$painted" ] && kill -0 "$timer" 2>/dev/null; do
        if [ -z "$box" ]; then
            box=$(xdotool search --onlyvisible --name '^(Error|Show Velmo Output|Show data in Velmo log file : .*)$' \
                2>/dev/null | head -1 || true)
            [ -n "$box" ] && shown=$(now)
        fi
        if [ -n "$box" ] && [ "$(colours "$box")" -gt 8 ]; then
            painted=$(now)
            import -window root "$work/$shape.png"
        fi
        [ "$(seconds "$start" "$(now)")" -ge 120 ] && break
        sleep 0.05
    done
    # The box holds the program in its modal loop until it is answered; the peak has been reached.
    pkill -TERM -P "$timer" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    peak=$(awk '/Maximum resident set size/ { printf "%.0f", $6 / 1024 }' "$work/time.txt")
    cpu=$(awk '/(User|System) time \(seconds\)/ { sum += $NF } END { printf "%.2f", sum }' "$work/time.txt")
    boxSeconds=${shown:+$(since "$start" "$shown")}
    paintedSeconds=${painted:+$(since "$start" "$painted")}
    printf '%-18s %8s %10.2f %10.2f %10s %8s\n' "$shape" "$megabytes" "${boxSeconds:--1}" \
        "${paintedSeconds:--1}" "$peak" "$cpu"
    if [ -n "${SVO_SHOTS:-}" ] && [ -f "$work/$shape.png" ]; then
        cp "$work/$shape.png" "$SVO_SHOTS/"
    fi
    rm -f "$file"
done
