#pragma once

#include "platform/chart/Chart.h"

namespace svo {

// The main window's chart: a value against date. AddMainSeries creates Series1 with its style, so the
// window can bring it back after the user deleted it in the chart editor.
void ApplyMainChartLayout(TChart& chart);
TLineSeries& AddMainSeries(TChart& chart);

} // namespace svo
