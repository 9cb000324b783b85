#pragma once

#include "platform/chart/Chart.h"

namespace svo {

// The crop-fraction chart: four cumulative curves against date, legend last series first.
void ApplyDetailsChartLayout(TChart& chart);
// index 1 to 4: "Dead", "Dead+Leaf", "Dead+Leaf+Stem", "Total". The series goes where its number
// puts it among the others, so the legend keeps its order after a series is brought back.
TLineSeries& AddDetailsSeries(TChart& chart, int index);

} // namespace svo
