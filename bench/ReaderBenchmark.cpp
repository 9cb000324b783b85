// Times ReadLogFile on large generated logs, and the work of one plot over a million rows.
#include "bench/BenchLogs.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/FileBuffer.h"
#include "reader/LoadedLog.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace svo {

namespace {

void ReadOrThrow(const std::string& path, LoadedLog& log) {
    bool failed = true;
    SilentReports reports;
    ReadLogFile(path, failed, log, reports);
    if (failed) {
        throw std::runtime_error("the benchmark log was rejected: " + path);
    }
}

void BM_ReadLogFile(benchmark::State& state) {
    const long long rows = state.range(0);
    const std::string path = BenchLogPath(rows);
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        auto log = std::make_unique<LoadedLog>();
        ReadOrThrow(path, *log);
        state.PauseTiming();
        // Freeing a loaded log is the next file's cost, not this one's.
        if (log->StringGrid1.RowCount() != rows + 2) {
            state.SkipWithError("unexpected row count");
        }
        log.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(fileSize * static_cast<std::int64_t>(state.iterations()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadLogFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a reading: the file into memory alone, and the table built from a file already there.
void BM_ReadWholeFile(benchmark::State& state) {
    const std::string path = BenchLogPath(state.range(0));
    for (auto _ : state) {
        auto buffer = FileBuffer::ReadWholeFile(path);
        state.PauseTiming();
        buffer.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(path)) *
                            static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ReadWholeFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLogFromMemory(benchmark::State& state) {
    const std::shared_ptr<const FileBuffer> buffer = FileBuffer::ReadWholeFile(BenchLogPath(state.range(0)));
    for (auto _ : state) {
        auto log = std::make_unique<LoadedLog>();
        bool failed = true;
        SilentReports reports;
        ReadLogFile(buffer, failed, *log, reports);
        state.PauseTiming();
        if (failed) {
            state.SkipWithError("the benchmark log was rejected");
        }
        log.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadLogFromMemory)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pass that sizes the table before the rows are written, alone.
void BM_MeasureRows(benchmark::State& state) {
    const std::shared_ptr<const FileBuffer> buffer = FileBuffer::ReadWholeFile(BenchLogPath(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LogTable::MeasureRows(buffer->Text()).Rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(buffer->Text().size()) *
                            static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_MeasureRows)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

struct PlotPoint {
    double X;
    double Y;
};

// One loaded million-row log shared by the plot benchmarks; reading it is not what they time.
LoadedLog& MillionRowLog() {
    static const std::unique_ptr<LoadedLog> log = [] {
        auto loaded = std::make_unique<LoadedLog>();
        ReadOrThrow(BenchLogPath(1'000'000), *loaded);
        return loaded;
    }();
    return *log;
}

// Per-call costs of the conversions a reading and a plot make for every row, on texts like the
// generated log's: a reading converts the eight fractions and writes two totals per row; a plot
// converts four date cells and one value per row and computes one coordinate.
const std::vector<std::string>& FractionTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        const LoadedLog& log = MillionRowLog();
        for (int row = 2; row < 2 + 4096; ++row) {
            for (int col = 4; col < 12; ++col) {
                result.emplace_back(log.StringGrid1.Cell(col, row));
            }
        }
        return result;
    }();
    return texts;
}

void BM_StrToFloat(benchmark::State& state) {
    const std::vector<std::string>& texts = FractionTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(texts[i]));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_StrToFloat);

void BM_FloatToChars(benchmark::State& state) {
    // Sums of four fractions, as the totals are: many need the second, 15-digit formatting.
    std::vector<double> sums;
    const std::vector<std::string>& texts = FractionTexts();
    for (std::size_t i = 0; i + 4 <= texts.size(); i += 4) {
        sums.push_back(StrToFloat(texts[i]) + StrToFloat(texts[i + 1]) + StrToFloat(texts[i + 2]) +
                       StrToFloat(texts[i + 3]));
    }
    std::size_t i = 0;
    char text[FloatTextCapacity];
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToChars(sums[i], text));
        benchmark::ClobberMemory();
        i = i + 1 == sums.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FloatToChars);

void BM_StrToInt(benchmark::State& state) {
    static constexpr std::string_view Texts[] = {"1990", "12", "31", "23", "2004", "7", "1", "0"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToInt(Texts[i]));
        i = (i + 1) % std::size(Texts);
    }
}
BENCHMARK(BM_StrToInt);

void BM_TimeCoordinateYears(benchmark::State& state) {
    RowDate date{1990, 1, 1, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(TimeCoordinate(1, true, date));
        date.Hour = date.Hour == 23 ? 0 : date.Hour + 1;
        date.Day = date.Day == 28 ? 1 : date.Day + 1;
        date.Month = date.Month == 12 ? 1 : date.Month + 1;
    }
}
BENCHMARK(BM_TimeCoordinateYears);

// What the main chart does for one variable: every data row's date and value become a point, the
// value range is tracked, and the points are put in order of time when they are not already.
void PlotColumn(benchmark::State& state, std::string_view columnName) {
    LoadedLog& log = MillionRowLog();
    const int column = log.ColumnOf(columnName);
    if (column < 0) {
        state.SkipWithError("no such column");
        return;
    }
    const int scale = ChooseTimeScale(log).Scale;
    const int rowCount = log.StringGrid1.RowCount();
    for (auto _ : state) {
        std::vector<PlotPoint> points;
        points.reserve(static_cast<std::size_t>(rowCount - 2));
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (int row = 2; row < rowCount; ++row) {
            const RowDate date = ReadRowDate(log, row);
            const double x = TimeCoordinate(scale, log.HasHour, date);
            const double y = StrToFloat(log.StringGrid1.Cell(column, row));
            low = std::min(low, y);
            high = std::max(high, y);
            points.push_back({x, y});
        }
        const auto byX = [](const PlotPoint& a, const PlotPoint& b) { return a.X < b.X; };
        if (!std::is_sorted(points.begin(), points.end(), byX)) {
            std::stable_sort(points.begin(), points.end(), byX);
        }
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(rowCount - 2);
}

// A column as read from the file, and a computed total, whose cells the table owns.
void BM_PlotFileColumn1M(benchmark::State& state) {
    PlotColumn(state, "LAI");
}
void BM_PlotTotalDM1M(benchmark::State& state) {
    PlotColumn(state, TotalDMName);
}
BENCHMARK(BM_PlotFileColumn1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlotTotalDM1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two halves of a plot apart: the time coordinates alone (the same for every variable of a
// file), and the values of one column alone.
void BM_PlotDatesOnly1M(benchmark::State& state) {
    LoadedLog& log = MillionRowLog();
    const int scale = ChooseTimeScale(log).Scale;
    const int rowCount = log.StringGrid1.RowCount();
    for (auto _ : state) {
        std::vector<double> xs;
        xs.reserve(static_cast<std::size_t>(rowCount - 2));
        for (int row = 2; row < rowCount; ++row) {
            xs.push_back(TimeCoordinate(scale, log.HasHour, ReadRowDate(log, row)));
        }
        benchmark::DoNotOptimize(xs.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlotDatesOnly1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void ValuesOnly(benchmark::State& state, std::string_view columnName) {
    const LoadedLog& log = MillionRowLog();
    const int column = log.ColumnOf(columnName);
    const int rowCount = log.StringGrid1.RowCount();
    for (auto _ : state) {
        std::vector<double> ys;
        ys.reserve(static_cast<std::size_t>(rowCount - 2));
        for (int row = 2; row < rowCount; ++row) {
            ys.push_back(StrToFloat(log.StringGrid1.Cell(column, row)));
        }
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
}
void BM_PlotValuesOnlyFileColumn1M(benchmark::State& state) {
    ValuesOnly(state, "LAI");
}
void BM_PlotValuesOnlyTotalDM1M(benchmark::State& state) {
    ValuesOnly(state, TotalDMName);
}
BENCHMARK(BM_PlotValuesOnlyFileColumn1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlotValuesOnlyTotalDM1M)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace svo

BENCHMARK_MAIN();
