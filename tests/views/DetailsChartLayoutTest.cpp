/*
 * Tests the details chart layout. The legend must sit outside the plot area on each chosen side,
 * stay within the viewport, and give its space back when hidden. Series order must follow each
 * crop-fraction series' index, not the order in which the series were added.
 */
#include "views/DetailsChartLayout.h"
#include "platform/chart/Chart.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace svo::test {
namespace {

class LaidOutDetailsChart : public ::testing::Test {
protected:
    LaidOutDetailsChart() {
        // The viewport is set before the layout is applied, so the layout starts from a 900 x 500
        // chart.
        chart.setViewport(QRect(0, 0, 900, 500));
        ApplyDetailsChartLayout(chart);
    }

    // Resetting the viewport and replotting makes the layout recompute after a legend change.
    void LayOut() {
        chart.setViewport(QRect(0, 0, 900, 500));
        chart.replot();
    }

    TChart chart;
};

TEST_F(LaidOutDetailsChart, LegendTakesItsPlaceBesideThePlotAreaAndGivesItBackWhenHidden) {
    for (int i = 1; i <= 4; ++i) {
        AddDetailsSeries(chart, i);
    }
    chart.SetLegendVisible(false);
    LayOut();
    // The plot area with the legend hidden is the baseline that each hidden state must restore.
    const QRect whole = chart.PlotArea().rect();

    struct Case {
        const char* Name;
        TLegendAlignment Alignment;
        bool (*Beside)(const QRect& legend, const QRect& plot);
    };
    const Case cases[] = {
        {"right", TLegendAlignment::Right,
         [](const QRect& l, const QRect& p) { return l.left() > p.right(); }},
        {"left", TLegendAlignment::Left, [](const QRect& l, const QRect& p) { return l.right() < p.left(); }},
        {"top", TLegendAlignment::Top, [](const QRect& l, const QRect& p) { return l.bottom() < p.top(); }},
        {"bottom", TLegendAlignment::Bottom,
         [](const QRect& l, const QRect& p) { return l.top() > p.bottom(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        chart.SetLegendAlignment(c.Alignment);
        chart.SetLegendVisible(true);
        LayOut();
        const QRect legend = chart.legend->outerRect();
        // The legend must lie on the chosen side of the plot area and remain inside the viewport.
        EXPECT_TRUE(c.Beside(legend, chart.PlotArea().rect()));
        EXPECT_TRUE(chart.viewport().contains(legend));
        EXPECT_GT(legend.width(), 0);
        chart.SetLegendVisible(false);
        LayOut();
        EXPECT_EQ(chart.PlotArea().rect(), whole);
    }
}

TEST(DetailsChartLayout, ABroughtBackCropFractionKeepsItsPlaceInTheLegend) {
    TChart chart;
    ApplyDetailsChartLayout(chart);
    QPointer<TLineSeries> series[4];
    for (int i = 0; i < 4; ++i) {
        series[i] = &AddDetailsSeries(chart, i + 1);
    }
    // Series 1 and 3 are removed and added back in reverse order, 3 before 1; the titles still
    // come out in index order.
    chart.DeleteSeries(*series[0]);
    chart.DeleteSeries(*series[2]);
    series[2] = &AddDetailsSeries(chart, 3);
    series[0] = &AddDetailsSeries(chart, 1);

    QStringList titles;
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        titles << chart.Series(i).Title();
    }
    EXPECT_EQ(titles, (QStringList{"Dead", "Dead+Leaf", "Dead+Leaf+Stem", "Total"}));
    // Listed last series first.
    ASSERT_EQ(chart.legend->itemCount(), 4);
    // qobject_cast yields null if the first legend item is not a plottable item, which the assert
    // catches before plottable() is called.
    auto* top = qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->plottable()->name(), QStringLiteral("Total"));
}

} // namespace
} // namespace svo::test
