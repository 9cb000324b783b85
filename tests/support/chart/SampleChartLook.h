#pragma once

#include "platform/chart/Chart.h"

#include <QColor>
#include <QString>

namespace svo::test {

// A chart styled with the platform alone, for the chart's own tests and benchmarks: a value against
// a date on the bottom and left axes, a gradient behind a clear back wall with a 3-pixel frame,
// framed title (one empty line) and footer ("Corvana") bands in bold Arial, black labels of 19
// pixels, 3-pixel axis lines and ticks, a black dotted grid and no legend. The bottom axis runs from
// 0 to 25 by 365 in "####.###" with dotted minor ticks and the title "Date"; the left one from 0 to
// 50000 in "####.####" with the title "LeftAxis".
void ApplySampleChartLook(TChart& chart);

// A solid line of width 2 on the bottom and left axes.
TLineSeries& AddSampleLine(TChart& chart, const QString& name = QStringLiteral("Series1"),
                           const QColor& color = Qt::red, Qt::PenStyle style = Qt::SolidLine);

} // namespace svo::test
