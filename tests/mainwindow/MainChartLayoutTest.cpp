/*
 * Tests what ApplyMainChartLayout gives a TChart, by laying the chart out at a fixed viewport and
 * then reading its pixels or its laid-out parts. The grid line through zero must be drawn black
 * and dotted like the others, with no grey line. An overlong title line must be cut with an
 * ellipsis that fits the band. Ranges from NiceAxisRange must keep labels at both ends, and a
 * deleted main series must be removed cleanly and come back in the layout's style. Geometry and
 * labels exist only after setViewport and replot, so every check that reads them calls those
 * first.
 */
#include "mainwindow/MainChartLayout.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ValueFormat.h"
#include "reader/NiceAxisRange.h"
#include "tests/support/chart/LabelledEnds.h"

#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace svo::test {
namespace {

// The viewport is set before replot so that layout uses the same 900 by 500 size the pixmap is
// taken at. The returned image is what the pixel scans read.
QImage Render(TChart& chart) {
    chart.setViewport(QRect(0, 0, 900, 500));
    chart.replot();
    return chart.toPixmap(900, 500).toImage();
}

// The layout has only its black grid, through 0 as well, and no grey zero line.
TEST(MainChartLayout, DrawsTheGridLineAtZeroLikeAnyOther) {
    TChart chart;
    ApplyMainChartLayout(chart);
    chart.BottomAxis().SetRange(-10, 10, 5);
    chart.LeftAxis().SetRange(-1, 1, 0.5);
    const QImage image = Render(chart);
    const QRect area = chart.PlotArea().rect();
    struct Case {
        const char* Name;
        QPoint From;
        QPoint Step;
        int Count;
    };
    // These are the pixel row and column where 0 maps on each axis. The ranges -10..10 and -1..1
    // put 0 inside the plot, so both zero lines cross the plot area.
    const int row = static_cast<int>(chart.LeftAxis().Axis().coordToPixel(0));
    const int column = static_cast<int>(chart.BottomAxis().Axis().coordToPixel(0));
    // Each walk stays 4 pixels inside the plot area at both ends, so the frame's own pixels are
    // never counted.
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
                // Only pure black counts toward the line. Grey counts every equal-channel pixel
                // strictly between black and white, summed over all three scanned lines, so a
                // single grey pixel anywhere fails the case.
                black += (pixel & 0xFFFFFF) == 0 ? 1 : 0;
                grey += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 0 &&
                                qRed(pixel) < 255
                            ? 1
                            : 0;
            }
            mostBlack = std::max(mostBlack, black);
        }
        EXPECT_EQ(grey, 0);
        // A dotted line leaves gaps, so more than a quarter black on the best of the three scans
        // counts as a drawn line. For example, a walk of 800 pixels needs more than 200 black
        // pixels.
        EXPECT_GT(mostBlack, c.Count / 4) << "no dotted grid line";
    }
}

class LaidOutMainChart : public ::testing::Test {
protected:
    // The fixture applies the layout once after sizing the viewport. LayOut sets the same size
    // again before replotting, so a test can change the chart and have it laid out anew.
    LaidOutMainChart() {
        chart.setViewport(QRect(0, 0, 900, 500));
        ApplyMainChartLayout(chart);
    }

    void LayOut() {
        chart.setViewport(QRect(0, 0, 900, 500));
        chart.replot();
    }

    TChart chart;
};

TEST_F(LaidOutMainChart, ALineTooLongForTheTitleBandEndsInAnEllipsis) {
    const QString shortLine = QStringLiteral("WLeaf kg/ha");
    const QString longLine =
        QStringLiteral("Total dry matter of the dead, leaf, stem and storage organ fractions of the crop, "
                       "summed over all the layers of the soil kg/ha");
    chart.Title().SetText({shortLine, longLine});
    LayOut();
    const QStringList shown = chart.Title().ShownLines();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], shortLine);
    // 0x2026 is the horizontal ellipsis. Dropped and trimmed, the rest must be a prefix of the
    // long line, and the whole shown line must fit the band's width less a frame on each side.
    EXPECT_TRUE(shown[1].endsWith(QChar(0x2026))) << shown[1].toStdString();
    EXPECT_TRUE(longLine.startsWith(shown[1].chopped(1).trimmed())) << shown[1].toStdString();
    const int inner = chart.Title().rect().width() - 2 * chart.Title().FrameWidth();
    EXPECT_LE(QFontMetrics(chart.Title().Font()).horizontalAdvance(shown[1]), inner);

    // What is drawn is the shortened line, not the whole one cut off at both ends.
    const QImage whole = Render(chart).copy(chart.Title().outerRect());
    // Setting the shortened lines as the text and rendering again must give identical pixels in
    // the title band. This proves the band draws its elided text rather than clipping the full
    // line.
    chart.Title().SetText(shown);
    const QImage shortened = Render(chart).copy(chart.Title().outerRect());
    EXPECT_TRUE(whole == shortened) << "the band shows other text than its shortened line";
}

