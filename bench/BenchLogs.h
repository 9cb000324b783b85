#pragma once

// The benchmarks read with reports that nobody watches.
#include "tests/support/SilentReports.h"

#include <string>

namespace svo {

// The value columns of every benchmark log: the eight crop fractions and twelve more.
inline constexpr int BenchValueColumns = 20;

// The path of the benchmark log with rows data rows, generated on first use. The folder is
// $SVO_BENCH_DIR, or /tmp; a file already there is taken as it is, since the generator is deterministic
// (the v1 in its name changes with the generator's output, as in compare_pandas.sh).
std::string BenchLogPath(long long rows);

} // namespace svo
