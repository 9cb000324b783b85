/*
 * Charges a replaced store against the budget and raises the out-of-memory error, which names the
 * limit rounded up to whole MB.
 */
#include "platform/runtime/MemoryBudget.h"

#include "platform/runtime/Exceptions.h"

#include <string>

namespace svo {

void MemoryBudget::Grow(std::size_t oldBytes, std::size_t newBytes) {
    if (newBytes > Left()) {
        Exceeded();
    }
    // The old size is subtracted only up to used_, so a larger oldBytes leaves used_ at newBytes
    // rather than wrapping.
    used_ = used_ - (oldBytes < used_ ? oldBytes : used_) + newBytes;
}

void ThrowOutOfMemory(std::size_t limit) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    // A limit of 3 MiB plus one byte reports "4 MB".
    throw EOutOfMemory("Out of memory: reading this file would take more than " +
                       std::to_string(limit / MiB + (limit % MiB != 0 ? 1 : 0)) + " MB");
}

} // namespace svo
