#pragma once

#include "platform/chart/Chart.h"

namespace svo {

// The fixed looks of the views' two charts. Each Apply sets the chart, its axes and bands; each Add
// creates the series with its style, so a window can bring back a series the user deleted.

// The crop-fraction chart: four cumulative curves against date, legend last series first.
void ApplyDetailsChartLayout(TChart& chart);
// index 1 to 4: "Dead", "Dead+Leaf", "Dead+Leaf+Stem", "Total". The series goes where its number
// puts it among the others, so the legend keeps its order after a series is brought back.
TLineSeries& AddDetailsSeries(TChart& chart, int index);

// The profile chart: values along the top axis, depth growing downward on the left axis.
void ApplyProfileChartLayout(TChart& chart);
TPointSeries& AddProfileSeries(TChart& chart);

} // namespace svo
