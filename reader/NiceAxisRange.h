#pragma once

namespace svo {

class BoundedAxis;

struct AxisRange {
    double Minimum = 0;
    double Maximum = 0;
    double Increment = 0;
    bool operator==(const AxisRange&) const = default;
};

// A range whose ends are multiples of a step of 1, 2 or 5 times a power of ten, covering the data in at
// most wantedIntervals + 1 steps. Equal ends give [value, value + 1] with step 1. A maximum below the
// minimum (or a non-finite end) raises EInvalidOp.
AxisRange NiceAxisRange(int wantedIntervals, long double dataMinimum, long double dataMaximum);

// Writes the bounds in the order that never crosses the axis's current ones, then the increment.
void SetAxisRange(BoundedAxis& axis, const AxisRange& range);

} // namespace svo
