#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace svo {

// Memory for large arrays, mapped on its own. A region of 2 MiB or more is 2 MiB-aligned and asks
// for transparent huge pages: fresh memory is slow to fault in page by page, and a large log fills
// hundreds of megabytes of it. Raises std::bad_alloc.
void* MapLarge(std::size_t bytes);
void UnmapLarge(void* region, std::size_t bytes);

inline constexpr std::size_t LargeThreshold = std::size_t{2} << 20;

// An allocator that maps arrays of LargeThreshold bytes or more with MapLarge.
template <class T> struct LargeAllocator {
    using value_type = T;

    LargeAllocator() = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= LargeThreshold) {
            return static_cast<T*>(MapLarge(bytes));
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* array, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= LargeThreshold) {
            UnmapLarge(array, bytes);
        } else {
            std::allocator<T>().deallocate(array, count);
        }
    }

    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept { return true; }
};

} // namespace svo
