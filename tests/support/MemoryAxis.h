#pragma once

#include "platform/runtime/BoundedAxis.h"

#include <string>
#include <string_view>
#include <vector>

namespace svo::test {

// A chart axis held in memory. The bound rule is the base class's; each accepted write is logged in
// order, so a test sees which bound went first.
class MemoryAxis : public BoundedAxis {
public:
    MemoryAxis(double minimum, double maximum, double increment = 1);

    double Minimum() const override { return minimum_; }
    double Maximum() const override { return maximum_; }
    double Increment() const override { return increment_; }
    void SetTitle(std::string_view caption) override;

    std::string Title;
    std::vector<std::string> Writes; // "Minimum", "Maximum", "Increment", in the order accepted

protected:
    void StoreMinimum(double value) override;
    void StoreMaximum(double value) override;
    void StoreIncrement(double value) override;

private:
    double minimum_;
    double maximum_;
    double increment_;
};

} // namespace svo::test
