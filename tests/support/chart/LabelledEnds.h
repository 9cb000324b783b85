#pragma once

#include "platform/chart/ChartAxis.h"

#include <string>

namespace svo::test {

// Whether the labels stand every whole multiple of the increment from the minimum, and the maximum
// has one whenever it falls on that step; an empty text when they do, else what is wrong. Read after
// the chart was laid out.
std::string EndsLabelled(const TChartAxis& axis);

} // namespace svo::test
