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
    MemoryAxis(double minimum, double maximum, double increment = 1)
        : minimum_(minimum), maximum_(maximum), increment_(increment) {}

    double Minimum() const override { return minimum_; }
    double Maximum() const override { return maximum_; }
    double Increment() const override { return increment_; }
    void SetTitle(std::string_view caption) override { Title = caption; }

    std::string Title;
    std::vector<std::string> Writes; // "Minimum", "Maximum", "Increment", in the order accepted

protected:
    void StoreMinimum(double value) override {
        minimum_ = value;
        Writes.emplace_back("Minimum");
    }
    void StoreMaximum(double value) override {
        maximum_ = value;
        Writes.emplace_back("Maximum");
    }
    void StoreIncrement(double value) override {
        increment_ = value;
        Writes.emplace_back("Increment");
    }

private:
    double minimum_;
    double maximum_;
    double increment_;
};

} // namespace svo::test
