/*
 * Checks the crop fraction details view, built from a log read through LoadedText. Fill turns each
 * data row into four running sums (Dead, Dead+Leaf, Dead+Leaf+Stem and Total) on Series1 to
 * Series4. It sets the left axis from zero to a rounded top above the largest total and copies the
 * bottom axis from the log's time axis fields. ShowCropFractionView shows the form through the
 * shared DetailsForm pointer, which is null again once the form closes, and closing empties every
 * series. Ys and Xs read a series back point by point for comparison.
 */
#include "views/Details.h"
#include "LoadedText.h"
#include "platform/chart/Chart.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Button.h"
#include "reader/NiceAxisRange.h"
#include "reader/TimeAxis.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace svo {
namespace {

using test::Line;
using test::LoadedText;

// Both factors are 1.0, so forms keep the sizes of their 1024 by 768 layout, as the sizing test
// checks.
const TScaleFactors Screen1024{1.0L, 1.0L};

// Builds three rows in March 2001, the middle one at hour 12. The four dry matter columns take one
// unit and the four nitrogen columns another, so a test can see which unit reaches the axis title.
std::string FractionsFile(std::string_view dryMatterUnit, std::string_view nitrogenUnit) {
    const std::string w(dryMatterUnit);
    const std::string n(nitrogenUnit);
    return "Crop fractions\r\n-----\r\n" +
           Line({"year", "month", "mday", "hour", "WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf",
                 "NStem", "NSOrg"}) +
           Line({"-", "-", "-", "-", w, w, w, w, n, n, n, n}) +
           Line({"2001", "3", "1", "0", "10", "20", "30", "40", "1", "2", "3", "4"}) +
           Line({"2001", "3", "11", "12", "100", "500", "1000", "3115", "5", "10", "20", "12"}) +
           Line({"2001", "3", "21", "0", "50", "60", "70", "80", "0.5", "0.25", "0.125", "1"});
}

// A small daily log of the four dry matter fractions in kg, under the names given, with the rows given.
std::string SmallCropFile(const std::string& rows, const std::array<std::string_view, 4>& names = {
                                                       "WDead", "WLeaf", "WStem", "WSOrg"}) {
    return "Crop\r\n-----\r\n" + Line({"year", "month", "mday", names[0], names[1], names[2], names[3]}) +
           Line({"-", "-", "-", "kg", "kg", "kg", "kg"}) + rows;
}

// Copies the y values in point order; a series with no points gives an empty vector.
std::vector<double> Ys(const TChartSeries& series) {
    std::vector<double> ys;
    for (int i = 0; i < series.Count(); ++i) {
        ys.push_back(series.YValue(i));
    }
    return ys;
}

std::vector<double> Xs(const TChartSeries& series) {
    std::vector<double> xs;
    for (int i = 0; i < series.Count(); ++i) {
        xs.push_back(series.XValue(i));
    }
    return xs;
}

// The expected curves are running sums across each row. The second row's dry matter 100, 500, 1000
// and 3115 gives 100, 600, 1600 and 4715, and 4715 rounds up to a value axis of 0 to 5000 in steps
// of 500. The nitrogen total 47 likewise gives 0 to 50 in steps of 5.
TEST(DetailsView, FillsBothVariantsWithCumulativeCurvesAndAxes) {
    // What each variant draws from FractionsFile, whatever its units.
    struct Curves {
        const char* Caption;
        const char* ChartTitle;
        std::vector<double> Dead, DeadLeaf, DeadLeafStem, Total;
        AxisRange ValueAxis;
    };
    const Curves dryMatter{"Dry Matter of crop fractions in file: /data/crop.Vlf",
                           "DM of crop fractions",
                           {10, 100, 50},
                           {30, 600, 110},
                           {60, 1600, 180},
                           {100, 4715, 260},
                           {0, 5000, 500}};
    const Curves nitrogen{"Nitrogen content of crop fractions in file: /data/crop.Vlf",
                          "N content of crop fractions",
                          {1, 5, 0.5},
                          {3, 15, 0.75},
                          {6, 35, 0.875},
                          {10, 47, 1.875},
                          {0, 50, 5}};
    struct Case {
        const char* Name;
        TCropFractionKind Kind;
        const char* DryMatterUnit;
        const char* NitrogenUnit;
        const Curves& Expected;
        const char* ValueTitle;
    };
    // The unit text "none", in exactly that letter case, means no unit and leaves the axis title
    // empty, while "None" is shown as written. The unit of the other kind always differs from the
    // expected title, so a title taken from the wrong columns would fail.
    const Case cases[] = {
        {"dry matter, unit kept", TCropFractionKind::DryMatter, "kg/ha", "none", dryMatter, "kg/ha"},
        {"nitrogen, unit none shows no unit", TCropFractionKind::Nitrogen, "kg/ha", "none", nitrogen, ""},
        {"nitrogen, unit None is a unit", TCropFractionKind::Nitrogen, "kg/ha", "None", nitrogen, "None"},
        {"dry matter, unit none", TCropFractionKind::DryMatter, "none", "g", dryMatter, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case loads a fresh file and builds a fresh form, so nothing carries over between
        // cases.
        LoadedText file(FractionsFile(c.DryMatterUnit, c.NitrogenUnit));
        TDetailsForm form(Screen1024);
        form.Fill(c.Kind, {file.Log, Screen1024, QStringLiteral("/data/crop.Vlf")});

        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(c.Expected.Caption));
        EXPECT_EQ(form.Chart1->Title().Text(), QStringList{QString::fromLatin1(c.Expected.ChartTitle)});
        EXPECT_EQ(Ys(*form.Series1), c.Expected.Dead);
        EXPECT_EQ(Ys(*form.Series2), c.Expected.DeadLeaf);
        EXPECT_EQ(Ys(*form.Series3), c.Expected.DeadLeafStem);
        EXPECT_EQ(Ys(*form.Series4), c.Expected.Total);
        // All four curves share each row's date as x, and the middle row's x includes its hour.
        const std::vector<double> days{DayCoordinate(1, 0), DayCoordinate(11, 12), DayCoordinate(21, 0)};
        for (TLineSeries* series :
             {form.Series1.data(), form.Series2.data(), form.Series3.data(), form.Series4.data()}) {
            EXPECT_EQ(Xs(*series), days);
        }

        const TChartAxis& left = form.Chart1->LeftAxis();
        EXPECT_EQ(left.Minimum(), c.Expected.ValueAxis.Minimum);
        EXPECT_EQ(left.Maximum(), c.Expected.ValueAxis.Maximum);
        EXPECT_EQ(left.Increment(), c.Expected.ValueAxis.Increment);
        EXPECT_EQ(left.TitleCaption(), QString::fromLatin1(c.ValueTitle));
        const TChartAxis& bottom = form.Chart1->BottomAxis();
        // The bottom axis takes the range the loader chose for the log, not one worked out by the
        // view.
        EXPECT_EQ(bottom.Minimum(), file.Log.TimeAxisMin);
        EXPECT_EQ(bottom.Maximum(), file.Log.TimeAxisMax);
        EXPECT_EQ(bottom.Increment(), file.Log.TimeAxisIncrement);
        // All rows lie in March 2001, so the title names that year and month.
        EXPECT_EQ(bottom.TitleCaption(), QStringLiteral("Day ( 2001 , 3 )"));
    }
}

// The log's time axis fields are overwritten after loading, which shows that Fill uses them as
// they stand. TimeScale 1 gives "Year", 2 to 4 append the log's month, day or hour suffix, and 0
// keeps the layout's "Date".
TEST(DetailsView, TimeAxisFollowsTheMainWindowsFields) {
    struct Case {
        const char* Name;
        int TimeScale;
        const char* Title;
        double Minimum, Maximum, Increment;
    };
    // Negative years put the whole range below 0; the bottom axis takes it without an axis error.
    const Case cases[] = {
        {"years below zero", 1, "Year", -30, -10, 5},
        {"months", 2, "Month ( m )", 1, 13, 1},
        {"days", 3, "Day ( d )", 0, 31, 5},
        {"hours", 4, "Hour ( h )", 0, 1, 1},
        {"no scale keeps the layout's title", 0, "Date", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedText file(FractionsFile("kg", "kg"));
        file.Log.TimeScale = c.TimeScale;
        file.Log.TimeAxisMin = c.Minimum;
        file.Log.TimeAxisMax = c.Maximum;
        file.Log.TimeAxisIncrement = c.Increment;
        file.Log.MonthSuffix = " ( m )";
        file.Log.DaySuffix = " ( d )";
        file.Log.HourSuffix = " ( h )";
        TDetailsForm form(Screen1024);
        form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
        const TChartAxis& bottom = form.Chart1->BottomAxis();
        EXPECT_EQ(bottom.TitleCaption(), QString::fromLatin1(c.Title));
        EXPECT_EQ(bottom.Minimum(), c.Minimum);
        EXPECT_EQ(bottom.Maximum(), c.Maximum);
        EXPECT_EQ(bottom.Increment(), c.Increment);
        // With no time scale every point sits at x 0 instead of at its date.
        if (c.TimeScale == 0) {
            EXPECT_EQ(Xs(*form.Series4), (std::vector<double>{0, 0, 0}));
        }
    }
}

// Rows in years -20 and -12 make the loader choose the year scale, as the assertion checks before
// anything else relies on it.
TEST(DetailsView, NegativeYearsArePlacedAtTheirOwnYears) {
    // Years held as unsigned 16-bit parts would land near 65535, far off the axis.
    LoadedText file(SmallCropFile(Line({"-20", "1", "1", "1", "1", "1", "1"}) +
                                  Line({"-12", "7", "1", "2", "2", "2", "2"})));
    TDetailsForm form(Screen1024);
    form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
    ASSERT_EQ(file.Log.TimeScale, 1);
    // On the year scale x is the year plus the elapsed part of it. So 1 July of -12 lies half a
    // year in, at -11.5, and 1 January of -20 stays at -20.
    EXPECT_EQ(Xs(*form.Series4), (std::vector<double>{-20, -12 + 0.5}));
    const TChartAxis& bottom = form.Chart1->BottomAxis();
    // The axis must cover both points and still lie entirely below zero.
    EXPECT_LE(bottom.Minimum(), -20);
    EXPECT_GE(bottom.Maximum(), -11.5);
    EXPECT_LT(bottom.Maximum(), 0);
}

// The running sums 1, 3, 7 and 15 can only come out if each lowercase name read its own column.
// The loader still computes the total, as HasTotalDM shows.
TEST(DetailsView, FractionNamesInAnotherLetterCaseReadTheirOwnColumns) {
    LoadedText file(SmallCropFile(Line({"2001", "1", "1", "1", "2", "4", "8"}) +
                                      Line({"2001", "1", "2", "10", "20", "40", "80"}),
                                  {"wdead", "wleaf", "wstem", "wsorg"}));
    ASSERT_TRUE(file.Log.HasTotalDM);
    TDetailsForm form(Screen1024);
    form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
    EXPECT_EQ(Ys(*form.Series1), (std::vector<double>{1, 10}));
    EXPECT_EQ(Ys(*form.Series2), (std::vector<double>{3, 30}));
    EXPECT_EQ(Ys(*form.Series3), (std::vector<double>{7, 70}));
    EXPECT_EQ(Ys(*form.Series4), (std::vector<double>{15, 150}));
}

// Only the last fraction varies, with the others zero, so each total equals that cell. With every
// total zero the axis still spans 0 to 1 in steps of 1. With 47 and -3 the negative total does not
// pull the minimum below zero.
TEST(DetailsView, ValueAxisFromZeroToTheLargestTotal) {
    struct Case {
        const char* Name;
        const char* Totals[2];
        AxisRange Expected;
    };
    const Case cases[] = {
        {"every total zero", {"0", "0"}, {0, 1, 1}},
        {"largest 47", {"47", "-3"}, {0, 50, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedText file(SmallCropFile(Line({"2001", "1", "1", "0", "0", "0", c.Totals[0]}) +
                                      Line({"2001", "1", "2", "0", "0", "0", c.Totals[1]})));
        TDetailsForm form(Screen1024);
        form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
        EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), c.Expected.Minimum);
        EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), c.Expected.Maximum);
        EXPECT_EQ(form.Chart1->LeftAxis().Increment(), c.Expected.Increment);
    }
}

