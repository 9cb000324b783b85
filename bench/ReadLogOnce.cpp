// read_log_once PATH: one ReadLogFile of PATH, for measuring peak memory with /usr/bin/time -v. Prints
// the table's size, the time of the reading alone (no process start or exit) and the process's peak
// resident and virtual memory; a reservation never touched shows only in the latter.
#include "bench/BenchLogs.h"
#include "platform/runtime/Exceptions.h"
#include "reader/LoadedLog.h"
#include "reader/ReadLogFile.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

// VmHWM and VmPeak from /proc/self/status, as "rss_peak_kb=... vm_peak_kb=...".
void PrintPeaks() {
    std::ifstream status("/proc/self/status");
    std::string line;
    long long rss = -1;
    long long vm = -1;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            rss = std::stoll(line.substr(6));
        } else if (line.rfind("VmPeak:", 0) == 0) {
            vm = std::stoll(line.substr(7));
        }
    }
    std::printf("rss_peak_kb=%lld vm_peak_kb=%lld\n", rss, vm);
}

} // namespace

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
            PrintPeaks();
            return 1;
        }
        std::printf("rows=%d cols=%d read_seconds=%.4f\n", log.StringGrid1.RowCount(),
                    log.StringGrid1.ColCount(), seconds.count());
        PrintPeaks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        PrintPeaks();
        return 1;
    }
    return 0;
}
