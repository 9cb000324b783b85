#include "platform/chart/Chart.h"
#include "platform/chart/LayoutFont.h"
#include "views/DetailsChartLayout.h"
#include "views/ProfileChartLayout.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace svo {
namespace {

TEST(ChartLook, LayoutFontsResolveToMetricCompatibleFaces) {
    struct Case {
        const char* Family;
        int PixelHeight;
        bool Bold;
        bool Italic;
        const char* Face;
    };
    const Case cases[] = {
        {"Arial", 21, true, false, "Liberation Sans"},
        {"Arial", 16, true, true, "Liberation Sans"},
        {"MS Sans Serif", 13, true, false, "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Family);
        const QFontInfo info(LayoutFont(QString::fromLatin1(c.Family), c.PixelHeight, c.Bold, c.Italic));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.Face));
        EXPECT_EQ(info.pixelSize(), c.PixelHeight);
        EXPECT_EQ(info.bold(), c.Bold);
        EXPECT_EQ(info.italic(), c.Italic);
    }
}

class LaidOutChart : public ::testing::Test {
protected:
    LaidOutChart() { chart.setViewport(QRect(0, 0, 900, 500)); }

    void LayOut() {
        chart.setViewport(QRect(0, 0, 900, 500));
        chart.replot();
    }

    TChart chart;
};

TEST_F(LaidOutChart, TitleBandGrowsWithItsLinesEmptyOnesIncluded) {
    ApplyProfileChartLayout(chart);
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

TEST_F(LaidOutChart, LegendTakesItsPlaceBesideThePlotAreaAndGivesItBackWhenHidden) {
    ApplyDetailsChartLayout(chart);
    for (int i = 1; i <= 4; ++i) {
        AddDetailsSeries(chart, i);
    }
    chart.SetLegendVisible(false);
    LayOut();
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
        EXPECT_TRUE(c.Beside(legend, chart.PlotArea().rect()));
        EXPECT_TRUE(chart.viewport().contains(legend));
        EXPECT_GT(legend.width(), 0);
        chart.SetLegendVisible(false);
        LayOut();
        EXPECT_EQ(chart.PlotArea().rect(), whole);
    }
}

TEST_F(LaidOutChart, ProfileDrawsDepthDownwardAgainstTheTopAxis) {
    ApplyProfileChartLayout(chart);
    TPointSeries& series = AddProfileSeries(chart);
    series.AddXY(0.2, 10);
    series.AddXY(0.3, 100);
    LayOut();
    const QCPAxis& depth = chart.LeftAxis().Axis();
    EXPECT_LT(depth.coordToPixel(10), depth.coordToPixel(100));
    EXPECT_TRUE(chart.TopAxis().Visible());
    EXPECT_FALSE(chart.BottomAxis().Visible());
    EXPECT_EQ(series.MarkerStyle(), TChartSeries::TMarkerStyle::Square);
    EXPECT_EQ(series.LineStyle(), Qt::NoPen);
}

} // namespace
} // namespace svo
