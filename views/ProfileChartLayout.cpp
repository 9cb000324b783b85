/*
 * Gives the profile chart its look and its one point series, which plots against the top and left
 * axes so values run across and depth runs down.
 */
#include "views/ProfileChartLayout.h"

#include "mainwindow/ChartLook.h"

namespace svo {

void ApplyProfileChartLayout(TChart& chart) {
    ApplyCommonChartLook(chart, 1, 3);
    chart.SetLegendVisible(false);
    ApplyAxisLook(chart.TopAxis(), {{0, 25, 0}, "####.###", 16, false, 2, 1, Qt::SolidLine, 6, ""});
    ApplyAxisLook(chart.LeftAxis(), {{0, 421, 0}, "####.###", 16, false, 2, 1, Qt::SolidLine, 6, ""});
    // Inverting puts depth zero at the top, so deeper points plot lower.
    chart.LeftAxis().SetInverted(true);
    chart.BottomAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TPointSeries& AddProfileSeries(TChart& chart) {
    TPointSeries& series = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
    series.setObjectName(QStringLiteral("Series1"));
    series.SetTitle(QStringLiteral("Series1"));
    series.SetSeriesColor(Qt::blue);
    return series;
}

} // namespace svo
