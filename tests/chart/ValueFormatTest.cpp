/*
 * Tests the two number-format helpers used for axis labels. FormatDecimals counts the places after
 * the point in a pattern string, and FormatAxisValue renders a value rounded to a given number of
 * decimals. ExpectLabels runs tables of value, decimals and expected text through FormatAxisValue,
 * tracing each case by name.
 */
#include "platform/chart/ValueFormat.h"

#include <gtest/gtest.h>

#include <span>

namespace svo {
namespace {

TEST(ValueFormat, DecimalsAreThePlacesAfterThePoint) {
    struct Case {
        const char* Format;
        int Decimals;
    };
    // Every character after the point counts, so '####.###' gives 3; a pattern with no point, or
    // an empty one, gives 0.
    const Case cases[] = {{"####.###", 3}, {"####.####", 4}, {"##", 0}, {"0.00", 2}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDecimals(c.Format), c.Decimals);
    }
}

struct LabelCase {
    const char* Name;
    double Value;
    int Decimals;
    const char* Text;
};

// Takes a span so that tables of any length share one loop.
void ExpectLabels(std::span<const LabelCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FormatAxisValue(c.Value, c.Decimals), c.Text);
    }
}

TEST(ValueFormat, RoundsToTheDecimalsAndDropsTrailingZeros) {
    // Trailing zeros are dropped, so 1234.56789 at 3 decimals gives 1234.568. Rounding is decimal
    // and away from zero: 2.0005 becomes 2.001 and -2.5 becomes -3. A result that rounds to zero
    // shows no minus sign.
    const LabelCase cases[] = {
        {"whole number", 1990, 3, "1990"},
        {"no thousands separator", 1234567, 4, "1234567"},
        {"leading zero kept", 0.5, 3, "0.5"},
        {"rounded to three", 1234.56789, 3, "1234.568"},
        {"decimal half rounds up", 2.0005, 3, "2.001"},
        {"binary noise of a tick", 0.30000000000000004, 4, "0.3"},
        {"carry into the integer part", 999.9995, 3, "1000"},
        {"carry from below the first digit", 0.99996, 4, "1"},
        {"tiny value is zero", 1e-7, 3, "0"},
        {"negative tiny value is no minus zero", -0.0001, 3, "0"},
        {"negative rounds away from zero", -2.5, 0, "-3"},
        {"negative below half", -1.25, 0, "-1"},
        {"half of the last place", 0.00005, 4, "0.0001"},
        {"large value written out", 1e15, 3, "1000000000000000"},
        {"small value in range", 1.5e-6, 6, "0.000002"},
        {"zero", 0, 3, "0"},
        {"negative with decimals", -0.37, 4, "-0.37"},
    };
    ExpectLabels(cases);
}

// A label of more than 18 integer digits would crowd the plot area out of the chart.
TEST(ValueFormat, WritesMoreThanEighteenIntegerDigitsInExponentForm) {
    // Rounding comes first: 999999999999999616.0 rounds to 19 digits and so switches to 1E18.
    // 123456789012345678.0 stays in full but keeps only fifteen significant digits, padded with
    // zeros.
    const LabelCase cases[] = {
        {"1e17 in full", 1e17, 4, "100000000000000000"},
        {"-1e17 in full", -1e17, 4, "-100000000000000000"},
        {"18 digits in full", 123456789012345678.0, 3, "123456789012346000"},
        {"largest value that keeps 18 digits", 999999999999999488.0, 0, "999999999999999000"},
        {"its negative", -999999999999999488.0, 4, "-999999999999999000"},
        {"next value rounds to 19 digits", 999999999999999616.0, 4, "1E18"},
        {"half below 1e18 with no decimals", 999999999999999999.5, 0, "1E18"},
        {"1e18", 1e18, 4, "1E18"},
        {"-1e18", -1e18, 4, "-1E18"},
        {"1e19", 1e19, 3, "1E19"},
        {"-1e19", -1e19, 3, "-1E19"},
        {"fifteen significant digits", 12345678901234567890.0, 4, "1.23456789012346E19"},
        {"1e60", 1e60, 4, "1E60"},
        {"2.5e60", 2.5e60, 4, "2.5E60"},
        {"-2.5e60", -2.5e60, 4, "-2.5E60"},
        {"1e100", 1e100, 4, "1E100"},
        {"1e308", 1e308, 4, "1E308"},
        {"-1e308", -1e308, 4, "-1E308"},
        {"largest double", 1.7976931348623157e308, 3, "1.79769313486232E308"},
        {"most negative double", -1.7976931348623157e308, 3, "-1.79769313486232E308"},
    };
    ExpectLabels(cases);
}

} // namespace
} // namespace svo
