/*
 * Stores the axis bounds in memory. Each Store method sets its field and appends its name to
 * Writes; setting the title is not logged.
 */
#include "tests/support/MemoryAxis.h"

namespace svo::test {

MemoryAxis::MemoryAxis(double minimum, double maximum, double increment)
    : minimum_(minimum), maximum_(maximum), increment_(increment) {}

void MemoryAxis::SetTitle(std::string_view caption) {
    Title = caption;
}

void MemoryAxis::StoreMinimum(double value) {
    minimum_ = value;
    Writes.emplace_back("Minimum");
}

void MemoryAxis::StoreMaximum(double value) {
    maximum_ = value;
    Writes.emplace_back("Maximum");
}

void MemoryAxis::StoreIncrement(double value) {
    increment_ = value;
    Writes.emplace_back("Increment");
}

} // namespace svo::test
