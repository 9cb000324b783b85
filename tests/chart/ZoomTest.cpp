/*
 * Drives a shown TChart with simulated mouse input to test zooming. A left drag toward the lower
 * right zooms to the dragged rectangle, while a drag toward the upper left, or UndoZoom, restores
 * the ranges from before the first zoom. A right drag scrolls, and clicks or tiny drags change
 * nothing. The ChartZoom fixture gives all four axes known ranges; At maps fractions of the plot
 * area to pixels, and Drag presses, moves twice, releases and replots. Tests read the expected
 * coordinates with pixelToCoord before acting, since zooming changes that mapping.
 */
#include "platform/chart/Chart.h"

#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace svo {
namespace {

using Ranges = std::array<std::array<double, 2>, 4>;

// Fills ranges in the order that chart.Axes() returns; the scroll test reads index 0 as the left
// axis and index 1 as the bottom axis, so that order matters.
Ranges RangesOf(TChart& chart) {
    Ranges ranges{};
    const auto axes = chart.Axes();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        ranges[i] = {axes[i]->Minimum(), axes[i]->Maximum()};
    }
    return ranges;
}

// A shown chart with every axis ranged, so a drag has something to act on.
class ChartZoom : public ::testing::Test {
protected:
    ChartZoom() {
        chart.resize(800, 600);
        chart.show();
        // Waits for the window to be exposed so the plot area has its final size before any pixel
        // positions are computed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.BottomAxis().SetRange(1990, 2000, 1);
        chart.LeftAxis().SetRange(0, 5000, 500);
        chart.TopAxis().SetRange(0, 100, 10);
        chart.RightAxis().SetRange(-1, 1, 0.5);
        chart.replot();
    }

    // Fractions run from the plot area's top left, so At(0.5, 0.75) on a 400-pixel-high area lies
    // 300 pixels below its top; the cast to int truncates toward zero.
    QPoint At(double xFraction, double yFraction) const {
        const QRect area = chart.PlotArea().rect();
        return area.topLeft() + QPoint(static_cast<int>(area.width() * xFraction),
                                       static_cast<int>(area.height() * yFraction));
    }

    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&chart, button, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, button, {}, to);
        chart.replot();
    }

    TChart chart;
};

TEST_F(ChartZoom, LeftDragTowardLowerRightZoomsToTheRectangle) {
    const QPoint from = At(0.25, 0.25);
    const QPoint to = At(0.5, 0.75);
    // The coordinates under the corners are read before the drag, while the original mapping is
    // still in effect.
    const double left = chart.BottomAxis().Axis().pixelToCoord(from.x());
    const double right = chart.BottomAxis().Axis().pixelToCoord(to.x());
    const double top = chart.LeftAxis().Axis().pixelToCoord(from.y());
    const double bottom = chart.LeftAxis().Axis().pixelToCoord(to.y());

    Drag(Qt::LeftButton, from, to);

    EXPECT_DOUBLE_EQ(chart.BottomAxis().Minimum(), left);
    EXPECT_DOUBLE_EQ(chart.BottomAxis().Maximum(), right);
    // Pixel y grows downward, so on the upright left axis the lower release point gives the
    // minimum and the press point gives the maximum.
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), bottom);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), top);
    EXPECT_TRUE(chart.Zoomed());
}

TEST_F(ChartZoom, UndoGivesEveryAxisBackItsRangeFromBeforeTheFirstZoom) {
    const Ranges before = RangesOf(chart);
    // Undo must return to the ranges from before this first zoom; the later zoom and the
    // right-drag scroll only move the view further.
    Drag(Qt::LeftButton, At(0.1, 0.1), At(0.6, 0.6));
    const Ranges zoomed = RangesOf(chart);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(zoomed[i], before[i]);
    }
    Drag(Qt::LeftButton, At(0.2, 0.2), At(0.7, 0.7));
    Drag(Qt::RightButton, At(0.5, 0.5), At(0.3, 0.6));

    chart.UndoZoom();

    EXPECT_EQ(RangesOf(chart), before);
    EXPECT_FALSE(chart.Zoomed());
}

TEST_F(ChartZoom, UndoWithoutAZoomChangesNothing) {
    const Ranges before = RangesOf(chart);
    chart.UndoZoom();
    EXPECT_EQ(RangesOf(chart), before);

    // After one undo, a range the program sets becomes the new base: with nothing zoomed, a second
    // UndoZoom must keep it.
    Drag(Qt::LeftButton, At(0.1, 0.1), At(0.6, 0.6));
    chart.UndoZoom();
    chart.LeftAxis().SetRange(-10, 10, 2);
    const Ranges afterUndo = RangesOf(chart);
    chart.UndoZoom();
    EXPECT_EQ(RangesOf(chart), afterUndo);
}

