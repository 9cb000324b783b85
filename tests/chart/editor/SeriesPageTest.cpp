/*
 * Tests the series page of the edit form, covering its list, its selection, its controls, marker
 * handling and deleting. MakeFourCurveChart builds four line series that differ in colour, pen
 * style, title and slope, so a change that leaks to the wrong series shows. Most tests select one
 * series and drive a control. They then check that series and the series next to it. The delete
 * tests watch the chart's SeriesDeleted signal and a QPointer to confirm the series is freed.
 * Afterwards they check that the page reselects sensibly, including after a delete made through
 * the chart.
 */
#include "SampleChart.h"

#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ColorButton.h"
#include "platform/chart/editor/SeriesPage.h"
#include "tests/support/chart/SampleChartLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace svo {
namespace {

// Four curves of their own colours and pen styles, with a legend.
std::unique_ptr<TChart> MakeFourCurveChart() {
    struct Curve {
        const char* Title;
        QColor Color;
        Qt::PenStyle Style;
    };
    const Curve curves[] = {
        {"Dead", QColor(255, 128, 64), Qt::SolidLine},
        {"Dead+Leaf", Qt::blue, Qt::SolidLine},
        {"Dead+Leaf+Stem", Qt::red, Qt::DotLine},
        {"Total", Qt::black, Qt::DashDotLine},
    };
    auto chart = std::make_unique<TChart>();
    test::ApplySampleChartLook(*chart);
    chart->SetLegendVisible(true);
    chart->SetLegendInverted(true);
    // Counting from 1 names the series Series1 to Series4 and gives each its own slope.
    for (int index = 1; index <= 4; ++index) {
        const Curve& curve = curves[index - 1];
        TLineSeries& series =
            test::AddSampleLine(*chart, QStringLiteral("Series%1").arg(index), curve.Color, curve.Style);
        series.SetTitle(QString::fromLatin1(curve.Title));
        for (int x = 0; x < 20; ++x) {
            // Example: Series3 at x 5 has y 15.
            series.AddXY(x, x * index);
        }
    }
    chart->resize(640, 400);
    chart->replot();
    return chart;
}

// Returns -1 when no entry has the text.
int ComboIndex(const QComboBox& box, const char* text) {
    return box.findText(QString::fromLatin1(text));
}

TEST(SeriesPage, ListsTheSeriesByTitleAndShowsTheFirst) {
    auto chart = MakeFourCurveChart();
    TChartEditForm form(*chart);
    TSeriesPage& page = form.SeriesPage();
    ASSERT_EQ(page.SeriesList().count(), 4);
    EXPECT_EQ(page.SeriesList().item(0)->text(), QStringLiteral("Dead"));
    EXPECT_EQ(page.SeriesList().item(3)->text(), QStringLiteral("Total"));
    // On opening, the page selects the first series.
    EXPECT_EQ(page.SelectedSeries(), &chart->Series(0));
    EXPECT_EQ(page.ColorButton().Color(), QColor(255, 128, 64));
    // A width of 2 is what the sample line style gives.
    EXPECT_EQ(page.LineWidthBox().value(), 2);
    ASSERT_TRUE(page.SelectSeries(chart->Series(3)));
    // Series(3) is "Total", drawn with DashDotLine, which the combo shows as "Dash dot".
    EXPECT_EQ(page.LineStyleBox().currentText(), QStringLiteral("Dash dot"));
    EXPECT_EQ(page.MarkerStyleBox().currentText(), QStringLiteral("None"));
}

TEST(SeriesPage, EachControlChangesTheSelectedSeriesOnly) {
    struct Case {
        const char* Name;
        std::function<void(TSeriesPage&)> Change;
        std::function<bool(const TChartSeries&)> Landed;
    };
    const Case cases[] = {
        {"title",
         [](TSeriesPage& p) {
             p.TitleEdit().selectAll();
             QTest::keyClicks(&p.TitleEdit(), QStringLiteral("Stems"));
         },
         [](const TChartSeries& s) { return s.Title() == QStringLiteral("Stems"); }},
        {"colour", [](TSeriesPage& p) { p.ColorButton().Pick(Qt::darkMagenta); },
         [](const TChartSeries& s) {
             return s.SeriesColor() == QColor(Qt::darkMagenta) &&
                    s.Graph().pen().color() == QColor(Qt::darkMagenta);
         }},
        {"hidden", [](TSeriesPage& p) { p.VisibleBox().click(); },
         [](const TChartSeries& s) { return !s.Visible(); }},
        {"line width", [](TSeriesPage& p) { p.LineWidthBox().setValue(5); },
         [](const TChartSeries& s) {
             // Every series of the four-curve chart is a line series, so the cast finds one.
             const auto* line = qobject_cast<const TLineSeries*>(&s);
             return line->LineWidth() == 5 && s.Graph().pen().width() == 5;
         }},
        {"line style",
         [](TSeriesPage& p) { p.LineStyleBox().setCurrentIndex(ComboIndex(p.LineStyleBox(), "Dash")); },
         [](const TChartSeries& s) {
             return qobject_cast<const TLineSeries*>(&s)->LineStyle() == Qt::DashLine;
         }},
        {"markers",
         [](TSeriesPage& p) {
             p.MarkerSizeBox().setValue(7);
             p.MarkerStyleBox().setCurrentIndex(ComboIndex(p.MarkerStyleBox(), "Circle"));
         },
         [](const TChartSeries& s) {
             return s.MarkerStyle() == TChartSeries::TMarkerStyle::Circle && s.MarkerSize() == 7;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto chart = MakeFourCurveChart();
        TChartEditForm form(*chart);
        form.show();
        // Series(2) is red, dotted, visible and titled "Dead+Leaf+Stem", so no case's check holds
        // for it unless the change reached it too.
        ASSERT_TRUE(form.SeriesPage().SelectSeries(chart->Series(1)));
        c.Change(form.SeriesPage());
        EXPECT_TRUE(c.Landed(chart->Series(1)));
        EXPECT_FALSE(c.Landed(chart->Series(2)));
        chart->replot();
    }
}

TEST(SeriesPage, HidingASeriesTakesItOutOfTheLegend) {
    auto chart = MakeFourCurveChart();
    TChartEditForm form(*chart);
    form.SeriesPage().SelectSeries(chart->Series(2));
    form.SeriesPage().VisibleBox().setChecked(false);
    // Hiding one of the four leaves three legend entries, and showing it again restores four.
    EXPECT_EQ(chart->legend->itemCount(), 3);
    form.SeriesPage().VisibleBox().setChecked(true);
    EXPECT_EQ(chart->legend->itemCount(), 4);
}

TEST(SeriesPage, AMarkerKeepsItsShapeWhenTheColourChanges) {
    TChart chart;
    chart.TopAxis().SetVisible(true);
    // The top axis is made visible before a series is put on it.
    TPointSeries& points = chart.AddPointSeries(chart.TopAxis(), chart.LeftAxis());
    points.SetSeriesColor(Qt::blue);
    TChartEditForm form(chart);
    TSeriesPage& page = form.SeriesPage();
    EXPECT_EQ(page.MarkerStyleBox().currentText(), QStringLiteral("Square"));
    EXPECT_EQ(page.MarkerSizeBox().value(), points.MarkerSize());
    // A point series has no line, so its width control is disabled.
    EXPECT_FALSE(page.LineWidthBox().isEnabled());

    page.MarkerStyleBox().setCurrentIndex(ComboIndex(page.MarkerStyleBox(), "Diamond"));
    page.MarkerSizeBox().setValue(12);
    page.ColorButton().Pick(Qt::darkGreen);
    EXPECT_EQ(points.MarkerStyle(), TChartSeries::TMarkerStyle::Diamond);
    EXPECT_EQ(points.MarkerSize(), 12);
    // The new colour reaches the marker's brush, while the Diamond shape checked above stays.
    EXPECT_EQ(points.Graph().scatterStyle().brush().color(), QColor(Qt::darkGreen));
}

TEST(SeriesPage, DeleteFreesTheSeriesAndTheChartTellsItsOwner) {
    auto chart = MakeSampleChart();
    QPointer<TChartSeries> series1 = &chart->Series(0);
    TChartEditForm form(*chart);
    TSeriesPage& page = form.SeriesPage();
    // The first signal argument is the deleted series' name.
    QSignalSpy deleted(chart.get(), &TChart::SeriesDeleted);

    QTest::mouseClick(&page.DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toString(), QStringLiteral("Series1"));
    // A null QPointer proves the series object was destroyed, not just detached.
    EXPECT_TRUE(series1.isNull());
    EXPECT_EQ(chart->SeriesCount(), 0);
    EXPECT_EQ(page.SeriesList().count(), 0);
    EXPECT_EQ(page.SelectedSeries(), nullptr);
    EXPECT_FALSE(page.DeleteButton().isEnabled());
    // A second press finds nothing to delete.
    page.DeleteSelected();
    EXPECT_EQ(deleted.count(), 1);

    // The chart keeps working, and the owner can bring the series back with its style.
    chart->replot();
    // The sample helper adds a line with the same style again: red and width 2.
    TLineSeries& again = test::AddSampleLine(*chart);
    again.AddXY(1, 100);
    again.AddXY(2, 200);
    chart->replot();
    EXPECT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(again.SeriesColor(), QColor(Qt::red));
    EXPECT_EQ(again.LineWidth(), 2);
}

TEST(SeriesPage, AfterADeleteTheNextSeriesIsSelectedAndTheOthersStay) {
    auto chart = MakeFourCurveChart();
    TChartEditForm form(*chart);
    TSeriesPage& page = form.SeriesPage();
    ASSERT_TRUE(page.SelectSeries(chart->Series(1)));
    page.DeleteSelected();
    ASSERT_EQ(chart->SeriesCount(), 3);
    EXPECT_EQ(page.SeriesList().count(), 3);
    // Deleting "Dead+Leaf" moves "Dead+Leaf+Stem" from index 2 to index 1, and that index stays
    // selected.
    EXPECT_EQ(page.SelectedSeries(), &chart->Series(1));
    EXPECT_EQ(page.SelectedSeries()->Title(), QStringLiteral("Dead+Leaf+Stem"));
    EXPECT_EQ(page.TitleEdit().text(), QStringLiteral("Dead+Leaf+Stem"));
    EXPECT_EQ(chart->legend->itemCount(), 3);

    // The last one deleted selects the one before it.
    ASSERT_TRUE(page.SelectSeries(chart->Series(2)));
    page.DeleteSelected();
    EXPECT_EQ(page.SelectedSeries(), &chart->Series(1));
}

TEST(SeriesPage, ADeleteFromOutsideLeavesNoStaleEntry) {
    auto chart = MakeFourCurveChart();
    TChartEditForm form(*chart);
    TSeriesPage& page = form.SeriesPage();
    // The delete goes through the chart, not the page. Picking a colour afterwards must reach the
    // new first series rather than a freed one.
    chart->DeleteSeries(chart->Series(0));
    EXPECT_EQ(page.SeriesList().count(), 3);
    EXPECT_EQ(page.SelectedSeries(), &chart->Series(0));
    page.ColorButton().Pick(Qt::green);
    EXPECT_EQ(chart->Series(0).SeriesColor(), QColor(Qt::green));
}

} // namespace
} // namespace svo