// The reader's ranges on the main chart: both ends carry a label whatever the rounding.
TEST_F(LaidOutMainChart, EveryNiceRangeHasItsEndsLabelled) {
    TChartAxis& axis = chart.LeftAxis();
    axis.SetDecimals(12);
    // The fixed seed makes the 400 ranges the same on every run, so a reported failure can be
    // reproduced.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> fraction(0, 1);
    std::uniform_real_distribution<double> exponent(-3, 6);
    std::vector<std::string> failures;
    const int Cases = 400;
    for (int i = 0; i < Cases; ++i) {
        double a = 0;
        double b = 0;
        // Even cases draw both ends from 0 to 1. Odd cases scale two values from -1 to 1 by a
        // power of ten between 10^-3 and 10^6, which covers ranges of very different sizes and
        // both signs.
        if (i % 2 == 0) {
            // Fractions, such as soil moisture.
            a = fraction(random);
            b = fraction(random);
        } else {
            const double scale = std::pow(10.0, exponent(random));
            a = (fraction(random) * 2 - 1) * scale;
            b = (fraction(random) * 2 - 1) * scale;
        }
        // Pairs closer than a thousandth of the larger magnitude are skipped as too narrow. For
        // example, 5.0 and 5.004 differ by 0.004, which is below 0.005.
        if (std::abs(a - b) < 1e-3 * std::max(std::abs(a), std::abs(b))) {
            continue;
        }
        const AxisRange range = NiceAxisRange(10, std::min(a, b), std::max(a, b));
        axis.SetRange(range.Minimum, range.Maximum, range.Increment);
        chart.setViewport(QRect(0, 0, 900, 700));
        chart.replot();
        // EndsLabelled returns an empty string when both ends carry a label. Otherwise it returns
        // what went wrong, which is collected so one run reports every bad range, at most ten of
        // them printed with 12 decimals.
        const std::string fault = EndsLabelled(axis);
        if (!fault.empty()) {
            failures.push_back(FormatAxisValue(range.Minimum, 12) + " to " +
                               FormatAxisValue(range.Maximum, 12) + " by " +
                               FormatAxisValue(range.Increment, 12) + ": " + fault);
        }
    }
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 10); ++i) {
        shown += "\n  " + failures[i];
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " of about " << Cases << " ranges:" << shown;
}

TEST(MainChartLayout, DeletedSeriesLeavesNoDanglingHolderAndComesBackWithItsStyle) {
    TChart chart;
    ApplyMainChartLayout(chart);
    QPointer<TLineSeries> series1 = &AddMainSeries(chart);
    series1->SetSeriesColor(Qt::green); // as the user might in the editor
    series1->AddXY(1, 1);
    QSignalSpy deleted(&chart, &TChart::SeriesDeleted);

    chart.DeleteSeries(*series1);

    // Deleting the series destroys it, so the QPointer reads null. SeriesDeleted fires exactly
    // once, carrying the name Series1.
    EXPECT_TRUE(series1.isNull());
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toString(), QStringLiteral("Series1"));
    EXPECT_EQ(chart.SeriesCount(), 0);
    EXPECT_EQ(chart.graphCount(), 0);

    // What a window's next plot does.
    if (!series1) {
        // A fresh main series gets the layout's red and width 2, not the green set before
        // deletion, and it starts with no points.
        series1 = &AddMainSeries(chart);
    }
    EXPECT_EQ(series1->SeriesColor(), QColor(Qt::red));
    EXPECT_EQ(series1->LineWidth(), 2);
    EXPECT_EQ(series1->Count(), 0);
    EXPECT_EQ(chart.graphCount(), 1);
}

} // namespace
} // namespace svo::test