// A single row of -1 fractions makes every total negative, and ShowCropFractionView throws. The
// timer is queued first so that it would record a visible form if a modal loop ran, and
// processEvents runs it in any case. Afterwards DetailsForm is null and no top-level window is
// visible.
TEST(DetailsView, EveryTotalNegativeReportsTheErrorAndShowsNoWindow) {
    LoadedText file(SmallCropFile(Line({"2001", "1", "1", "-1", "-1", "-1", "-1"})));
    bool shown = false;
    QTimer::singleShot(0, [&] { shown = DetailsForm != nullptr && DetailsForm->isVisible(); });
    TForm opener;
    try {
        ShowCropFractionView(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()}, opener);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(DetailsForm, nullptr);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->isVisible(); }));
}

// Bad text is written into the loaded grid after reading, and the test checks which cell the error
// names; rows 2 to 4 are the three data rows. Dates and the computed totals are checked first over
// all rows, so a bad total in row 4 or a bad date in row 3 wins over a bad fraction in row 2.
// Fractions are then read row by row, so row 2's stem comes before row 3's dead value.
TEST(DetailsView, ABadCellIsReportedAsTheTotalsAndThenTheFractionsAreRead) {
    struct Case {
        const char* Name;
        std::vector<std::tuple<int, int, const char*>> Cells; // column, row, text
        const char* Message;
    };
    // Columns: 0 to 3 the date, 4 WDead, 5 WLeaf, 6 WStem, 12 the computed "Total DM".
    const Case cases[] = {
        {"a total after a dead value",
         {{4, 2, "d"}, {12, 4, "t"}},
         "'t' is not a valid floating point value"},
        {"a date after a dead value", {{5, 2, "l"}, {2, 3, "x"}}, "'x' is not a valid integer value"},
        {"stem before a later dead value",
         {{6, 2, "s"}, {4, 3, "d"}},
         "'s' is not a valid floating point value"},
        {"the leaf of the last row", {{5, 4, ""}}, "'' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedText file(FractionsFile("kg", "kg"));
        // The cases address cells by number, so the test stops here if the computed total is not
        // at column 12.
        ASSERT_EQ(file.Log.ColumnOf("Total DM"), 12);
        for (const auto& [column, row, text] : c.Cells) {
            file.Log.StringGrid1.SetCell(column, row, text);
        }
        TDetailsForm form(Screen1024);
        try {
            form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

// Only the constructor runs, and the legend already lists the curves in reverse of Series1 to
// Series4, largest sum first.
TEST(DetailsView, LegendListsTheTotalFirst) {
    LoadedText file(FractionsFile("kg", "kg"));
    TDetailsForm form(Screen1024);
    QCPLegend& legend = *form.Chart1->legend;
    QStringList names;
    for (int i = 0; i < legend.itemCount(); ++i) {
        names << static_cast<QCPPlottableLegendItem*>(legend.item(i))->plottable()->name();
    }
    EXPECT_EQ(names, (QStringList{"Total", "Dead+Leaf+Stem", "Dead+Leaf", "Dead"}));
}

// In the second case both factors are 1.125, so the 1012 by 726 frame grows to about 1138 by 817.
// The frame geometry, window frame included, is what gets measured, and the form stays at the
// screen's top-left corner.
TEST(DetailsView, SizedByTheScaleFactorsAtTheTopLeftCorner) {
    struct Case {
        const char* Name;
        TScaleFactors Scale;
        QSize Outer;
    };
    const Case cases[] = {
        {"1024 x 768", {1.0L, 1.0L}, {1012, 726}},
        {"1152 x 864", {864.0L / 768, 1152.0L / 1024}, {1138, 817}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDetailsForm form(c.Scale);
        EXPECT_EQ(form.frameGeometry().size(), c.Outer);
        EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
    }
}

// Opens the view and, once it is on the screen, runs act on it.
void OpenAndAct(const LoadedLog& log, const std::function<void(TDetailsForm&)>& act) {
    // The timer is queued before the modal show, so it fires inside the loop that
    // ShowCropFractionView runs, once DetailsForm is set. The ASSERT only leaves the lambda. The
    // call at the end returns after act closes the form, which every caller does.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(DetailsForm, nullptr);
        act(*DetailsForm);
    });
    TForm opener;
    ShowCropFractionView(TCropFractionKind::DryMatter, {log, Screen1024, QStringLiteral("f.Vlf")}, opener);
}

// Each case zooms, recolours Total and wraps OnCloseQuery to count the points left after the
// form's own handler ran, then closes by Cancel or by a close request. Either way no points and no
// DetailsForm may remain. The second opening must show the fresh 0 to 5000 axis, no zoom, black
// Total and three points again.
TEST(DetailsView, EveryOpeningShowsTheLayoutAgain) {
    LoadedText file(FractionsFile("kg", "kg"));
    struct Case {
        const char* Name;
        std::function<void(TDetailsForm&)> Close;
    };
    const Case cases[] = {
        {"Cancel", [](TDetailsForm& form) { form.BackButton->click(); }},
        {"close request", [](TDetailsForm& form) { form.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int pointsLeft = -1;
        OpenAndAct(file.Log, [&](TDetailsForm& form) {
            form.Chart1->ZoomRect(QRect(200, 150, 200, 150));
            form.Series4->SetSeriesColor(Qt::green);
            // The form's handler is copied first, and the wrapper calls it, so the form's own
            // closing work still runs before the count.
            const auto closeQuery = form.OnCloseQuery;
            form.OnCloseQuery = [&form, &pointsLeft, closeQuery](bool& canClose) {
                closeQuery(canClose);
                pointsLeft = form.Series1->Count() + form.Series2->Count() + form.Series3->Count() +
                             form.Series4->Count();
            };
            c.Close(form);
        });
        EXPECT_EQ(pointsLeft, 0);
        EXPECT_EQ(DetailsForm, nullptr);

        OpenAndAct(file.Log, [&](TDetailsForm& form) {
            EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), 0);
            EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 5000);
            EXPECT_FALSE(form.Chart1->Zoomed());
            EXPECT_EQ(form.Series4->SeriesColor(), QColor(Qt::black));
            EXPECT_EQ(form.Series4->Count(), 3);
            form.BackButton->click();
        });
    }
}

// Series deleted from the chart before Fill are skipped without error. The axis still reaches 5000
// although the Total curve is gone, so its top comes from the totals themselves. Cancel empties
// the remaining curves and sets mrCancel.
TEST(DetailsView, CurvesDeletedInTheChartEditorAreLeftOut) {
    LoadedText file(FractionsFile("kg", "kg"));
    TDetailsForm form(Screen1024);
    form.Chart1->DeleteSeries(*form.Series2);
    form.Chart1->DeleteSeries(*form.Series4);
    form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
    EXPECT_EQ(Ys(*form.Series3), (std::vector<double>{60, 1600, 180}));
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 5000);
    form.BackButton->click();
    EXPECT_EQ(form.Series1->Count(), 0);
    EXPECT_EQ(form.Series3->Count(), 0);
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST(DetailsView, ZoomOutUndoesTheMouseZoom) {
    LoadedText file(FractionsFile("kg", "kg"));
    TDetailsForm form(Screen1024);
    form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
    // The form is shown and replotted first so the pixel rectangle maps onto real axis values.
    form.show();
    form.Chart1->replot();
    form.Chart1->ZoomRect(QRect(200, 150, 200, 150));
    ASSERT_NE(form.Chart1->LeftAxis().Maximum(), 5000);
    // Zoom out restores 0 to 5000 and, unlike Cancel, leaves the form open with mrNone.
    form.ZoomOutButton->click();
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 5000);
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), 0);
    EXPECT_EQ(form.ModalResult(), mrNone);
}

TEST(DetailsView, DoubleClickOpensTheChartEditorOnTheChart) {
    LoadedText file(FractionsFile("kg", "kg"));
    TDetailsForm form(Screen1024);
    form.Fill(TCropFractionKind::DryMatter, {file.Log, Screen1024, QString()});
    form.show();
    QWidget* editor = nullptr;
    // The double click opens the editor modally and blocks. The queued timer finds the editor as
    // the active modal widget and closes it so that mouseDClick returns.
    QTimer::singleShot(0, [&] {
        editor = QApplication::activeModalWidget();
        if (editor != nullptr) {
            editor->close();
        }
    });
    QTest::mouseDClick(form.Chart1, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(form.ChartEditor1->Chart(), form.Chart1);
}

} // namespace
} // namespace svo
