/*
 * Tests ApplyProfileChartLayout on a chart with a 900 by 500 viewport. The title band's height
 * follows its line count, blank lines included, and drops to zero when the title is empty or
 * hidden. A profile series puts depth on the left axis, growing downward, against a visible top
 * axis, with square markers and no line. LayOut replots so sizes reflect the latest change.
 */
#include "views/ProfileChartLayout.h"
#include "platform/chart/Chart.h"

#include <gtest/gtest.h>

namespace svo::test {
namespace {

class LaidOutProfileChart : public ::testing::Test {
protected:
    LaidOutProfileChart() {
        chart.setViewport(QRect(0, 0, 900, 500));
        ApplyProfileChartLayout(chart);
    }

    void LayOut() {
        chart.setViewport(QRect(0, 0, 900, 500));
        chart.replot();
    }

    TChart chart;
};

TEST_F(LaidOutProfileChart, TitleBandGrowsWithItsLinesEmptyOnesIncluded) {
    chart.Title().SetText({});
    LayOut();
    EXPECT_EQ(chart.Title().outerRect().height(), 0);
    chart.Title().SetText({QStringLiteral("Theta none")});
    LayOut();
    const int oneLine = chart.Title().outerRect().height();
    EXPECT_GT(oneLine, 21);
    chart.Title().AddLine(QString());
    LayOut();
    EXPECT_GT(chart.Title().outerRect().height(), oneLine);
    chart.Title().SetVisible(false);
    LayOut();
    EXPECT_EQ(chart.Title().outerRect().height(), 0);
}

TEST_F(LaidOutProfileChart, DrawsDepthDownwardAgainstTheTopAxis) {
    TPointSeries& series = AddProfileSeries(chart);
    series.AddXY(0.2, 10);
    series.AddXY(0.3, 100);
    LayOut();
    const QCPAxis& depth = chart.LeftAxis().Axis();
    // Pixel y grows downward, so a smaller pixel for depth 10 than for 100 means depth increases
    // down the chart.
    EXPECT_LT(depth.coordToPixel(10), depth.coordToPixel(100));
    EXPECT_TRUE(chart.TopAxis().Visible());
    EXPECT_FALSE(chart.BottomAxis().Visible());
    EXPECT_EQ(series.MarkerStyle(), TChartSeries::TMarkerStyle::Square);
    EXPECT_EQ(series.LineStyle(), Qt::NoPen);
}

} // namespace
} // namespace svo::test
