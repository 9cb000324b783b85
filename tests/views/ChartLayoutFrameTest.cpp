/*
 * Renders the main and profile chart layouts into a 900 x 500 image and scans short pixel lines
 * across each edge of the plot area. Each edge must be a black run exactly as thick as the axis
 * lines, and the end ticks of both axes must be centred on those runs. FindBlackRun walks from a
 * start point in fixed steps and returns the first unbroken black run it meets.
 */
#include "mainwindow/MainChartLayout.h"
#include "platform/chart/Chart.h"
#include "reader/NiceAxisRange.h"
#include "views/ProfileChartLayout.h"

#include <QImage>
#include <gtest/gtest.h>

namespace svo::test {
namespace {

QImage Render(TChart& chart) {
    // The viewport is set before replot, so the layout is computed for the same 900 x 500 size
    // that toPixmap renders.
    chart.setViewport(QRect(0, 0, 900, 500));
    chart.replot();
    return chart.toPixmap(900, 500).toImage();
}

bool IsBlack(const QImage& image, QPoint p) {
    // valid() makes points outside the image read as not black; the mask ignores alpha, so only
    // pure black RGB counts.
    return image.valid(p) && (image.pixel(p) & 0xFFFFFF) == 0;
}

// The first run of black pixels met on a line through the image, as coordinates along that line.
struct BlackRun {
    // -1 means no black pixel was met, in which case Length returns 0.
    int First = -1;
    int Last = -1;
    int Length() const { return First < 0 ? 0 : Last - First + 1; }
    // A run from 100 to 101 has length 2 and centre 100.5.
    double Centre() const { return (First + Last) / 2.0; }
};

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
TEST(ChartLayoutFrame, FrameLiesOnTheAxisLinesAndTheirEndTicks) {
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
        // The horizontal axis is at the bottom for the main chart and at the top for the profile
        // chart.
        TChartAxis& across = c.AxisAtTop ? chart.TopAxis() : chart.BottomAxis();
        across.SetRange(c.Across.Minimum, c.Across.Maximum, c.Across.Increment);
        chart.LeftAxis().SetRange(c.Down.Minimum, c.Down.Maximum, c.Down.Increment);
        const QImage image = Render(chart);
        const QRect area = chart.PlotArea().rect();
        const int width = chart.FrameWidth();
        // The axis lines must be as thick as the frame, or comparing edge thickness with
        // FrameWidth would prove nothing.
        ASSERT_EQ(across.AxisLineWidth(), width);
        ASSERT_EQ(chart.LeftAxis().AxisLineWidth(), width);

        // A line across the plot area between labels and minor ticks.
        auto between = [](const TChartAxis& axis) {
            const QVector<double> ticks = axis.Axis().tickVector();
            // Places the scan line a quarter of the way from the first tick to the second. The
            // asserts below make sure a second tick exists before this runs.
            return static_cast<int>(axis.Axis().coordToPixel(ticks[0] + (ticks[1] - ticks[0]) / 4));
        };
        ASSERT_GE(across.Axis().tickVector().size(), 2);
        ASSERT_GE(chart.LeftAxis().Axis().tickVector().size(), 2);
        const int column = between(across);
        const int row = between(chart.LeftAxis());
        // Each scan covers 16 pixels starting 8 before the edge, so it crosses the edge near its
        // middle.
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
        // The scan row lies above the area for a top axis and below it for a bottom axis, where
        // the end ticks stand out.
        const int tickRow = c.AxisAtTop ? area.top() - 5 : area.bottom() + 4;
        EXPECT_EQ(FindBlackRun(image, {area.left() - 8, tickRow}, {1, 0}, 16).Centre(), left.Centre())
            << "horizontal axis, left end tick";
        EXPECT_EQ(FindBlackRun(image, {area.right() - 8, tickRow}, {1, 0}, 16).Centre(), right.Centre())
            << "horizontal axis, right end tick";
    }
}

} // namespace
} // namespace svo::test
