/*
 * Gives the crop-fraction chart its legend and axis look and adds its four series, each with a
 * fixed name, title, colour and pen. AddDetailsSeries keeps the series in the table's order: a new
 * series is moved before the first existing one that ranks later.
 */
#include "views/DetailsChartLayout.h"

#include "mainwindow/ChartLook.h"

#include <algorithm>

namespace svo {

void ApplyDetailsChartLayout(TChart& chart) {
    ApplyCommonChartLook(chart, 3, 1);
    chart.SetLegendVisible(true);
    chart.SetLegendInverted(true);
    chart.SetLegendAlignment(TLegendAlignment::Right);
    chart.SetLegendFont(ChartFont(13));
    ApplyAxisLook(chart.BottomAxis(), {{0, 25, 60}, "##", 19, true, 2, 2, Qt::SolidLine, 6, "Date"});
    ApplyAxisLook(chart.LeftAxis(),
                  {{0, 4715, 10}, "####.####", 19, true, 3, 2, Qt::SolidLine, 6, "LeftAxis"});
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
}

TLineSeries& AddDetailsSeries(TChart& chart, int index) {
    struct Look {
        const char* Name;
        const char* Title;
        QColor Color;
        Qt::PenStyle Style;
    };
    static const Look Looks[] = {
        {"Series1", "Dead", QColor(255, 128, 64), Qt::SolidLine},
        {"Series2", "Dead+Leaf", Qt::blue, Qt::SolidLine},
        {"Series3", "Dead+Leaf+Stem", Qt::red, Qt::DotLine},
        {"Series4", "Total", Qt::black, Qt::DashDotLine},
    };
    // An index outside 1 to 4 is clamped, so 0 gives Dead and 7 gives Total.
    const int position = std::clamp(index, 1, 4) - 1;
    const Look& look = Looks[position];
    TLineSeries& series =
        AddStyledLine(chart, look.Name, QString::fromLatin1(look.Title), look.Color, look.Style);
    auto layoutPosition = [](const QString& name) {
        for (int i = 0; i < 4; ++i) {
            if (name == QLatin1String(Looks[i].Name)) {
                return i;
            }
        }
        // Names not in the table rank after all four.
        return 4;
    };
    // Before the first series that comes later in the layout.
    int place = chart.SeriesCount() - 1;
    // The last index is skipped because it holds the new series. Example: with Dead and Total
    // present, adding Dead+Leaf (rank 1) meets Total (rank 3) at index 1 and moves there.
    for (int i = 0; i < chart.SeriesCount() - 1; ++i) {
        if (layoutPosition(chart.Series(i).objectName()) > position) {
            place = i;
            break;
        }
    }
    chart.MoveSeries(series, place);
    return series;
}

} // namespace svo
