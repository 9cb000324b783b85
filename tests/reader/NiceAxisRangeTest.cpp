/*
 * Tests NiceAxisRange, which turns a wanted interval count and a data range into axis bounds and
 * an increment; SetAxisRange, which writes such a range to an axis; and the bound checks of
 * BoundedAxis. MemoryAxis records each accepted write, so the order in which the bounds were
 * written can be checked. The cases cover ranges that enclose the data, equal values widened to
 * one unit, and reversed, NaN or infinite data that raise EInvalidOp.
 */
#include "reader/NiceAxisRange.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/MemoryAxis.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace svo {
namespace {

using test::MemoryAxis;

// Wanted is the interval count asked for; the data ends are long double, while the expected
// results are double.
struct RangeCase {
    const char* Name;
    int Wanted;
    long double DataMinimum;
    long double DataMaximum;
    double Minimum;
    double Maximum;
    double Increment;
};

// EXPECT_DOUBLE_EQ allows a few units of rounding, so computed increments such as 0.2 match.
void ExpectRange(const AxisRange& range, double minimum, double maximum, double increment) {
    EXPECT_DOUBLE_EQ(range.Minimum, minimum);
    EXPECT_DOUBLE_EQ(range.Maximum, maximum);
    EXPECT_DOUBLE_EQ(range.Increment, increment);
}

// For 3 to 47 with ten wanted, 0 to 50 in fives gives exactly ten intervals.
TEST(NiceAxisRangeTest, GivesTheRangesOfTheWorkedExamples) {
    const RangeCase cases[] = {
        {"3 to 47 in tens", 10, 3, 47, 0, 50, 5},
        {"across zero", 10, -0.37L, 1.2L, -0.4, 1.2, 0.2},
        {"wholly below zero", 10, -5, -1, -5, -1, 0.5},
        {"thousands", 10, 0, 4715, 0, 5000, 500},
        {"ends already multiples", 5, 0, 30, 0, 30, 5},
        {"hours of a day", 12, 0, 23.0L / 24, 0, 1, 0.1},
        {"equal values", 10, 7, 7, 7, 8, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectRange(NiceAxisRange(c.Wanted, c.DataMinimum, c.DataMaximum), c.Minimum, c.Maximum, c.Increment);
    }
}

// 0 to 11 in ones is eleven intervals and is accepted for ten, but 0 to 12 in ones would be
// twelve, so the increment becomes 2; each range must also enclose the data.
TEST(NiceAxisRangeTest, CoversTheDataInAtMostOneIntervalMoreThanWanted) {
    const RangeCase cases[] = {
        {"eleven steps of one are accepted for ten", 10, 0, 11, 0, 11, 1},
        {"twelve steps of one are not", 10, 0, 12, 0, 12, 2},
        {"ends between multiples", 10, 0.5L, 10.5L, 0, 11, 1},
        {"floor goes toward minus infinity", 10, -1.85L, 0, -2, 0, 0.2},
        {"ceiling goes toward plus infinity", 10, -3, -1.75L, -3, -1.6, 0.2},
        {"months of a year", 3, 1, 12.9677L, 0, 15, 5},
        {"step from a whole logarithm", 10, 0, 100, 0, 100, 10},
        {"large values", 10, 1e6L, 1e6L + 1, 1e6, 1e6 + 1, 0.1},
        {"tiny range", 10, 2000.99731182795699L, 2001, 2000.997, 2001, 0.0005},
        {"one unit wide at zero", 10, 0, 0, 0, 1, 1},
        {"one unit wide for any wanted count", 3, -2.5L, -2.5L, -2.5, -1.5, 1},
        {"one unit wide at a fraction", 12, 0.5L, 0.5L, 0.5, 1.5, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const AxisRange range = NiceAxisRange(c.Wanted, c.DataMinimum, c.DataMaximum);
        ExpectRange(range, c.Minimum, c.Maximum, c.Increment);
        EXPECT_LE(range.Minimum, static_cast<double>(c.DataMinimum));
        EXPECT_GE(range.Maximum, static_cast<double>(c.DataMaximum));
    }
}

// The case with 5000000 and -5000000 has its minimum far above its maximum; NaN and infinity are
// refused like reversed ends.
TEST(NiceAxisRangeTest, RaisesInvalidOperationOnAReversedRange) {
    const struct {
        const char* Name;
        long double DataMinimum;
        long double DataMaximum;
    } cases[] = {
        {"last before first", 30, 0},
        {"slightly reversed", 1, 0.999999L},
        {"reversed below zero", -1, -5},
        {"trackers still at their start values", 5000000, -5000000},
        {"not a number", std::numeric_limits<long double>::quiet_NaN(), 1},
        {"infinite", 0, std::numeric_limits<long double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            NiceAxisRange(10, c.DataMinimum, c.DataMaximum);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOp& error) {
            EXPECT_EQ(error.Message(), "Invalid floating point operation");
        }
    }
}

struct AxisCase {
    const char* Name;
    double OldMinimum;
    double OldMaximum;
    AxisRange Range;
    std::vector<std::string> Writes;
};

// When the new minimum is above the old maximum, as from 0..25 to 1990..2000, the maximum goes
// first; when the new maximum is below the old minimum, as from 1990..2000 to 0..30, the minimum
// goes first. Every other case here writes the maximum first, and the increment always goes last.
TEST(SetAxisRangeTest, WritesTheBoundsInTheOrderThatNeverCrosses) {
    const std::vector<std::string> maximumFirst = {"Maximum", "Minimum", "Increment"};
    const std::vector<std::string> minimumFirst = {"Minimum", "Maximum", "Increment"};
    const AxisCase cases[] = {
        {"up from 0..25", 0, 25, {1990, 2000, 1}, maximumFirst},
        {"down below zero", 0, 25, {-5, -1, 0.5}, minimumFirst},
        {"from years to days", 1990, 2000, {0, 30, 5}, minimumFirst},
        {"from days to years", 0, 30, {1990, 2000, 1}, maximumFirst},
        {"to a single point with increment 0", 0, 25, {0, 0, 0}, maximumFirst},
        {"new maximum equal to the old minimum", 10, 20, {5, 10, 1}, maximumFirst},
        {"same range again", 0, 30, {0, 30, 5}, maximumFirst},
        {"inside the old range", 0, 100, {40, 60, 5}, maximumFirst},
        {"around the old range", 40, 60, {0, 100, 10}, maximumFirst},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each axis starts with increment 1.
        MemoryAxis axis(c.OldMinimum, c.OldMaximum);
        ASSERT_NO_THROW(SetAxisRange(axis, c.Range));
        EXPECT_EQ(axis.Writes, c.Writes);
        EXPECT_EQ(axis.Minimum(), c.Range.Minimum);
        EXPECT_EQ(axis.Maximum(), c.Range.Maximum);
        EXPECT_EQ(axis.Increment(), c.Range.Increment);
    }
}

// Each refused write throws EChartAxisError, and the axis, which starts at 0 to 30 in fives, keeps
// its values with nothing added to its write log.
TEST(ChartAxisTest, RefusesBoundsThatCrossAndNegativeIncrements) {
    struct Case {
        const char* Name;
        void (*Write)(BoundedAxis&);
        const char* Message;
    };
    const Case cases[] = {
        {"minimum above maximum", [](BoundedAxis& axis) { axis.SetMinimum(31); },
         "Axis Minimum Value must be <= Maximum"},
        {"maximum below minimum", [](BoundedAxis& axis) { axis.SetMaximum(-0.5); },
         "Axis Maximum Value must be >= Minimum"},
        {"negative increment", [](BoundedAxis& axis) { axis.SetIncrement(-1); },
         "Axis increment must be >= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryAxis axis(0, 30, 5);
        try {
            c.Write(axis);
            ADD_FAILURE() << "no error";
        } catch (const EChartAxisError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        EXPECT_EQ(axis.Minimum(), 0) << "a refused write changes nothing";
        EXPECT_EQ(axis.Maximum(), 30);
        EXPECT_EQ(axis.Increment(), 5);
        EXPECT_TRUE(axis.Writes.empty());
    }
}

// A minimum equal to the maximum, 30 and 30, and an increment of zero are both accepted.
TEST(ChartAxisTest, AcceptsEqualBoundsAndZeroIncrement) {
    MemoryAxis axis(0, 30, 5);
    axis.SetMinimum(30);
    EXPECT_EQ(axis.Minimum(), 30);
    axis.SetMaximum(30);
    EXPECT_EQ(axis.Maximum(), 30);
    axis.SetIncrement(0);
    EXPECT_EQ(axis.Increment(), 0);
}

} // namespace
} // namespace svo
