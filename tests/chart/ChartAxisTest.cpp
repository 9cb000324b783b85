/*
 * Tests TChartAxis: which bound writes it refuses and with what messages, and that a refused write
 * leaves the range as it was. They also check that SetRange can move to any range and that the
 * range QCustomPlot draws follows the stored bounds, even at extreme values. Titles must decode
 * from UTF-8 or Latin-1 bytes. The AxisLabels fixture replots at a chosen viewport size so tests
 * can inspect the tick labels it lays out: where they stand, how they thin out, and when they
 * switch to exponent form.
 */
#include "platform/chart/Chart.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/chart/LabelledEnds.h"
#include "tests/support/chart/SampleChartLook.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace svo {
namespace {

using test::EndsLabelled;

// One minimum, maximum and increment triple, used to describe the cases below.
struct AxisBounds {
    double Minimum = 0;
    double Maximum = 0;
    double Increment = 0;
};

// The axis holds what was written, and so does what QCustomPlot draws from.
void ExpectRange(const TChartAxis& axis, double minimum, double maximum, double increment) {
    EXPECT_EQ(axis.Minimum(), minimum);
    EXPECT_EQ(axis.Maximum(), maximum);
    EXPECT_EQ(axis.Increment(), increment);
    // With equal bounds the drawn range is widened around the value (see
    // AcceptsEqualBoundsAndAZeroIncrement), so it is compared only when the bounds differ.
    if (minimum < maximum) {
        EXPECT_EQ(axis.Axis().range().lower, minimum);
        EXPECT_EQ(axis.Axis().range().upper, maximum);
    }
}

// Each case starts from 0 to 25 by 5 and writes one value that breaks the order. For example, a
// minimum of 26 would lie above the maximum of 25.
TEST(TChartAxis, RefusesBoundsThatCrossWithTheExactTexts) {
    struct Case {
        const char* Name;
        void (*Write)(TChartAxis&);
        const char* Message;
    };
    const Case cases[] = {
        {"minimum above maximum", [](TChartAxis& a) { a.SetMinimum(26); },
         "Axis Minimum Value must be <= Maximum"},
        {"maximum below minimum", [](TChartAxis& a) { a.SetMaximum(-1); },
         "Axis Maximum Value must be >= Minimum"},
        {"negative increment", [](TChartAxis& a) { a.SetIncrement(-0.5); }, "Axis increment must be >= 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        chart.BottomAxis().SetRange(0, 25, 5);
        try {
            c.Write(chart.BottomAxis());
            // Reached only when the write did not throw.
            ADD_FAILURE() << "no error";
        } catch (const EChartAxisError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        // The refused write must leave all three values, and the drawn range, untouched.
        ExpectRange(chart.BottomAxis(), 0, 25, 5);
    }
}

// Equality is allowed: the minimum may be raised to 25 while the maximum is 25.
TEST(TChartAxis, AcceptsEqualBoundsAndAZeroIncrement) {
    TChart chart;
    chart.LeftAxis().SetRange(0, 25, 5);
    chart.LeftAxis().SetMinimum(25);
    ExpectRange(chart.LeftAxis(), 25, 25, 5);
    chart.LeftAxis().SetMaximum(25);
    chart.LeftAxis().SetIncrement(0);
    ExpectRange(chart.LeftAxis(), 25, 25, 0);
    // Drawing a zero-width range must not fail either.
    chart.resize(400, 300);
    chart.replot();
    // Even with equal stored bounds, the drawn range has a nonzero width.
    EXPECT_GT(chart.LeftAxis().Axis().range().size(), 0);
}

// Moving from 0..25 to 1990..2000 must write the maximum first, because a minimum of 1990 would
// cross the old maximum of 25 (see WritingTheBoundsInTheWrongOrderFails). Moving to a range below
// the old one needs the reverse order. The case names record which order applies.
TEST(TChartAxis, SetRangeMovesTheRealAxisWithoutError) {
    struct Case {
        const char* Name;
        AxisBounds From;
        AxisBounds To;
    };
    const Case cases[] = {
        {"0..25 to 1990..2000, maximum first", {0, 25, 5}, {1990, 2000, 1}},
        {"0..25 to -5..-1, minimum first", {0, 25, 5}, {-5, -1, 0.5}},
        {"1990..2000 to 0..30, minimum first", {1990, 2000, 1}, {0, 30, 5}},
        {"0..30 to 1990..2000, maximum first", {0, 30, 5}, {1990, 2000, 1}},
        {"0..25 to 0..0 with increment 0", {0, 25, 5}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        // Every axis of the chart is run through the same move.
        for (TChartAxis* axis : chart.Axes()) {
            axis->SetRange(c.From.Minimum, c.From.Maximum, c.From.Increment);
            ASSERT_NO_THROW(axis->SetRange(c.To.Minimum, c.To.Maximum, c.To.Increment));
            ExpectRange(*axis, c.To.Minimum, c.To.Maximum, c.To.Increment);
        }
    }
}

// Whatever the axis holds, the chart draws a range around it rather than keeping the old one.
TEST(TChartAxis, DrawsARangeAroundWhatItHoldsEvenWhereQCustomPlotCannotDrawItExactly) {
    struct Case {
        const char* Name;
        AxisBounds To;
    };
    const Case cases[] = {
        {"one value too large for a half unit to show", {1e17, 1e17, 0}},
        {"one enormous value", {1e200, 1e200, 0}},
        {"a range wider than can be drawn", {-1e300, 1e300, 1e299}},
        {"a range narrower than can be drawn", {1e-300, 2e-300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        chart.LeftAxis().SetRange(1990, 2000, 1);
        chart.LeftAxis().SetRange(c.To.Minimum, c.To.Maximum, c.To.Increment);
        EXPECT_EQ(chart.LeftAxis().Minimum(), c.To.Minimum);
        EXPECT_EQ(chart.LeftAxis().Maximum(), c.To.Maximum);
        const QCPRange drawn = chart.LeftAxis().Axis().range();
        // The halves are added rather than the bounds, so that the sum cannot overflow for bounds
        // near the limits of double.
        const double middle = c.To.Minimum / 2 + c.To.Maximum / 2;
        EXPECT_GT(drawn.size(), 0);
        // The tolerance scales with the drawn width, so both the 1e-300 and the 1e300 cases get a
        // relative check.
        EXPECT_NEAR(drawn.center(), middle, drawn.size() * 1e-6) << drawn.lower << " to " << drawn.upper;
        // Drawing such a range must not fail either.
        chart.resize(400, 300);
        chart.replot();
    }
}

// Shows the order that SetRange has to avoid: each single write crosses the bound that is still
// held.
TEST(TChartAxis, WritingTheBoundsInTheWrongOrderFails) {
    TChart chart;
    chart.BottomAxis().SetRange(0, 25, 5);
    EXPECT_THROW(chart.BottomAxis().SetMinimum(1990), EChartAxisError);
    chart.BottomAxis().SetRange(1990, 2000, 1);
    EXPECT_THROW(chart.BottomAxis().SetMaximum(30), EChartAxisError);
}

// Points outside the range do not rescale the axes; the stored bounds stay as set.
TEST(TChartAxis, KeepsItsRangeWhenPointsLieOutside) {
    TChart chart;
    TLineSeries& series = chart.AddLineSeries(chart.BottomAxis(), chart.LeftAxis());
    chart.BottomAxis().SetRange(0, 25, 5);
    chart.LeftAxis().SetRange(0, 10, 1);
    series.AddXY(-100, 500);
    series.AddXY(300, -40);
    chart.resize(400, 300);
    chart.replot();
    ExpectRange(chart.BottomAxis(), 0, 25, 5);
    ExpectRange(chart.LeftAxis(), 0, 10, 1);
}

TEST(TChartAxis, TakesTheTitleFromLogText) {
    struct Case {
        const char* Name;
        std::string Bytes;
        QString Caption;
    };
    // The literals are split after a hex escape because C is a hex digit and would otherwise join
    // the escape.
    const Case cases[] = {
        {"plain", "Depth cm", QStringLiteral("Depth cm")},
        {"UTF-8",
         "Temp \xC2\xB0"
         "C",
         QStringLiteral("Temp \u00B0C")},
        {"Latin-1",
         "Temp \xB0"
         "C",
         QStringLiteral("Temp \u00B0C")},
        // A decoder that keeps state would hold the last byte back as the start of a sequence.
        {"Latin-1 ending in a lead byte", "caf\xE9", QStringLiteral("caf\u00E9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart;
        chart.LeftAxis().SetTitle(c.Bytes);
        EXPECT_EQ(chart.LeftAxis().TitleCaption(), c.Caption);
    }
}

// width and height are read on every Labels call, so a test can change them before laying the
// chart out. The constructor applies only their initial values.
class AxisLabels : public ::testing::Test {
protected:
    AxisLabels() {
        chart.resize(width, height);
        test::ApplySampleChartLook(chart);
    }

    // Setting the viewport and replotting makes QCustomPlot recompute its ticks and labels before
    // they are read.
    QVector<QString> Labels(const TChartAxis& axis) {
        chart.setViewport(QRect(0, 0, width, height));
        chart.replot();
        return axis.Axis().tickVectorLabels();
    }

    QVector<QString> Labels() { return Labels(chart.BottomAxis()); }

    int width = 900;
    int height = 400;
    TChart chart;
};

TEST_F(AxisLabels, BothEndsThatAreMultiplesOfTheIncrementAreLabelledWhateverTheRounding) {
    struct Case {
        const char* Name;
        AxisBounds Range;
    };
    const Case cases[] = {
        {"0.1 to 0.6 by 0.05", {0.1, 0.6, 0.05}}, {"0.3 to 0.9 by 0.1", {0.3, 0.9, 0.1}},
        {"0.7 to 1.4 by 0.1", {0.7, 1.4, 0.1}},   {"-0.9 to -0.3 by 0.1", {-0.9, -0.3, 0.1}},
        {"1990 to 2000 by 1", {1990, 2000, 1}},
    };
    // The taller chart gives the left axis room for every label.
    height = 700;
    for (TChartAxis* axis : {&chart.LeftAxis(), &chart.BottomAxis()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (axis->Horizontal() ? ", bottom axis" : ", left axis"));
            axis->SetRange(c.Range.Minimum, c.Range.Maximum, c.Range.Increment);
            Labels(*axis);
            // EndsLabelled must report nothing for either end.
            EXPECT_EQ(EndsLabelled(*axis), "");
            // Unthinned here: a label for every multiple.
            EXPECT_EQ(axis->Axis().tickVector().size(),
                      std::lround((c.Range.Maximum - c.Range.Minimum) / c.Range.Increment) + 1);
        }
    }
}

TEST_F(AxisLabels, StandAtTheMultiplesOfTheIncrementInTheValueFormat) {
    // The format "####.###" drops trailing zeros, so 0.5 shows as "0.5". The "##" format still
    // writes 1990 in full.
    chart.BottomAxis().SetRange(0, 1, 0.25);
    chart.BottomAxis().SetValueFormat(QStringLiteral("####.###"));
    EXPECT_EQ(Labels(), (QVector<QString>{"0", "0.25", "0.5", "0.75", "1"}));
    chart.BottomAxis().SetRange(1990, 1995, 1);
    chart.BottomAxis().SetValueFormat(QStringLiteral("##"));
    EXPECT_EQ(Labels(), (QVector<QString>{"1990", "1991", "1992", "1993", "1994", "1995"}));
}

// At 300 pixels the 21 yearly labels would crowd, so fewer are shown, each at a multiple of the
// thinned step: 2 or 5 years.
TEST_F(AxisLabels, ThinOutToMultiplesOfTheIncrementWhenTheyWouldCrowd) {
    width = 300;
    chart.BottomAxis().SetRange(1990, 2010, 1);
    const auto labels = Labels();
    ASSERT_GE(labels.size(), 2);
    EXPECT_LT(labels.size(), 21);
    for (const auto& label : labels) {
        SCOPED_TRACE(label.toStdString());
        const int year = label.toInt();
        EXPECT_TRUE(year % 2 == 0 || year % 5 == 0);
    }
}

// The thinned step counts from the minimum. For 1991 to 2011 the labels start at 1991, not 1990,
// and the span of 20 still ends exactly on 2011.
TEST_F(AxisLabels, ThinnedLabelsStartAtTheMinimumAndMeetTheMaximumOnTheirStep) {
    struct Case {
        const char* Name;
        int Width;
        AxisBounds Range;
        const char* First;
        const char* Last;
    };
    const Case cases[] = {
        {"millions", 900, {1'000'000, 3'000'000, 200'000}, "1000000", "3000000"},
        {"fractions, the maximum on a coarser step", 600, {0.1, 0.4, 0.02}, "0.1", "0.4"},
        {"years from an odd one", 300, {1991, 2011, 1}, "1991", "2011"},
        {"below zero", 300, {-0.75, 0.25, 0.05}, "-0.75", "0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        width = c.Width;
        chart.BottomAxis().SetRange(c.Range.Minimum, c.Range.Maximum, c.Range.Increment);
        const auto labels = Labels();
        EXPECT_LT(labels.size(), std::lround((c.Range.Maximum - c.Range.Minimum) / c.Range.Increment) + 1)
            << "not thinned";
        EXPECT_EQ(EndsLabelled(chart.BottomAxis()), "");
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.front(), QString::fromLatin1(c.First))
            << labels.join(QStringLiteral(" ")).toStdString();
        if (c.Last != nullptr) {
            EXPECT_EQ(labels.back(), QString::fromLatin1(c.Last))
                << labels.join(QStringLiteral(" ")).toStdString();
        }
    }
}

// Written in full, labels of 1e60 would leave the plot a fifth of the chart's width, those of 1e100
// nothing.
TEST_F(AxisLabels, HugeValuesAreLabelledInExponentFormAndLeaveThePlotItsRoom) {
    struct Case {
        const char* Name;
        AxisBounds Range;
        const char* First;
        const char* Last;
    };
    const Case cases[] = {
        {"up to 1e100", {0, 1e100, 1e99}, "0", "1E100"},
        {"around 1e60", {-2.5e60, 2.5e60, 5e59}, "-2.5E60", "2.5E60"},
        {"up to 1e200", {0, 1e200, 1e199}, "0", "1E200"},
        {"1e17 in full", {0, 1e17, 1e16}, "0", "100000000000000000"},
    };
    height = 700;
    for (TChartAxis* axis : {&chart.LeftAxis(), &chart.BottomAxis()}) {
        for (const bool inverted : {false, true}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.Name) + (axis->Horizontal() ? ", bottom axis" : ", left axis") +
                             (inverted ? ", inverted" : ""));
                axis->SetInverted(inverted);
                axis->SetRange(c.Range.Minimum, c.Range.Maximum, c.Range.Increment);
                const auto labels = Labels(*axis);
                ASSERT_GE(labels.size(), 2);
                EXPECT_EQ(labels.front().toStdString(), c.First);
                EXPECT_EQ(labels.back().toStdString(), c.Last);
                EXPECT_GT(chart.axisRect()->width(), width / 2);
                EXPECT_GT(chart.axisRect()->height(), height / 2);
            }
            // Leaves the axis uninverted before the loop moves on to the next axis.
            axis->SetInverted(false);
        }
    }
}

// Unthinned, 1e9 / 1e-6 would give 1e15 ticks; the label count must stay between 2 and 1000.
TEST_F(AxisLabels, ATinyIncrementOverAWideRangeStaysBounded) {
    chart.BottomAxis().SetRange(0, 1e9, 1e-6);
    const auto labels = Labels();
    EXPECT_GE(labels.size(), 2);
    EXPECT_LE(labels.size(), 1000);
}

} // namespace
} // namespace svo
