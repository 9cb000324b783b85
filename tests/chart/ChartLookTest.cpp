/*
 * Tests how the chart layouts look by rendering a chart at 900 by 500 pixels and scanning the
 * image for black pixels. They check font resolution, that the frame coincides with the axis lines
 * and their end ticks, and that the zero grid line is drawn like the others. They also check how
 * the title band and the legend take space, the profile chart's downward depth axis, and that long
 * title lines are shortened with an ellipsis.
 */
#include "mainwindow/MainChartLayout.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LayoutFont.h"
#include "views/DetailsChartLayout.h"
#include "views/ProfileChartLayout.h"

#include "reader/NiceAxisRange.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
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
        // QFontInfo reports the face actually matched, not the family requested.
        const QFontInfo info(LayoutFont(QString::fromLatin1(c.Family), c.PixelHeight, c.Bold, c.Italic));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.Face));
        EXPECT_EQ(info.pixelSize(), c.PixelHeight);
        EXPECT_EQ(info.bold(), c.Bold);
        EXPECT_EQ(info.italic(), c.Italic);
    }
}

// The viewport is set and the chart replotted first, so that the pixmap shows the layout at the
// size that is grabbed.
QImage Render(TChart& chart) {
    chart.setViewport(QRect(0, 0, 900, 500));
    chart.replot();
    return chart.toPixmap(900, 500).toImage();
}

// Alpha is masked off, and points outside the image count as not black, so a scan may run past an
// edge.
bool IsBlack(const QImage& image, QPoint p) {
    return image.valid(p) && (image.pixel(p) & 0xFFFFFF) == 0;
}

// The first run of black pixels met on a line through the image, as coordinates along that line.
struct BlackRun {
    int First = -1;
    int Last = -1;
    // A run that was never found has length 0.
    int Length() const { return First < 0 ? 0 : Last - First + 1; }
    double Centre() const { return (First + Last) / 2.0; }
};

// Example: scanning down from y = 92, with pixels 100 and 101 black and 102 not, gives First 100,
// Last 101, Length 2 and Centre 100.5. The scan stops at the first non-black pixel after the run.
BlackRun FindBlackRun(const QImage& image, QPoint from, QPoint step, int count) {
    BlackRun run;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        const int along = step.x() != 0 ? p.x() : p.y();
        if (IsBlack(image, p)) {
            run.First = run.First < 0 ? along : run.First;
            run.Last = along;
        } else if (run.First >= 0) {
            break;
        }
    }
    return run;
}

