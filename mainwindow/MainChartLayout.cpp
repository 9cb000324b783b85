/*
 * Sets up the main window's chart with the common look and a one-line title, no legend, a date
 * axis below, a value axis on the left and the top and right axes hidden. AddMainSeries makes the
 * red solid Series1, which the window also uses to bring back a deleted series.
 */
#include "mainwindow/MainChartLayout.h"

#include "mainwindow/ChartLook.h"

namespace svo {

void ApplyMainChartLayout(TChart& chart) {
    ApplyCommonChartLook(chart, 3, 1);
    chart.SetLegendVisible(false);
    ApplyAxisLook(chart.BottomAxis(), {{0, 25, 365}, "####.###", 19, true, 3, 3, Qt::DotLine, 14, "Date"});
    ApplyAxisLook(chart.LeftAxis(),
                  {{0, 50000, 0}, "####.####", 19, true, 3, 3, Qt::SolidLine, 6, "LeftAxis"});
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TLineSeries& AddMainSeries(TChart& chart) {
    return AddStyledLine(chart, "Series1", QStringLiteral("Series1"), Qt::red, Qt::SolidLine);
}

} // namespace svo
