#!/usr/bin/env bash
# Opens the same million-row log in the main window (open_and_replot, offscreen) and with
# pandas.read_csv plus a matplotlib line plot of the first variable saved as a 961 x 529 PNG, several
# times each, interleaved, and prints the medians: time until the chart is shown, replot time after
# a change of the variable box, and peak RSS against the file's size (/usr/bin/time -v).
#
#   bench/compare_main_window.sh            # 5 repetitions each
#   REPEAT=7 bench/compare_main_window.sh
# SVO_BENCH_BUILD: build folder (default build-bench); SVO_BENCH_DIR: folder of the generated log.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SVO_BENCH_BUILD:-$root/build-bench}
folder=${SVO_BENCH_DIR:-/tmp}
repeat=${REPEAT:-5}
rows=1000000
columns=20
log="$folder/svo_bench_v1_${rows}x${columns}.Vlf" # the name reader_benchmark uses
python=/usr/bin/python3

if [[ ! -x "$build/bench/mainwindow/open_and_replot" || ! -x "$build/bench/generate_log" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSVO_WITH_GUI=ON -DSVO_WITH_TESTS=OFF \
        >/dev/null
    cmake --build "$build" --target open_and_replot generate_log -j4 >/dev/null
fi
if ! "$python" -c 'import pandas, matplotlib' 2>/dev/null; then
    # Measuring tools only, so not among the project's dependencies.
    apt-get install -y python3-pandas python3-matplotlib >/dev/null
fi
if [[ ! -f "$log" ]]; then
    "$build/bench/generate_log" "$log.partial" "$rows" "$columns" >/dev/null
    mv "$log.partial" "$log"
fi

separator=$(grep -n -m1 '^-' "$log" | cut -d: -f1)
skiprows="list(range($separator)) + [$((separator + 1))]"
size=$(stat -c %s "$log")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/plot_pandas.py" <<PY
import sys, time
start = time.perf_counter()
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy, pandas
frame = pandas.read_csv(sys.argv[1], sep='\t', skiprows=$skiprows)
# The main chart's x: the year with the fraction of the year reached (month, day and hour).
year = frame.year.to_numpy()
month = frame.month.to_numpy()
leap = ((year % 4 == 0) & (year % 100 != 0)) | (year % 400 == 0)
days = numpy.array([31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31])[month - 1] + (leap & (month == 2))
x = year + (month - 1 + (frame.mday.to_numpy() - 1 + frame.hour.to_numpy() / 24) / days) / 12
name = frame.columns[4]
figure = plt.figure(figsize=(9.61, 5.29), dpi=100)
plt.plot(x, frame[name].to_numpy(), color="red", linewidth=2)
plt.title(name)
plt.xlabel("Year")
plt.ylabel(name)
figure.savefig(sys.argv[2], dpi=100)
print(f"rows={frame.shape[0]} open_seconds={time.perf_counter() - start:.3f}")
PY

measure() {
    local results=$1
    shift
    "$@" >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    local open replot wall rss
    open=$(sed -n 's/.*open_seconds=\([0-9.]*\).*/\1/p' "$work/out")
    replot=$(sed -n 's/.*replot_median_ms=\([0-9.]*\).*/\1/p' "$work/out")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/err")
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/err")
    echo "$open ${replot:-0} $wall $rss" >>"$results"
    head -n1 "$work/out" >"$results.last"
}

cat "$log" >/dev/null # both read the file from the page cache
echo "file: $log ($size bytes), $repeat runs each"
for ((i = 1; i <= repeat; i++)); do
    measure "$work/viewer" /usr/bin/time -v "$build/bench/mainwindow/open_and_replot" "$log"
    measure "$work/pandas" /usr/bin/time -v "$python" "$work/plot_pandas.py" "$log" "$work/plot.png"
done
echo "open_and_replot: $(cat "$work/viewer.last")"
echo "pandas + matplotlib: $(cat "$work/pandas.last")"

"$python" - "$size" "$work/viewer" "$work/pandas" <<'PY'
import statistics, sys
size = int(sys.argv[1])
def medians(path):
    runs = [list(map(float, line.split())) for line in open(path)]
    return [statistics.median(column) for column in zip(*runs)]
viewer, pandas = (medians(path) for path in sys.argv[2:4])
print()
print(f"{'median of runs':<22}{'open s':>9}{'replot ms':>11}{'process s':>11}{'peak RSS MB':>13}{'RSS/file':>10}")
for name, (opened, replot, wall, rss) in (("main window", viewer), ("pandas + matplotlib", pandas)):
    print(f"{name:<22}{opened:>9.3f}{replot:>11.1f}{wall:>11.2f}{rss * 1024 / 1e6:>13.1f}{rss * 1024 / size:>10.2f}")
print()
print(f"opening: main window / pandas+matplotlib = {viewer[0] / pandas[0]:.2f} (target at most 0.33)")
print(f"replot after a change: {viewer[1]:.1f} ms (target under 150 ms)")
print(f"peak RSS / file size: main window {viewer[3] * 1024 / size:.2f} (target at most 2), "
      f"pandas + matplotlib {pandas[3] * 1024 / size:.2f}")
PY
