#!/usr/bin/env bash
# Reads the same million-row log with ReadLogFile (read_log_once) and with pandas.read_csv, several
# times each, interleaved so that the machine's noise falls on both alike, and prints the medians of
# the reading time, the whole process's wall time and its peak RSS (/usr/bin/time -v).
#
#   bench/compare_pandas.sh            # 7 repetitions each
#   REPEAT=9 bench/compare_pandas.sh
# SVO_BENCH_BUILD: build folder (default build-bench, configured and built here when it has no
# read_log_once); SVO_BENCH_DIR: folder of the generated log (default /tmp, as reader_benchmark).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SVO_BENCH_BUILD:-$root/build-bench}
folder=${SVO_BENCH_DIR:-/tmp}
repeat=${REPEAT:-7}
rows=1000000
columns=20
log="$folder/svo_bench_v1_${rows}x${columns}.Vlf" # the name reader_benchmark uses
# Debian's interpreter, the one python3-pandas installs into (a python3 earlier on PATH may lack it).
python=/usr/bin/python3

if [[ ! -x "$build/bench/read_log_once" || ! -x "$build/bench/generate_log" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DSVO_WITH_GUI=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target read_log_once generate_log >/dev/null
fi
if ! "$python" -c 'import pandas' 2>/dev/null; then
    # A measuring tool only, so not among the project's dependencies.
    apt-get install -y python3-pandas >/dev/null
fi
if [[ ! -f "$log" ]]; then
    "$build/bench/generate_log" "$log.partial" "$rows" "$columns" >/dev/null
    mv "$log.partial" "$log"
fi

# pandas takes the names line as its header: skip the description lines and the separator line
# before it, and the units line after it.
separator=$(grep -n -m1 '^-' "$log" | cut -d: -f1)
skiprows="list(range($separator)) + [$((separator + 1))]"
size=$(stat -c %s "$log")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/read_pandas.py" <<PY
import sys, time
import pandas
start = time.perf_counter()
frame = pandas.read_csv(sys.argv[1], sep='\t', skiprows=$skiprows)
seconds = time.perf_counter() - start
# Every column numeric shows that the header and the skipped lines are the right ones.
numeric = all(kind.kind in 'if' for kind in frame.dtypes)
print(f"rows={frame.shape[0]} cols={frame.shape[1]} numeric={numeric} read_seconds={seconds:.4f}")
PY
cat >"$work/import_pandas.py" <<'PY'
import pandas
print("read_seconds=0")
PY

# One run under /usr/bin/time -v; appends "read wall rss_kb" to the file named first.
measure() {
    local results=$1
    shift
    "$@" >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    local read wall rss
    read=$(sed -n 's/.*read_seconds=\([0-9.]*\).*/\1/p' "$work/out")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/err")
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/err")
    echo "$read $wall $rss" >>"$results"
    head -n1 "$work/out" >"$results.last"
}

cat "$log" >/dev/null # both read the file from the page cache
echo "file: $log ($size bytes), $repeat runs each, pandas $("$python" -c 'import pandas; print(pandas.__version__)')"
for ((i = 1; i <= repeat; i++)); do
    measure "$work/reader" /usr/bin/time -v "$build/bench/read_log_once" "$log"
    measure "$work/pandas" /usr/bin/time -v "$python" "$work/read_pandas.py" "$log"
    measure "$work/import" /usr/bin/time -v "$python" "$work/import_pandas.py"
done
echo "ReadLogFile: $(cat "$work/reader.last")"
echo "read_csv:    $(cat "$work/pandas.last")"

"$python" - "$size" "$work/reader" "$work/pandas" "$work/import" <<'PY'
import statistics, sys
size = int(sys.argv[1])
def medians(path):
    runs = [list(map(float, line.split())) for line in open(path)]
    return [statistics.median(column) for column in zip(*runs)]
reader, pandas, imported = (medians(path) for path in sys.argv[2:5])
print()
print(f"{'median of runs':<26}{'read s':>9}{'process s':>11}{'peak RSS MB':>13}{'RSS/file':>10}")
for name, (read, wall, rss) in (("ReadLogFile", reader), ("pandas.read_csv", pandas),
                                ("python + import pandas", imported)):
    megabytes = rss * 1024 / 1e6
    print(f"{name:<26}{read:>9.3f}{wall:>11.2f}{megabytes:>13.1f}{rss * 1024 / size:>10.2f}")
print()
print(f"pandas / ReadLogFile time: {pandas[0] / reader[0]:.1f}x reading alone, "
      f"{pandas[1] / reader[1]:.1f}x whole process")
print(f"peak RSS / file size: ReadLogFile {reader[2] * 1024 / size:.2f}, pandas {pandas[2] * 1024 / size:.2f}")
PY
