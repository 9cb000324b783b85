#pragma once

#include "platform/chart/Chart.h"

namespace svo {

// The profile chart: values along the top axis, depth growing downward on the left axis.
void ApplyProfileChartLayout(TChart& chart);
TPointSeries& AddProfileSeries(TChart& chart);

} // namespace svo
