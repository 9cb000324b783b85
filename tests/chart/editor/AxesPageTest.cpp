/*
 * Tests the axes page of the chart edit form against a chart from MakeSampleChart: which axes it
 * lists, what it shows for the selected axis, how typed ranges are applied or refused through its
 * status line, and that each control changes only the selected axis. TypeInto and TypeRange enter
 * text through real key events, so the page's own edit and Enter handling runs as it would for a
 * user.
 */
#include "SampleChart.h"

#include "platform/chart/editor/AxesPage.h"
#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/FontButton.h"
#include "platform/chart/editor/StatusLine.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace svo {
namespace {

// Select-all followed by Delete empties the field first, so the typed text replaces the old
// contents rather than joining them.
void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

// Types the three fields as a user would and ends with Enter in the last one.
void TypeRange(TAxesPage& page, const QString& minimum, const QString& maximum, const QString& increment) {
    TypeInto(page.MinimumEdit(), minimum);
    TypeInto(page.MaximumEdit(), maximum);
    TypeInto(page.IncrementEdit(), increment);
    // Enter is pressed only in the increment field; the test relies on the page then taking all
    // three fields together.
    QTest::keyClick(&page.IncrementEdit(), Qt::Key_Return);
}

struct Range {
    double Minimum;
    double Maximum;
    double Increment;
};

// Compares exactly with EXPECT_EQ, so typed text such as '2.5E3' must parse to exactly 2500.
void ExpectRange(const TChartAxis& axis, const Range& range) {
    EXPECT_EQ(axis.Minimum(), range.Minimum);
    EXPECT_EQ(axis.Maximum(), range.Maximum);
    EXPECT_EQ(axis.Increment(), range.Increment);
}

TEST(AxesPage, ListsTheVisibleAxesOnly) {
    auto chart = MakeSampleChart();
    TChartEditForm form(*chart);
    QListWidget& list = form.AxesPage().AxisList();
    // Only the left and bottom axes of the sample chart are visible, so the list has two rows and
    // the top axis cannot be selected.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Left"));
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Bottom"));
    EXPECT_EQ(form.AxesPage().SelectedAxis(), &chart->LeftAxis());
    EXPECT_FALSE(form.AxesPage().SelectAxis(chart->TopAxis()));

    // Values along the top axis, depth down the left one.
    TChart profile;
    // A chart with its top axis shown and its bottom axis hidden checks that the list follows
    // visibility, not a fixed pair of axes.
    profile.TopAxis().SetVisible(true);
    profile.BottomAxis().SetVisible(false);
    TChartEditForm profileForm(profile);
    EXPECT_TRUE(profileForm.AxesPage().SelectAxis(profile.TopAxis()));
    EXPECT_FALSE(profileForm.AxesPage().SelectAxis(profile.BottomAxis()));
}

TEST(AxesPage, ShowsTheSelectedAxis) {
    auto chart = MakeSampleChart();
    TChartEditForm form(*chart);
    TAxesPage& page = form.AxesPage();
    ASSERT_TRUE(page.SelectAxis(chart->BottomAxis()));
    EXPECT_EQ(page.MinimumEdit().text(), QStringLiteral("0"));
    EXPECT_EQ(page.MaximumEdit().text(), QStringLiteral("25"));
    EXPECT_EQ(page.IncrementEdit().text(), QStringLiteral("365"));
    EXPECT_EQ(page.TitleEdit().text(), QStringLiteral("Date"));
    // The decimals differ per axis, 3 for the bottom axis and 4 for the left, so switching the
    // selection must refresh the box.
    EXPECT_EQ(page.DecimalsBox().value(), 3);
    ASSERT_TRUE(page.SelectAxis(chart->LeftAxis()));
    EXPECT_EQ(page.MaximumEdit().text(), QStringLiteral("400"));
    EXPECT_EQ(page.DecimalsBox().value(), 4);
}

TEST(AxesPage, TypedRangesLandOnTheAxisWithoutAnAxisError) {
    struct Case {
        const char* Name;
        Range From;
        const char* Minimum;
        const char* Maximum;
        const char* Increment;
        Range To;
    };
    // Each new range lies wholly above or below the old one, so one of the two orders of writing
    // would cross the bounds.
    const Case cases[] = {
        {"above the old range", {0, 400, 50}, "1000", "2000", "100", {1000, 2000, 100}},
        {"below the old range", {1000, 2000, 100}, "-50", "-10", "5", {-50, -10, 5}},
        {"inside the old range", {0, 400, 50}, "100", "200", "25", {100, 200, 25}},
        {"equal bounds and no increment", {0, 400, 50}, "7", "7", "0", {7, 7, 0}},
        {"fractions and exponents", {0, 400, 50}, "0.125", "2.5E3", " 1e2 ", {0.125, 2500, 100}},
        // Accepted as typed; the drawing must still end, with a bounded number of labels.
        {"enormous range with a tiny increment",
         {0, 400, 50},
         "-1e200",
         "1e200",
         "1e-200",
         {-1e200, 1e200, 1e-200}},
        {"beyond what can be drawn", {0, 400, 50}, "-1e300", "1e300", "1", {-1e300, 1e300, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = MakeSampleChart();
        // The starting range is set before the form is built, so the page starts from it.
        chart->LeftAxis().SetRange(c.From.Minimum, c.From.Maximum, c.From.Increment);
        TChartEditForm form(*chart);
        TAxesPage& page = form.AxesPage();
        ASSERT_TRUE(page.SelectAxis(chart->LeftAxis()));
        TypeRange(page, QString::fromLatin1(c.Minimum), QString::fromLatin1(c.Maximum),
                  QString::fromLatin1(c.Increment));
        EXPECT_FALSE(page.Status().ShowsError()) << page.Status().text().toStdString();
        ExpectRange(chart->LeftAxis(), c.To);
        // Replotting afterwards checks that drawing finishes even for ranges as wide as 1e300 with
        // increment 1.
        chart->replot();
    }
}

TEST(AxesPage, RefusesAnUnsoundRangeAndLeavesTheAxisAsItWas) {
    struct Case {
        const char* Name;
        const char* Minimum;
        const char* Maximum;
        const char* Increment;
        const char* MessagePart;
    };
    const Case cases[] = {
        {"minimum above maximum", "500", "100", "50", "minimum 500 is above the maximum 100"},
        {"minimum just above maximum", "100.5", "100", "1", "minimum 100.5 is above the maximum 100"},
        {"negative increment", "0", "100", "-5", "increment -5 is negative"},
        {"minimum not a number", "abc", "100", "5", "'abc' is not a number"},
        {"maximum empty", "0", "", "5", "maximum '' is not a number"},
        {"comma as separator", "0", "1,5", "5", "'1,5' is not a number"},
        {"infinite", "0", "inf", "5", "'inf' is not a number"},
    };
    // Every refused input must leave the left axis at the sample's 0 to 400 with increment 50, and
    // the status message must begin with the axis name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = MakeSampleChart();
        TChartEditForm form(*chart);
        TAxesPage& page = form.AxesPage();
        ASSERT_TRUE(page.SelectAxis(chart->LeftAxis()));
        TypeRange(page, QString::fromLatin1(c.Minimum), QString::fromLatin1(c.Maximum),
                  QString::fromLatin1(c.Increment));
        EXPECT_TRUE(page.Status().ShowsError());
        // Only part of the message is checked, for example 'minimum 500 is above the maximum 100',
        // so the surrounding wording may vary.
        EXPECT_TRUE(page.Status().text().contains(QString::fromLatin1(c.MessagePart)))
            << page.Status().text().toStdString();
        EXPECT_TRUE(page.Status().text().startsWith(QStringLiteral("Left axis")));
        ExpectRange(chart->LeftAxis(), {0, 400, 50});
        // What the user typed stays, to be put right.
        EXPECT_EQ(page.MinimumEdit().text(), QString::fromLatin1(c.Minimum));
    }
}

TEST(AxesPage, ARefusedRangeCanBePutRightByTheNextEdit) {
    auto chart = MakeSampleChart();
    TChartEditForm form(*chart);
    TAxesPage& page = form.AxesPage();
    // Only the minimum is typed: with the maximum still at 400, a minimum of 1000 is refused.
    TypeInto(page.MinimumEdit(), QStringLiteral("1000"));
    QTest::keyClick(&page.MinimumEdit(), Qt::Key_Return);
    EXPECT_TRUE(page.Status().ShowsError());
    ExpectRange(chart->LeftAxis(), {0, 400, 50});

    TypeInto(page.MaximumEdit(), QStringLiteral("3000"));
    // The Apply button takes the fields as they now stand, including the 1000 kept from the
    // refused edit, so the range becomes 1000 to 3000 with the old increment of 50.
    QTest::mouseClick(&page.ApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(page.Status().ShowsError());
    ExpectRange(chart->LeftAxis(), {1000, 3000, 50});
}

TEST(AxesPage, KeepsTheZoomMemory) {
    auto chart = MakeSampleChart();
    const QRect area = chart->PlotArea().rect();
    // Shrinks the plot area by a quarter on each side and zooms to it, leaving a zoom memory
    // before the page edits the range.
    chart->ZoomRect(
        area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4));
    TChartEditForm form(*chart);
    TAxesPage& page = form.AxesPage();
    TypeRange(page, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("1"));
    ExpectRange(chart->LeftAxis(), {10, 20, 1});
    // Undo returns to 0 to 400, the range from before the zoom, not the 10 to 20 typed on the
    // page.
    chart->UndoZoom();
    EXPECT_EQ(chart->LeftAxis().Minimum(), 0);
    EXPECT_EQ(chart->LeftAxis().Maximum(), 400);
}

TEST(AxesPage, EachControlChangesTheSelectedAxisOnly) {
    struct Case {
        const char* Name;
        std::function<void(TAxesPage&)> Change;
        std::function<bool(const TChartAxis&)> Landed;
    };
    const QFont font(QStringLiteral("Liberation Serif"), 11);
    const Case cases[] = {
        {"title", [](TAxesPage& p) { TypeInto(p.TitleEdit(), QStringLiteral("Biomass kg")); },
         [](const TChartAxis& a) { return a.TitleCaption() == QStringLiteral("Biomass kg"); }},
        {"title font", [&](TAxesPage& p) { p.TitleFontButton().Pick(font); },
         [&](const TChartAxis& a) { return a.TitleFont() == font; }},
        {"inverted", [](TAxesPage& p) { p.InvertedBox().click(); },
         [](const TChartAxis& a) { return a.Inverted(); }},
        {"decimals", [](TAxesPage& p) { p.DecimalsBox().setValue(1); },
         [](const TChartAxis& a) { return a.Decimals() == 1; }},
        {"grid hidden", [](TAxesPage& p) { p.GridBox().click(); },
         [](const TChartAxis& a) { return !a.GridVisible(); }},
        {"ticks hidden", [](TAxesPage& p) { p.TicksBox().click(); },
         [](const TChartAxis& a) { return !a.TicksVisible(); }},
        {"minor ticks hidden", [](TAxesPage& p) { p.MinorTicksBox().click(); },
         [](const TChartAxis& a) { return !a.MinorTicksVisible(); }},
    };
    // Each case builds a fresh chart and form, so one control's change cannot affect the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = MakeSampleChart();
        TChartEditForm form(*chart);
        // The form is shown so that clicks on the check boxes go to visible widgets.
        form.show();
        ASSERT_TRUE(form.AxesPage().SelectAxis(chart->BottomAxis()));
        c.Change(form.AxesPage());
        EXPECT_TRUE(c.Landed(chart->BottomAxis()));
        // The same predicate must be false for the left axis, which shows the change went to the
        // selected axis only.
        EXPECT_FALSE(c.Landed(chart->LeftAxis()));
        chart->replot();
    }
}

TEST(AxesPage, DecimalsShowInTheLabels) {
    auto chart = MakeSampleChart();
    TChartEditForm form(*chart);
    // An increment of 0.125 would need three decimals; with decimals set to 1, each label must
    // have exactly one digit after the point, or none.
    chart->LeftAxis().SetRange(0, 1, 0.125);
    form.AxesPage().SelectAxis(chart->LeftAxis());
    form.AxesPage().DecimalsBox().setValue(1);
    chart->replot();
    const auto labels = chart->LeftAxis().Axis().tickVectorLabels();
    ASSERT_FALSE(labels.isEmpty());
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        // A label without a point, such as '0', passes as well.
        const auto point = label.indexOf(u'.');
        EXPECT_TRUE(point < 0 || label.size() - point - 1 == 1);
    }
}

} // namespace
} // namespace svo
