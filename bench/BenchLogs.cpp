#include "bench/BenchLogs.h"

#include "bench/LogGenerator.h"

#include <cstdlib>
#include <filesystem>

namespace svo {

std::string BenchLogPath(long long rows) {
    const char* folder = std::getenv("SVO_BENCH_DIR");
    const std::filesystem::path directory = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    const std::filesystem::path path = directory / ("svo_bench_v1_" + std::to_string(rows) + "x" +
                                                    std::to_string(BenchValueColumns) + ".Vlf");
    if (!std::filesystem::exists(path)) {
        // Written under another name first, so an interrupted run leaves no truncated log behind.
        const std::filesystem::path partial = path.string() + ".partial";
        GenerateLog(partial.string(), rows, BenchValueColumns);
        std::filesystem::rename(partial, path);
    }
    return path.string();
}

} // namespace svo
