#pragma once

#include <cstddef>
#include <functional>

namespace svo {

// The memory the system can give this process now without swapping: MemAvailable from
// /proc/meminfo, or free and buffer memory from sysinfo where that line is missing.
std::size_t AvailableMemory();

// What one reading may take of it: an eighth stays for the chart that shows the file and for
// the rest of the system.
std::size_t UsableMemory();

// Replaces the system's figure while it lives, so that tests show both a file that fits and one
// that does not without needing gigabytes. Not nested across threads.
class AvailableMemoryOverride {
public:
    explicit AvailableMemoryOverride(std::function<std::size_t()> source);
    ~AvailableMemoryOverride();
    AvailableMemoryOverride(const AvailableMemoryOverride&) = delete;
    AvailableMemoryOverride& operator=(const AvailableMemoryOverride&) = delete;

private:
    std::function<std::size_t()> previous_;
};

} // namespace svo
