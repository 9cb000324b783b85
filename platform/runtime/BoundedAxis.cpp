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

} // namespace svo
