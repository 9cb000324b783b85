#pragma once

#include <cstddef>
#include <limits>

namespace svo {

// Raises the EOutOfMemory of a reading that would take more than limit bytes.
[[noreturn]] void ThrowOutOfMemory(std::size_t limit);

// How much memory the work on one input may take, so that a crafted or corrupt file ends in a clear
// EOutOfMemory instead of the system running out of memory. Its owner charges each store before it
// allocates it; nothing is allocated here.
class MemoryBudget {
public:
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    std::size_t Limit() const { return limit_; }
    void SetLimit(std::size_t bytes) { limit_ = bytes; }
    std::size_t Used() const { return used_; }
    std::size_t Left() const { return used_ >= limit_ ? 0 : limit_ - used_; }

    // A store of oldBytes replaced by one of newBytes; the old one is still held while the new one is
    // filled, so newBytes must fit beside it. Raises EOutOfMemory when it does not.
    void Grow(std::size_t oldBytes, std::size_t newBytes);
    void Charge(std::size_t bytes) { Grow(0, bytes); }
    void Release(std::size_t bytes) { used_ -= bytes < used_ ? bytes : used_; }
    // Everything charged has been freed.
    void Reset() { used_ = 0; }

    // Raises EOutOfMemory.
    [[noreturn]] void Exceeded() const { ThrowOutOfMemory(limit_); }

private:
    std::size_t limit_ = Unlimited;
    std::size_t used_ = 0;
};

} // namespace svo
