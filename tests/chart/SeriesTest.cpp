/*
 * Tests how chart series store their points: adding one by one and bulk filling must both keep x
 * ascending with equal x in adding order. A bulk fill of unequal lengths and an out-of-range read
 * throw EListError, and the failed fill leaves the points as they were. Clear leaves axis ranges
 * alone, and each series follows the axes and visibility it is given.
 */
#include "platform/chart/Chart.h"
#include "platform/runtime/Exceptions.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace svo {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Reads points by index from 0 to Count()-1, so the result shows the order the series keeps, not
// the order the points were added.
Points PointsOf(const TChartSeries& series) {
    Points points;
    for (int i = 0; i < series.Count(); ++i) {
        points.emplace_back(series.XValue(i), series.YValue(i));
    }
    return points;
}

// One ordering scenario: Added is fed to the series in order, and Kept is the sequence expected
// back from PointsOf.
struct OrderCase {
    const char* Name;
    Points Added;
    Points Kept;
};

// y numbers the points in the order they were added.
const OrderCase OrderCases[] = {
    {"none", {}, {}},
    {"ascending", {{1, 0}, {2, 1}, {3, 2}}, {{1, 0}, {2, 1}, {3, 2}}},
    {"descending", {{3, 0}, {2, 1}, {1, 2}}, {{1, 2}, {2, 1}, {3, 0}}},
    {"all equal keep adding order", {{5, 0}, {5, 1}, {5, 2}}, {{5, 0}, {5, 1}, {5, 2}}},
    {"equal to the first goes after it", {{1, 0}, {3, 1}, {1, 2}}, {{1, 0}, {1, 2}, {3, 1}}},
    {"equal to the last goes after it", {{1, 0}, {3, 1}, {3, 2}}, {{1, 0}, {3, 1}, {3, 2}}},
    {"equal in the middle goes after it",
     {{1, 0}, {2, 1}, {3, 2}, {2, 3}, {2, 4}},
     {{1, 0}, {2, 1}, {2, 3}, {2, 4}, {3, 2}}},
    {"mixed",
     {{3, 0}, {1, 1}, {2, 2}, {2, 3}, {1, 4}, {3, 5}, {0, 6}},
     {{0, 6}, {1, 1}, {1, 4}, {2, 2}, {2, 3}, {3, 0}, {3, 5}}},
    {"negative and fractional",
     {{0.5, 0}, {-2, 1}, {0.25, 2}, {-2, 3}},
     {{-2, 1}, {-2, 3}, {0.25, 2}, {0.5, 0}}},
};

TEST(ChartSeries, AddingAPointKeepsXAscendingAndEqualXInAddingOrder) {
    for (const auto& c : OrderCases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
        for (const auto& [x, y] : c.Added) {
            series.AddXY(x, y);
        }
        // For the case that adds (1,0), (3,1), (1,2), the second x=1 point lands after the first,
        // giving (1,0), (1,2), (3,1), so the ordering must be stable.
        EXPECT_EQ(PointsOf(series), c.Kept);
    }
}

TEST(ChartSeries, BulkFillGivesWhatAddingOneByOneGives) {
    for (const auto& c : OrderCases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        TPointSeries& series = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
        series.AddXY(100, 100); // replaced by the fill
        std::vector<double> xs;
        std::vector<double> ys;
        for (const auto& [x, y] : c.Added) {
            xs.push_back(x);
            ys.push_back(y);
        }
        series.SetPoints(xs, ys);
        EXPECT_EQ(PointsOf(series), c.Kept);

        // A second series on the same chart exercises the QCPGraphData overload, so both overloads
        // are held to the same expected order.
        TPointSeries& paired = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
        QVector<QCPGraphData> points;
        for (const auto& [x, y] : c.Added) {
            points.append(QCPGraphData(x, y));
        }
        // A copy taken before the call, so any reordering done to points in place would show up in
        // the key comparison below.
        const QVector<QCPGraphData> given = points;
        paired.SetPoints(points);
        EXPECT_EQ(PointsOf(paired), c.Kept);
        // The caller's vector stays as it was.
        EXPECT_EQ(points.size(), given.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].key, given[i].key);
        }
    }
}

