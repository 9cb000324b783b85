/*
 * Maps private anonymous memory for buffers. A request below LargeThreshold is rounded up to whole
 * 4096-byte pages. A larger one is rounded up to a multiple of LargeThreshold and placed at an
 * address aligned to it. UnmapLarge works out the same rounded size from the byte count, so it
 * must get the count the region was mapped with.
 */
#include "platform/runtime/LargeMemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace svo {

namespace {

constexpr std::size_t SmallPage = 4096;

std::size_t RoundUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

std::size_t MappedSize(std::size_t bytes) {
    // A zero-byte request still maps one page, so every mapping has a valid address.
    return RoundUp(bytes == 0 ? 1 : bytes, bytes >= LargeThreshold ? LargeThreshold : SmallPage);
}

} // namespace

void* MapLarge(std::size_t bytes) {
    const std::size_t size = MappedSize(bytes);
    const bool large = bytes >= LargeThreshold;
    // The extra LargeThreshold bytes guarantee that an aligned start, followed by size bytes, lies
    // inside the mapping.
    const std::size_t mapped = large ? size + LargeThreshold : size;
    void* mapping = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        throw std::bad_alloc();
    }
    if (!large) {
        return mapping;
    }
    // Keep the aligned middle and give the ends back.
    auto* start = static_cast<char*>(mapping);
    auto* aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), LargeThreshold));
    if (aligned > start) {
        ::munmap(start, static_cast<std::size_t>(aligned - start));
    }
    const std::size_t tail = static_cast<std::size_t>(start + mapped - (aligned + size));
    if (tail > 0) {
        ::munmap(aligned + size, tail);
    }
    ::madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}

void UnmapLarge(void* region, std::size_t bytes) {
    if (region != nullptr) {
        ::munmap(region, MappedSize(bytes));
    }
}

} // namespace svo
