/*
 * Checks SetRange on the recording MemoryAxis: the order in which the three bounds are written,
 * and that an unsound range is refused before any write. The axis lists each bound it writes in
 * Writes. The tests compare that list as well as the final minimum, maximum and increment.
 */
#include "platform/runtime/BoundedAxis.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/MemoryAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svo {
namespace {

using test::MemoryAxis;

// The range passed to one SetRange call.
struct RangeWrite {
    double Minimum;
    double Maximum;
    double Increment;
};

// The maximum goes first unless the new maximum lies below the old minimum, in which case the
// minimum goes first; the increment comes last. For 1990..2000 to 0..30, writing 30 first would
// put the maximum under the old minimum 1990. A new maximum equal to the old minimum still goes
// first, as does a single point with increment 0.
TEST(BoundedAxisSetRange, WritesTheBoundsInTheOrderThatNeverCrosses) {
    const std::vector<std::string> maximumFirst = {"Maximum", "Minimum", "Increment"};
    const std::vector<std::string> minimumFirst = {"Minimum", "Maximum", "Increment"};
    const struct {
        const char* Name;
        double OldMinimum;
        double OldMaximum;
        RangeWrite Range;
        std::vector<std::string> Writes;
    } cases[] = {
        {"wholly above", 0, 25, {1990, 2000, 1}, maximumFirst},
        {"wholly below", 1990, 2000, {0, 30, 5}, minimumFirst},
        {"new maximum equal to the old minimum", 10, 20, {5, 10, 1}, maximumFirst},
        {"inside the old range", 0, 100, {40, 60, 5}, maximumFirst},
        {"around the old range", 40, 60, {0, 100, 10}, maximumFirst},
        {"a single point with increment 0", 0, 25, {7, 7, 0}, maximumFirst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryAxis axis(c.OldMinimum, c.OldMaximum);
        ASSERT_NO_THROW(axis.SetRange(c.Range.Minimum, c.Range.Maximum, c.Range.Increment));
        EXPECT_EQ(axis.Writes, c.Writes);
        EXPECT_EQ(axis.Minimum(), c.Range.Minimum);
        EXPECT_EQ(axis.Maximum(), c.Range.Maximum);
        EXPECT_EQ(axis.Increment(), c.Range.Increment);
    }
}

// The whole range is checked first, so a refused call leaves the axis at 0..30 with step 5 and
// Writes empty.
TEST(BoundedAxisSetRange, RefusesAnUnsoundRangeBeforeWritingAnything) {
    const struct {
        const char* Name;
        RangeWrite Range;
        const char* Message;
    } cases[] = {
        // Written bound by bound, the maximum 5 would be accepted before the minimum is refused.
        {"minimum above maximum", {8, 5, 1}, "Axis Minimum Value must be <= Maximum"},
        {"minimum above maximum, below the axis", {-1, -5, 1}, "Axis Minimum Value must be <= Maximum"},
        {"negative increment", {10, 20, -1}, "Axis increment must be >= 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryAxis axis(0, 30, 5);
        try {
            axis.SetRange(c.Range.Minimum, c.Range.Maximum, c.Range.Increment);
            ADD_FAILURE() << "no error";
        } catch (const EChartAxisError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        EXPECT_TRUE(axis.Writes.empty());
        EXPECT_EQ(axis.Minimum(), 0);
        EXPECT_EQ(axis.Maximum(), 30);
        EXPECT_EQ(axis.Increment(), 5);
    }
}

} // namespace
} // namespace svo