TEST_F(ChartZoom, ARangeSetByTheProgramKeepsTheZoomMemory) {
    const Ranges before = RangesOf(chart);
    Drag(Qt::LeftButton, At(0.1, 0.1), At(0.6, 0.6));
    // A new variable plotted while zoomed.
    chart.LeftAxis().SetRange(-40, -10, 5);
    EXPECT_EQ(chart.LeftAxis().Minimum(), -40);

    chart.UndoZoom();

    EXPECT_EQ(RangesOf(chart), before);
}

TEST_F(ChartZoom, LeftDragTowardUpperLeftUndoesTheZoom) {
    struct Case {
        const char* Name;
        QPoint From;
        QPoint To;
    };
    const Case cases[] = {
        {"up and left", At(0.7, 0.7), At(0.2, 0.2)},
        {"left only", At(0.7, 0.5), At(0.2, 0.5)},
        {"up only", At(0.5, 0.7), At(0.5, 0.2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Ranges before = RangesOf(chart);
        // Each case zooms first so the upward or leftward drag has something to undo; a drag in
        // only one of the two directions also counts.
        Drag(Qt::LeftButton, At(0.1, 0.1), At(0.6, 0.6));
        ASSERT_NE(RangesOf(chart), before);
        Drag(Qt::LeftButton, c.From, c.To);
        EXPECT_EQ(RangesOf(chart), before);
    }
}

TEST_F(ChartZoom, AClickOrTinyDragDoesNothing) {
    const Ranges before = RangesOf(chart);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, At(0.5, 0.5));
    // A drag of 2 pixels in each direction is treated as no zoom at all, and Zoomed stays false.
    Drag(Qt::LeftButton, At(0.5, 0.5), At(0.5, 0.5) + QPoint(2, 2));
    EXPECT_EQ(RangesOf(chart), before);
    EXPECT_FALSE(chart.Zoomed());
}

// The content follows the mouse: the values under the press point end up under the release point.
TEST_F(ChartZoom, RightDragScrollsWithTheContentUnderTheMouse) {
    struct Case {
        const char* Name;
        bool Inverted;
    };
    for (const Case c : {Case{"upright axes", false}, Case{"inverted left axis", true}}) {
        SCOPED_TRACE(c.Name);
        chart.LeftAxis().SetInverted(c.Inverted);
        chart.replot();
        const QPoint from = At(0.5, 0.5);
        const QPoint to = At(0.3, 0.7);
        const double x = chart.BottomAxis().Axis().pixelToCoord(from.x());
        const double y = chart.LeftAxis().Axis().pixelToCoord(from.y());
        const double xAtTo = chart.BottomAxis().Axis().pixelToCoord(to.x());
        const double yAtTo = chart.LeftAxis().Axis().pixelToCoord(to.y());
        const Ranges before = RangesOf(chart);

        QTest::mousePress(&chart, Qt::RightButton, {}, from);
        QTest::mouseRelease(&chart, Qt::RightButton, {}, to);

        // Example: if the bottom axis maps the press point to 1995 and the release point to 1994,
        // both of its bounds move up by 1.
        EXPECT_NEAR(chart.BottomAxis().Minimum(), before[1][0] + (x - xAtTo), 1e-9);
        EXPECT_NEAR(chart.BottomAxis().Maximum(), before[1][1] + (x - xAtTo), 1e-9);
        EXPECT_NEAR(chart.LeftAxis().Minimum(), before[0][0] + (y - yAtTo), 1e-9);
        EXPECT_NEAR(chart.LeftAxis().Maximum(), before[0][1] + (y - yAtTo), 1e-9);
        // UndoZoom also reverts a scroll, and restoring the ranges resets the state for the next
        // case, which reuses the same chart.
        chart.UndoZoom();
        EXPECT_EQ(RangesOf(chart), before);
    }
}

// Values along the top axis, depth growing downward on the left one.
TEST_F(ChartZoom, ZoomOnTheProfileAxesFollowsTheInvertedDepth) {
    chart.LeftAxis().SetInverted(true);
    chart.BottomAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
    chart.TopAxis().SetRange(0, 0.5, 0.05);
    chart.LeftAxis().SetRange(0, 200, 20);
    chart.replot();
    const QPoint from = At(0.2, 0.2);
    const QPoint to = At(0.4, 0.6);
    const double shallow = chart.LeftAxis().Axis().pixelToCoord(from.y());
    const double deep = chart.LeftAxis().Axis().pixelToCoord(to.y());
    // On the inverted left axis depth grows downward, so the upper press point has the smaller
    // value and becomes the minimum.
    ASSERT_LT(shallow, deep);

    Drag(Qt::LeftButton, from, to);

    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), shallow);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), deep);
    EXPECT_TRUE(chart.LeftAxis().Inverted());
}

