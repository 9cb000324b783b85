#pragma once

#include <string_view>

namespace svo {

// What the reader needs of a chart axis. The bound rule lives here, so every axis (the real chart's
// and the tests' in-memory one) raises the same errors: a minimum above the current maximum, a
// maximum below the current minimum and a negative increment are refused; equal bounds are fine.
class BoundedAxis {
public:
    virtual ~BoundedAxis() = default;

    virtual double Minimum() const = 0;
    virtual double Maximum() const = 0;
    virtual double Increment() const = 0;

    // Raise EChartAxisError with the axis's own texts.
    void SetMinimum(double value);
    void SetMaximum(double value);
    void SetIncrement(double value);

    // Puts a whole range: the bounds in the order that never crosses the current ones (the minimum
    // first only when the new maximum lies below the current minimum), then the increment. A range
    // the rule would refuse (minimum above maximum, negative increment) raises the same error before
    // anything is written, so the axis never holds half of it.
    void SetRange(double minimum, double maximum, double increment);

    virtual void SetTitle(std::string_view caption) = 0;

protected:
    // Store a value the rule has accepted.
    virtual void StoreMinimum(double value) = 0;
    virtual void StoreMaximum(double value) = 0;
    virtual void StoreIncrement(double value) = 0;
};

} // namespace svo
