#pragma once

#include "reader/ReadLogFile.h"

#include <string>

namespace svo {

// Reports that the benchmarks ignore: a window would draw here, the measurement is of the reading.
class SilentReports final : public LogReports {
public:
    void DescriptionLineRead(std::string_view) override {}
    void ProfileFileFound() override {}
    void TotalDMComputed() override {}
    void TotalNComputed() override {}
    void LastLineRead() override {}
};

// The value columns of every benchmark log: the eight crop fractions and twelve more.
inline constexpr int BenchValueColumns = 20;

// The path of the benchmark log with rows data rows, generated on first use. The folder is
// $SVO_BENCH_DIR, or /tmp; a file already there is taken as it is, since the generator is deterministic
// (the v1 in its name changes with the generator's output, as in compare_pandas.sh).
std::string BenchLogPath(long long rows);

} // namespace svo