// Replots first so that the tick labels reflect the current range and tick settings.
QVector<QString> LabelsOf(TChart& chart, const TChartAxis& axis) {
    chart.replot();
    return axis.Axis().tickVectorLabels();
}

// Zoomed within less than three increments an axis would show one label or none, and its width and the
// plot area would jump as they come and go.
TEST_F(ChartZoom, ZoomedWithinAnIncrementTheLabelsTakeAFinerStepUntilTheZoomIsUndone) {
    struct Case {
        const char* Name;
        double Left, Right, Bottom, Top;
        const char* FirstBottomLabel;
        const char* FirstLeftLabel;
    };
    const Case cases[] = {
        {"time axis within one year", 1993.25, 1993.75, 990, 4010, "1993.3", "1000"},
        {"value axis within one increment", 1990.9, 1999.1, 1210, 1390, "1991", "1250"},
        {"both within an increment", 1993.05, 1993.95, 1010, 1490, "1993.2", "1100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto bottomBefore = LabelsOf(chart, chart.BottomAxis());
        const auto leftBefore = LabelsOf(chart, chart.LeftAxis());
        const QCPAxis& x = chart.BottomAxis().Axis();
        const QCPAxis& y = chart.LeftAxis().Axis();
        // Rounding the top-left corner up and truncating the bottom-right corner keeps the
        // rectangle's pixel edges inside the wanted values, so the zoomed range stays within them.
        chart.ZoomRect(QRect(
            QPoint(static_cast<int>(std::ceil(x.coordToPixel(c.Left))),
                   static_cast<int>(std::ceil(y.coordToPixel(c.Top)))),
            QPoint(static_cast<int>(x.coordToPixel(c.Right)), static_cast<int>(y.coordToPixel(c.Bottom)))));
        ASSERT_TRUE(chart.Zoomed());

        for (const TChartAxis* axis : {&chart.BottomAxis(), &chart.LeftAxis()}) {
            SCOPED_TRACE(axis->Horizontal() ? "bottom axis" : "left axis");
            const auto labels = LabelsOf(chart, *axis);
            // At least three distinct labels are required; a step finer than the increment
            // provides them, for example 1993.3 as the first label of a half-year range.
            EXPECT_GE(labels.size(), 3);
            EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), std::size_t(labels.size()))
                << "labels repeat";
            ASSERT_FALSE(labels.isEmpty());
            EXPECT_EQ(labels.front(),
                      QString::fromLatin1(axis->Horizontal() ? c.FirstBottomLabel : c.FirstLeftLabel));
        }
        // The program and the chart editor still see the layout's increments.
        EXPECT_EQ(chart.BottomAxis().Increment(), 1);
        EXPECT_EQ(chart.LeftAxis().Increment(), 500);

        // After the undo, the labels must match those from before the zoom exactly, so the finer
        // step does not outlive the zoom.
        chart.UndoZoom();
        EXPECT_EQ(LabelsOf(chart, chart.BottomAxis()), bottomBefore);
        EXPECT_EQ(LabelsOf(chart, chart.LeftAxis()), leftBefore);
    }
}

// Only the user's zoom refines the labels: a range that the program writes keeps its increment.
TEST_F(ChartZoom, ARangeWrittenByTheProgramKeepsTheLabelsOfItsIncrement) {
    Drag(Qt::LeftButton, At(0.1, 0.1), At(0.6, 0.6));
    // The range 1993.25 to 1994.75 with increment 1 holds only the tick at 1994, and no finer step
    // is applied even though a zoom is active.
    chart.BottomAxis().SetRange(1993.25, 1994.75, 1);
    EXPECT_EQ(LabelsOf(chart, chart.BottomAxis()), QVector<QString>{QStringLiteral("1994")});
}

TEST_F(ChartZoom, DoubleClickEmitsTheSignalAndLeavesTheRanges) {
    QSignalSpy doubleClicked(&chart, &TChart::DoubleClicked);
    const Ranges before = RangesOf(chart);
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, At(0.5, 0.5));
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(RangesOf(chart), before);
}

} // namespace
} // namespace svo
