// read_log_once PATH: one ReadLogFile of PATH, for measuring peak memory with /usr/bin/time -v. Prints
// the table's size and the time of the reading alone (no process start or exit).
#include "bench/BenchLogs.h"
#include "platform/runtime/Exceptions.h"
#include "reader/LoadedLog.h"
#include "reader/ReadLogFile.h"

#include <chrono>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LOG_FILE\n", argv[0]);
        return 2;
    }
    try {
        svo::LoadedLog log;
        svo::SilentReports reports;
        bool failed = true;
        const auto start = std::chrono::steady_clock::now();
        svo::ReadLogFile(argv[1], failed, log, reports);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        if (failed) {
            std::fprintf(stderr, "rejected: %s\n", argv[1]);
            return 1;
        }
        std::printf("rows=%d cols=%d read_seconds=%.4f\n", log.StringGrid1.RowCount(),
                    log.StringGrid1.ColCount(), seconds.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
