/*
 * Validates each new axis bound against the other current bound before storing it, and throws
 * EChartAxisError without storing. Moving [0,10] to [20,30] therefore needs SetMaximum(30) before
 * SetMinimum(20).
 */
#include "reader/ChartAxis.h"

#include "platform/runtime/Exceptions.h"

namespace svo {

void ChartAxis::SetMinimum(double value) {
    if (value > Maximum()) {
        throw EChartAxisError("Axis Minimum Value must be <= Maximum");
    }
    StoreMinimum(value);
}

void ChartAxis::SetMaximum(double value) {
    if (value < Minimum()) {
        throw EChartAxisError("Axis Maximum Value must be >= Minimum");
    }
    StoreMaximum(value);
}

void ChartAxis::SetIncrement(double value) {
    if (value < 0) {
        throw EChartAxisError("Axis increment must be >= 0");
    }
    StoreIncrement(value);
}

} // namespace svo