// The frame is drawn on the axis lines: every edge as thick as one of them, the end ticks centred on it.
TEST(ChartLook, FrameLiesOnTheAxisLinesAndTheirEndTicks) {
    struct Case {
        const char* Name;
        void (*Apply)(TChart&);
        bool AxisAtTop;
        AxisRange Across;
        AxisRange Down;
    };
    const Case cases[] = {
        {"main chart, bottom and left axes", ApplyMainChartLayout, false, {1990, 2000, 1}, {0, 5000, 500}},
        {"profile chart, top and inverted left axes",
         ApplyProfileChartLayout,
         true,
         {0.1, 0.4, 0.02},
         {0, 200, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        c.Apply(chart);
        TChartAxis& across = c.AxisAtTop ? chart.TopAxis() : chart.BottomAxis();
        SetAxisRange(across, c.Across);
        SetAxisRange(chart.LeftAxis(), c.Down);
        const QImage image = Render(chart);
        const QRect area = chart.PlotArea().rect();
        const int width = chart.FrameWidth();
        // The comparisons below mean something only if the axis lines are as thick as the frame.
        ASSERT_EQ(across.AxisLineWidth(), width);
        ASSERT_EQ(chart.LeftAxis().AxisLineWidth(), width);

        // A line across the plot area between labels and minor ticks.
        auto between = [](const TChartAxis& axis) {
            const QVector<double> ticks = axis.Axis().tickVector();
            return static_cast<int>(axis.Axis().coordToPixel(ticks[0] + (ticks[1] - ticks[0]) / 4));
        };
        ASSERT_GE(across.Axis().tickVector().size(), 2);
        ASSERT_GE(chart.LeftAxis().Axis().tickVector().size(), 2);
        const int column = between(across);
        const int row = between(chart.LeftAxis());
        // Each scan starts 8 pixels before an edge of the plot area and runs 16, so the edge lies
        // inside it.
        const BlackRun top = FindBlackRun(image, {column, area.top() - 8}, {0, 1}, 16);
        const BlackRun bottom = FindBlackRun(image, {column, area.bottom() - 8}, {0, 1}, 16);
        const BlackRun left = FindBlackRun(image, {area.left() - 8, row}, {1, 0}, 16);
        const BlackRun right = FindBlackRun(image, {area.right() - 8, row}, {1, 0}, 16);
        EXPECT_EQ(top.Length(), width) << "top edge";
        EXPECT_EQ(bottom.Length(), width) << "bottom edge";
        EXPECT_EQ(left.Length(), width) << "left edge";
        EXPECT_EQ(right.Length(), width) << "right edge";

        // The ticks stand out of the plot area: the left axis's to the left, the other's away from it.
        const int tickColumn = area.left() - 4;
        EXPECT_EQ(FindBlackRun(image, {tickColumn, area.top() - 8}, {0, 1}, 16).Centre(), top.Centre())
            << "left axis, top end tick";
        EXPECT_EQ(FindBlackRun(image, {tickColumn, area.bottom() - 8}, {0, 1}, 16).Centre(), bottom.Centre())
            << "left axis, bottom end tick";
        // The top axis's ticks stand above the plot area and the bottom axis's below it.
        const int tickRow = c.AxisAtTop ? area.top() - 5 : area.bottom() + 4;
        EXPECT_EQ(FindBlackRun(image, {area.left() - 8, tickRow}, {1, 0}, 16).Centre(), left.Centre())
            << "horizontal axis, left end tick";
        EXPECT_EQ(FindBlackRun(image, {area.right() - 8, tickRow}, {1, 0}, 16).Centre(), right.Centre())
            << "horizontal axis, right end tick";
    }
}

// The layouts have only their black grid, through 0 as well, and no grey zero line.
TEST(ChartLook, DrawsTheGridLineAtZeroLikeAnyOther) {
    TChart chart;
    ApplyMainChartLayout(chart);
    SetAxisRange(chart.BottomAxis(), {-10, 10, 5});
    SetAxisRange(chart.LeftAxis(), {-1, 1, 0.5});
    const QImage image = Render(chart);
    const QRect area = chart.PlotArea().rect();
    struct Case {
        const char* Name;
        QPoint From;
        QPoint Step;
        int Count;
    };
    // The pixel row and column to which 0 maps on each axis.
    const int row = static_cast<int>(chart.LeftAxis().Axis().coordToPixel(0));
    const int column = static_cast<int>(chart.BottomAxis().Axis().coordToPixel(0));
    const Case cases[] = {
        {"across at 0", {area.left() + 4, row}, {1, 0}, area.width() - 8},
        {"down at 0", {column, area.top() + 4}, {0, 1}, area.height() - 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The line lies within a pixel of where 0 maps.
        const QPoint aside(c.Step.y(), c.Step.x());
        int mostBlack = 0;
        int grey = 0;
        for (int offset = -1; offset <= 1; ++offset) {
            int black = 0;
            for (int i = 0; i < c.Count; ++i) {
                const QRgb pixel = image.pixel(c.From + aside * offset + c.Step * i);
                black += (pixel & 0xFFFFFF) == 0 ? 1 : 0;
                // Any pixel with equal red, green and blue strictly between 0 and 255 counts as
                // grey, on any of the three lines.
                grey += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 0 &&
                                qRed(pixel) < 255
                            ? 1
                            : 0;
            }
            mostBlack = std::max(mostBlack, black);
        }
        EXPECT_EQ(grey, 0);
        // The best of the three lines must be black over more than a quarter of its length.
        EXPECT_GT(mostBlack, c.Count / 4) << "no dotted grid line";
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

// The band is 0 high with no text and over 21 pixels with one line. An added empty line still
// makes it taller, and hiding the title brings it back to 0.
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
    // The plot area with the legend hidden, which each case must restore exactly.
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
        // Each predicate requires the legend to lie strictly on its own side of the plot area.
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
    // Depth grows downward: 100 maps to a lower pixel row than 10.
    EXPECT_LT(depth.coordToPixel(10), depth.coordToPixel(100));
    EXPECT_TRUE(chart.TopAxis().Visible());
    EXPECT_FALSE(chart.BottomAxis().Visible());
    EXPECT_EQ(series.MarkerStyle(), TChartSeries::TMarkerStyle::Square);
    EXPECT_EQ(series.LineStyle(), Qt::NoPen);
}

TEST_F(LaidOutChart, ALineTooLongForTheTitleBandEndsInAnEllipsis) {
    ApplyMainChartLayout(chart);
    const QString shortLine = QStringLiteral("WLeaf kg/ha");
    const QString longLine =
        QStringLiteral("Total dry matter of the dead, leaf, stem and storage organ fractions of the crop, "
                       "summed over all the layers of the soil kg/ha");
    chart.Title().SetText({shortLine, longLine});
    LayOut();
    const QStringList shown = chart.Title().ShownLines();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], shortLine);
    EXPECT_TRUE(shown[1].endsWith(QChar(0x2026))) << shown[1].toStdString();
    // chopped(1) drops the ellipsis and trimmed() drops any blank before it; what remains must be
    // a prefix of the long line.
    EXPECT_TRUE(longLine.startsWith(shown[1].chopped(1).trimmed())) << shown[1].toStdString();
    // The room inside the band excludes its frame on both sides.
    const int inner = chart.Title().rect().width() - 2 * chart.Title().FrameWidth();
    EXPECT_LE(QFontMetrics(chart.Title().Font()).horizontalAdvance(shown[1]), inner);

    // What is drawn is the shortened line, not the whole one cut off at both ends.
    const QImage whole = Render(chart).copy(chart.Title().outerRect());
    // Rendering the shown lines as the title must give the same image as rendering the long line,
    // which proves the band draws its shortened text.
    chart.Title().SetText(shown);
    const QImage shortened = Render(chart).copy(chart.Title().outerRect());
    EXPECT_TRUE(whole == shortened) << "the band shows other text than its shortened line";
}

} // namespace
} // namespace svo
