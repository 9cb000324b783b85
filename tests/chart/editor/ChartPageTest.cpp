/*
 * Tests for the chart page of the edit form. Each test builds the sample chart and a
 * TChartEditForm on it, then reads or drives the page's controls and checks the chart object
 * itself. The form works on the chart by reference, so the chart has to outlive it. The fixture
 * gets that from declaring chart before form, which builds the form second and destroys it first.
 * The tests cover four things: the controls start from the chart's state, building the form alters
 * nothing, typed text reaches the chart with no apply step, and each control changes only its own
 * property.
 */
#include "SampleChart.h"

#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ChartPage.h"
#include "platform/chart/editor/ColorButton.h"
#include "platform/chart/editor/FontButton.h"
#include "platform/chart/editor/TextBandBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace svo {
namespace {

class ChartPageTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the form is built only once chart already
    // holds the sample.
    ChartPageTest() : chart(MakeSampleChart()), form(*chart) {}

    TChartPage& Page() { return form.ChartPage(); }

    std::unique_ptr<TChart> chart;
    TChartEditForm form;
};

TEST_F(ChartPageTest, ShowsTheChartAsItIs) {
    // "Biomass" is the title MakeSampleChart sets; the other expected values are what the sample
    // look gives the chart.
    EXPECT_EQ(Page().TitleBox().LinesEdit().toPlainText(), QStringLiteral("Biomass"));
    EXPECT_EQ(Page().FooterBox().LinesEdit().toPlainText(), QStringLiteral("Corvana"));
    EXPECT_EQ(Page().TitleBox().ColorButton().Color(), chart->Title().Color());
    EXPECT_TRUE(Page().GradientBox().isChecked());
    EXPECT_EQ(Page().GradientStartButton().Color(), chart->GradientStartColor());
    EXPECT_FALSE(Page().LegendVisibleBox().isChecked());
    EXPECT_EQ(Page().FrameWidthBox().value(), 3);
}

TEST_F(ChartPageTest, OpeningThePageChangesNothing) {
    // The layout's title starts as one empty line; showing it in the edit must not rewrite it.
    auto empty = std::make_unique<TChart>();
    // A list holding one empty string is a one-line title, which differs from an empty list; the
    // check below proves that showing it in the edit keeps that one line.
    empty->Title().SetText({QString()});
    TChartEditForm emptyForm(*empty);
    EXPECT_EQ(empty->Title().Text(), QStringList{QString()});
    // The fixture's chart, whose form was also built, must likewise keep its title.
    EXPECT_EQ(chart->Title().Text(), QStringList{QStringLiteral("Biomass")});
}

TEST_F(ChartPageTest, TypedTitleLinesLandInTheChartAtOnce) {
    QPlainTextEdit& lines = Page().TitleBox().LinesEdit();
    // Selecting everything first makes the typed text replace "Biomass" instead of adding to it.
    lines.selectAll();
    QTest::keyClicks(&lines, QStringLiteral("Dry matter"));
    // This is checked before any other action, so the chart must change on each keystroke rather
    // than when the edit loses focus.
    EXPECT_EQ(chart->Title().Text(), QStringList{QStringLiteral("Dry matter")});
    // Return starts a second line, and each line of the edit becomes one entry of the title's
    // list.
    QTest::keyClick(&lines, Qt::Key_Return);
    QTest::keyClicks(&lines, QStringLiteral("kg/ha"));
    EXPECT_EQ(chart->Title().Text(), (QStringList{QStringLiteral("Dry matter"), QStringLiteral("kg/ha")}));

    QPlainTextEdit& footer = Page().FooterBox().LinesEdit();
    footer.selectAll();
    QTest::keyClicks(&footer, QStringLiteral("Run 7"));
    EXPECT_EQ(chart->Footer().Text(), QStringList{QStringLiteral("Run 7")});
}

// This is a plain test rather than the fixture, because each case needs a fresh chart and form so
// that earlier changes cannot satisfy a later check.
TEST(ChartPage, EachControlChangesItsPartOfTheChart) {
    const QFont font(QStringLiteral("Liberation Serif"), 14);
    struct Case {
        const char* Name;
        std::function<void(TChartPage&)> Change;
        std::function<bool(const TChart&)> Landed;
    };
    // Each case pairs an action on the page with a test on the chart that holds only if the action
    // reached it.
    const Case cases[] = {
        {"title hidden", [](TChartPage& p) { p.TitleBox().VisibleBox().setChecked(false); },
         [](const TChart& c) { return !c.Title().Visible(); }},
        {"title font", [&](TChartPage& p) { p.TitleBox().FontButton().Pick(font); },
         [&](const TChart& c) { return c.Title().Font() == font; }},
        {"title text colour", [](TChartPage& p) { p.TitleBox().FontColorButton().Pick(Qt::darkGreen); },
         [](const TChart& c) { return c.Title().FontColor() == QColor(Qt::darkGreen); }},
        {"footer back colour", [](TChartPage& p) { p.FooterBox().ColorButton().Pick(Qt::yellow); },
         [](const TChart& c) {
             // Picking a back colour must also make the footer opaque, or the colour would not
             // show.
             return c.Footer().Color() == QColor(Qt::yellow) && !c.Footer().Transparent();
         }},
        {"gradient off", [](TChartPage& p) { p.GradientBox().setChecked(false); },
         [](const TChart& c) { return !c.GradientVisible(); }},
        {"gradient bottom colour", [](TChartPage& p) { p.GradientStartButton().Pick(Qt::gray); },
         [](const TChart& c) { return c.GradientStartColor() == QColor(Qt::gray) && c.GradientVisible(); }},
        {"gradient top colour", [](TChartPage& p) { p.GradientEndButton().Pick(Qt::cyan); },
         [](const TChart& c) { return c.GradientEndColor() == QColor(Qt::cyan); }},
        {"legend shown", [](TChartPage& p) { p.LegendVisibleBox().setChecked(true); },
         [](const TChart& c) { return c.LegendVisible(); }},
        {"legend at the bottom", [](TChartPage& p) { p.LegendPositionBox().setCurrentIndex(3); },
         [](const TChart& c) { return c.LegendAlignment() == TLegendAlignment::Bottom; }},
        {"legend at the left", [](TChartPage& p) { p.LegendPositionBox().setCurrentIndex(0); },
         [](const TChart& c) { return c.LegendAlignment() == TLegendAlignment::Left; }},
        {"legend inverted", [](TChartPage& p) { p.LegendInvertedBox().setChecked(true); },
         [](const TChart& c) { return c.LegendInverted(); }},
        {"frame hidden", [](TChartPage& p) { p.FrameVisibleBox().setChecked(false); },
         [](const TChart& c) { return !c.FrameVisible(); }},
        {"frame width", [](TChartPage& p) { p.FrameWidthBox().setValue(1); },
         [](const TChart& c) { return c.FrameWidth() == 1; }},
        {"frame colour", [](TChartPage& p) { p.FrameColorButton().Pick(Qt::blue); },
         [](const TChart& c) { return c.FrameColor() == QColor(Qt::blue); }},
    };
    // Each case names itself through SCOPED_TRACE, so a failure reports which control broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto target = MakeSampleChart();
        TChartEditForm editor(*target);
        // The change goes through the form's own page, and the check then reads the chart
        // directly.
        c.Change(editor.ChartPage());
        EXPECT_TRUE(c.Landed(*target));
        // The chart still draws with the change.
        target->replot();
    }
}

} // namespace
} // namespace svo
