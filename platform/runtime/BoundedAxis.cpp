/*
 * Applies the bound rule for every axis before anything is stored. Each setter checks its value
 * against the current opposite bound and raises EChartAxisError. SetRange checks the whole range
 * first, then writes the two bounds in whichever order keeps them from crossing.
 */
#include "platform/runtime/BoundedAxis.h"

#include "platform/runtime/Exceptions.h"

namespace svo {

void BoundedAxis::SetMinimum(double value) {
    if (value > Maximum()) {
        throw EChartAxisError("Axis Minimum Value must be <= Maximum");
    }
    StoreMinimum(value);
}

void BoundedAxis::SetMaximum(double value) {
    if (value < Minimum()) {
        throw EChartAxisError("Axis Maximum Value must be >= Minimum");
    }
    StoreMaximum(value);
}

void BoundedAxis::SetIncrement(double value) {
    if (value < 0) {
        throw EChartAxisError("Axis increment must be >= 0");
    }
    StoreIncrement(value);
}

void BoundedAxis::SetRange(double minimum, double maximum, double increment) {
    if (minimum > maximum) {
        throw EChartAxisError("Axis Minimum Value must be <= Maximum");
    }
    if (increment < 0) {
        throw EChartAxisError("Axis increment must be >= 0");
    }
    // For example, with a current range of 10..20 and a new range of 0..5, storing the maximum 5
    // first would fall below the minimum 10, so the minimum goes first. With 0..5 going to 10..20,
    // the maximum must go first.
    if (maximum < Minimum()) {
        SetMinimum(minimum);
        SetMaximum(maximum);
    } else {
        SetMaximum(maximum);
        SetMinimum(minimum);
    }
    SetIncrement(increment);
}

} // namespace svo