TEST(ChartSeries, BulkFillAndAddingAgreeOnManyRepeatedKeys) {
    // A fixed seed keeps the 3000 keys the same on every run; drawn from only 51 values, each key
    // repeats about 60 times, so an ordering that is not stable would show as a mismatch in y.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(0, 50);
    std::vector<double> xs;
    std::vector<double> ys;
    TChart chart;
    TLineSeries& added = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    TLineSeries& filled = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    for (int i = 0; i < 3000; ++i) {
        xs.push_back(key(random));
        ys.push_back(i);
        added.AddXY(xs.back(), ys.back());
    }
    filled.SetPoints(xs, ys);
    EXPECT_EQ(PointsOf(added), PointsOf(filled));
}

TEST(ChartSeries, BulkFillOfUnequalLengthsFailsAndKeepsThePoints) {
    TChart chart;
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    series.AddXY(1, 2);
    const std::vector<double> xs{1, 2, 3};
    const std::vector<double> ys{1, 2};
    // Three x values against two y values; the throw must come before any point is replaced, since
    // the single (1,2) point has to remain.
    EXPECT_THROW(series.SetPoints(xs, ys), EListError);
    EXPECT_EQ(PointsOf(series), (Points{{1, 2}}));
}

TEST(ChartSeries, ReadingAPointOutsideTheSeriesFailsWithTheIndex) {
    struct TCase {
        const char* Name;
        int Points;
        int Index;
    };
    const TCase cases[] = {
        {"empty series, first point", 0, 0},
        {"negative index", 3, -1},
        {"one past the last", 3, 3},
        {"far past the last", 3, 1000000},
        {"lowest int", 3, std::numeric_limits<int>::min()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
        for (int i = 0; i < c.Points; ++i) {
            series.AddXY(i, 10 * i);
        }
        // For index 3 the message is exactly 'List index out of bounds (3)'; for the lowest int
        // the full negative value must appear.
        const std::string expected = "List index out of bounds (" + std::to_string(c.Index) + ")";
        // Loops over pointers to the two const member functions, so XValue and YValue are both
        // held to the same message.
        for (double (TChartSeries::*read)(int) const : {&TChartSeries::XValue, &TChartSeries::YValue}) {
            try {
                (series.*read)(c.Index);
                ADD_FAILURE() << "no error";
            } catch (const EListError& error) {
                EXPECT_EQ(error.Message(), expected);
            }
        }
    }
}

TEST(ChartSeries, ClearRemovesEveryPointAndLeavesTheAxes) {
    TChart chart;
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    series.AddXY(1, 2);
    series.AddXY(0, 3);
    // Axis bounds are read after the points are added, so the check shows that Clear leaves
    // whatever range the axis had, rather than comparing against defaults.
    const double minimum = chart.BottomAxis().Minimum();
    const double maximum = chart.BottomAxis().Maximum();
    series.Clear();
    EXPECT_EQ(series.Count(), 0);
    EXPECT_EQ(chart.BottomAxis().Minimum(), minimum);
    EXPECT_EQ(chart.BottomAxis().Maximum(), maximum);
}

TEST(ChartSeries, DrawsAgainstTheAxesItWasGiven) {
    TChart chart;
    chart.TopAxis().SetVisible(true);
    chart.BottomAxis().SetVisible(false);
    TPointSeries& series = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
    EXPECT_EQ(&series.HorizAxis(), &chart.TopAxis());
    EXPECT_EQ(&series.VertAxis(), &chart.LeftAxis());
    // The wrapped graph's key and value axes must be the underlying axes of the TChartAxis objects
    // passed in, and SetAxes must move both.
    EXPECT_EQ(series.Graph().keyAxis(), &chart.TopAxis().Axis());
    EXPECT_EQ(series.Graph().valueAxis(), &chart.LeftAxis().Axis());
    series.SetAxes(chart.BottomAxis(), chart.RightAxis());
    EXPECT_EQ(series.Graph().keyAxis(), &chart.BottomAxis().Axis());
    EXPECT_EQ(series.Graph().valueAxis(), &chart.RightAxis().Axis());
}

TEST(ChartSeries, HiddenSeriesLeavesTheLegend) {
    TChart chart;
    chart.SetLegendVisible(true);
    TLineSeries& dead = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    dead.SetVisible(false);
    // Of the two series, only the visible one is counted; showing the series again brings its
    // legend item back.
    EXPECT_EQ(chart.legend->itemCount(), 1);
    dead.SetVisible(true);
    EXPECT_EQ(chart.legend->itemCount(), 2);
}

} // namespace
} // namespace svo
