/*
 * Picks axis bounds and a step covering data from minimum to maximum, then passes them to a
 * BoundedAxis. Starting at the power of ten below the raw step, it tries 1, 2 and 5 times each
 * power in turn, and keeps the first step whose rounded-out bounds span at most wantedIntervals +
 * 1 steps.
 */
#include "reader/NiceAxisRange.h"

#include "platform/runtime/BoundedAxis.h"
#include "platform/runtime/Exceptions.h"

#include <cmath>

namespace svo {

namespace {

long double IntegerPowerOfTen(long long exponent) {
    long double power = 1;
    long long count = exponent < 0 ? -exponent : exponent;
    for (long long i = 0; i < count; ++i) {
        power *= 10;
    }
    return exponent < 0 ? 1 / power : power;
}

} // namespace

AxisRange NiceAxisRange(int wantedIntervals, long double dataMinimum, long double dataMaximum) {
    if (dataMinimum == dataMaximum && std::isfinite(dataMinimum)) {
        return {static_cast<double>(dataMinimum), static_cast<double>(dataMinimum + 1), 1};
    }
    const long double rawStep = (dataMaximum - dataMinimum) / wantedIntervals;
    // The logarithm of a negative step (reversed data) is the invalid operation the user is told of.
    if (!(rawStep > 0) || !std::isfinite(rawStep)) {
        throw EInvalidOp();
    }
    const long long exponent = static_cast<long long>(std::floor(std::log10(rawStep)));
    long double power = IntegerPowerOfTen(exponent);
    static constexpr int Multipliers[] = {1, 2, 5};
    for (;;) {
        for (int multiplier : Multipliers) {
            const long double step = multiplier * power;
            const long double axisMinimum = std::floor(dataMinimum / step) * step;
            const long double axisMaximum = std::ceil(dataMaximum / step) * step;
            const long double count = std::trunc((axisMaximum - axisMinimum) / step);
            // Example: data 0 to 37 with 5 intervals gives raw step 7.4 and exponent 0. Steps 1, 2
            // and 5 give counts 37, 19 and 8, all above 6. Step 10 then gives 0 to 40 in 4 steps.
            if (count <= wantedIntervals + 1) {
                return {static_cast<double>(axisMinimum), static_cast<double>(axisMaximum),
                        static_cast<double>(step)};
            }
        }
        power *= 10;
        if (!std::isfinite(power)) {
            throw EInvalidOp();
        }
    }
}

void SetAxisRange(BoundedAxis& axis, const AxisRange& range) {
    axis.SetRange(range.Minimum, range.Maximum, range.Increment);
}

} // namespace svo
