/*
 * Reports how much memory the system can still give: from MemAvailable in /proc/meminfo, else from
 * sysinfo's free plus buffer memory, else as unlimited. A process-wide source can replace that
 * reading. Each override swaps its function into the shared slot and restores the previous one
 * when destroyed, so nested overrides unwind in reverse order.
 */
#include "platform/runtime/AvailableMemory.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <sys/sysinfo.h>
#include <utility>

namespace svo {

namespace {

std::size_t SystemAvailableMemory() {
    if (std::FILE* meminfo = std::fopen("/proc/meminfo", "re")) {
        char line[256];
        unsigned long long kilobytes = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, meminfo) != nullptr) {
            // Lines that do not start with MemAvailable fail the match and are skipped. The value
            // is in kilobytes, hence the 1024 below.
            if (std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1) {
                found = true;
                break;
            }
        }
        std::fclose(meminfo);
        if (found) {
            return static_cast<std::size_t>(kilobytes) * 1024;
        }
    }
    struct sysinfo info {};
    if (::sysinfo(&info) == 0) {
        return static_cast<std::size_t>((info.freeram + info.bufferram) * info.mem_unit);
    }
    // Nothing to go by: let the allocations themselves decide.
    return std::numeric_limits<std::size_t>::max();
}

std::function<std::size_t()>& Source() {
    static std::function<std::size_t()> source;
    return source;
}

} // namespace

std::size_t AvailableMemory() {
    const auto& source = Source();
    return source ? source() : SystemAvailableMemory();
}

std::size_t UsableMemory() {
    const std::size_t available = AvailableMemory();
    // Keeps an eighth in reserve, so 800 MB available gives 700 MB usable.
    return available - available / 8;
}

AvailableMemoryOverride::AvailableMemoryOverride(std::function<std::size_t()> source)
    : previous_(std::exchange(Source(), std::move(source))) {}

AvailableMemoryOverride::~AvailableMemoryOverride() {
    Source() = std::move(previous_);
}

} // namespace svo
