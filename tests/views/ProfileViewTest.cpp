/*
 * Tests how the profile view is prepared from a loaded log and how it opens and closes: the date
 * labels and edits, the axis ranges, the chart title, the first drawn profile, the idle control
 * state, the wait window around ShowProfileView, and Cancel. PreparedProfile builds the form from
 * text made by ProfileFile, and the tests read the widgets and chart axes back. Tests that go
 * through ShowProfileView act from zero-interval timers, because the call does not return while
 * the view is shown modally.
 */
#include "ProfileFixture.h"
#include "platform/chart/Chart.h"
#include "platform/chart/Series.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShowAndPaint.h"
#include "platform/ui/SpinEdit.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace svo {
namespace {

using test::PreparedProfile;
using test::ProfileFile;
using test::ProfileRow;
using test::Screen1024;

// Copies the series' points in index order, so a whole profile can be compared at once.
std::vector<std::pair<double, double>> Points(const TChartSeries& series) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < series.Count(); ++i) {
        points.emplace_back(series.XValue(i), series.YValue(i));
    }
    return points;
}

// Checks every top-level widget, so a window left behind by a failed open is caught whatever its
// parent.
bool AnyWindowVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget* window) { return window->isVisible(); });
}

TEST(ProfileView, DateLabelsAndFieldsWithAndWithoutAnHourColumn) {
    struct Case {
        const char* Name;
        bool WithHour;
        std::vector<std::string> First;
        std::vector<std::string> Last;
        const char* From;
        const char* To;
        // The year, month, day and hour edits. The hour is left empty and unchecked for files
        // without an hour column.
        const char* Edits[4];
    };
    // The labels pad month, day and hour to two digits but keep the year as written (95 stays 95,
    // 3 becomes 03). The edits show the first row's text unchanged. With one data row, From and To
    // are equal.
    const Case cases[] = {
        {"hour column",
         true,
         {"2001", "3", "17", "5"},
         {"2001", "12", "1", "23"},
         "2001-03-17-05",
         "2001-12-01-23",
         {"2001", "3", "17", "5"}},
        {"no hour column",
         false,
         {"2001", "3", "17"},
         {"2002", "03", "1"},
         "2001-03-17",
         "2002-03-01",
         {"2001", "3", "17", ""}},
        {"two-digit year",
         false,
         {"95", "12", "1"},
         {"96", "1", "10"},
         "95-12-01",
         "96-01-10",
         {"95", "12", "1", ""}},
        {"one data row",
         true,
         {"2001", "3", "17", "5"},
         {},
         "2001-03-17-05",
         "2001-03-17-05",
         {"2001", "3", "17", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has one or two data rows, each with two values for depths 10 and 20.
        std::vector<ProfileRow> rows{{c.First, {"1", "2"}}};
        if (!c.Last.empty()) {
            rows.push_back({c.Last, {"3", "4"}});
        }
        PreparedProfile view(ProfileFile(c.WithHour, {"10", "20"}, "m3/m3", rows));
        TProfileForm& form = view.Form();
        EXPECT_EQ(form.Label4->text(), QString::fromLatin1(c.From));
        EXPECT_EQ(form.Label5->text(), QString::fromLatin1(c.To));
        // The format label includes the hour field even when the file has none.
        EXPECT_EQ(form.Label6->text(), QStringLiteral("yyyy-mm-dd-hh"));
        EXPECT_EQ(form.YearEdit->text(), QString::fromLatin1(c.Edits[0]));
        EXPECT_EQ(form.MonthEdit->text(), QString::fromLatin1(c.Edits[1]));
        EXPECT_EQ(form.DayEdit->text(), QString::fromLatin1(c.Edits[2]));
        EXPECT_EQ(form.HourLabel->isVisibleTo(&form), c.WithHour);
        EXPECT_EQ(form.HourEdit->isVisibleTo(&form), c.WithHour);
        if (c.WithHour) {
            EXPECT_EQ(form.HourEdit->text(), QString::fromLatin1(c.Edits[3]));
        }
        // Data start at grid row 2. LastRow is 3 with two data rows and 2 with one.
        EXPECT_EQ(form.FirstRow, 2);
        EXPECT_EQ(form.CurrentRow, 2);
        EXPECT_EQ(form.LastRow, c.Last.empty() ? 2 : 3);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Profile data in file: /data/profile.Vlf"));
    }
}

TEST(ProfileView, AxesFromTheValuesOfEveryRowAndTheLastDepth) {
    struct Case {
        const char* Name;
        std::vector<std::string> Depths;
        std::vector<std::vector<std::string>> Values; // per row
        AxisRange ValueAxis;
        AxisRange DepthAxis;
    };
    // The depth axis ends at the last depth, not the largest: 10, 30, 20 gives 0 to 20 with step
    // 2. The value axis spans every row's values, e.g. 0.1 to 0.6 with step 0.05. Equal values of
    // 5 get 5 to 6. The start of 1500000 is taken down to 1000000. A last depth of 0 gives 0 to 1.
    const Case cases[] = {
        {"depth axis from the last depth, not the largest",
         {"10", "30", "20"},
         {{"0.1", "0.2", "0.3"}, {"0.2", "0.5", "0.6"}},
         {0.1, 0.6, 0.05},
         {0, 20, 2}},
        {"values between -40 and -10",
         {"10", "50"},
         {{"-40", "-20"}, {"-15", "-10"}},
         {-40, -10, 5},
         {0, 50, 5}},
        {"equal values get a range they show on",
         {"10", "20"},
         {{"5", "5"}, {"5", "5"}},
         {5, 6, 1},
         {0, 20, 2}},
        {"large values keep the start of the smallest",
         {"10", "20"},
         {{"1500000", "2000000"}, {"2500000", "3000000"}},
         {1000000, 3000000, 200000},
         {0, 20, 2}},
        {"last depth 0", {"10", "0"}, {{"1", "2"}, {"3", "4"}}, {1, 4, 0.5}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<ProfileRow> rows;
        for (std::size_t r = 0; r < c.Values.size(); ++r) {
            rows.push_back({{"2001", "3", std::to_string(r + 1)}, c.Values[r]});
        }
        PreparedProfile view(ProfileFile(false, c.Depths, "m3/m3", rows));
        const TChart& chart = *view.Form().Chart1;
        // The axis getters are called through a non-const chart.
        const TChartAxis& top = const_cast<TChart&>(chart).TopAxis();
        const TChartAxis& left = const_cast<TChart&>(chart).LeftAxis();
        EXPECT_EQ(top.Minimum(), c.ValueAxis.Minimum);
        EXPECT_EQ(top.Maximum(), c.ValueAxis.Maximum);
        EXPECT_EQ(top.Increment(), c.ValueAxis.Increment);
        EXPECT_EQ(left.Minimum(), c.DepthAxis.Minimum);
        EXPECT_EQ(left.Maximum(), c.DepthAxis.Maximum);
        EXPECT_EQ(left.Increment(), c.DepthAxis.Increment);
        // Depth grows downward and is titled in centimetres.
        EXPECT_TRUE(left.Inverted());
        EXPECT_EQ(left.TitleCaption(), QStringLiteral("Depth cm"));
    }
}

TEST(ProfileView, AColumnWithoutADepthStillWidensTheValueAxis) {
    std::string text = ProfileFile(false, {"10", "20"}, "m3/m3", {{{"2001", "3", "1"}, {"1", "2"}}});
    // A last column that the names line shows but that has no depth of its own.
    PreparedProfile probe(text);
    // Adds one grid column past the last depth, puts 90 in data row 2, and prepares the same form
    // again on the changed grid.
    const int columns = probe.File.Log.StringGrid1.ColCount();
    probe.File.Log.StringGrid1.SetColCount(columns + 1);
    probe.File.Log.StringGrid1.SetCell(columns, 2, "90");
    probe.Form().Prepare({probe.File.Log, Screen1024, QString()});
    // The extra value widens the value axis to 90, yet the series keeps only two points, one for
    // each depth.
    EXPECT_EQ(probe.Form().Chart1->TopAxis().Maximum(), 90);
    EXPECT_EQ(probe.Form().Series1->Count(), 2);
}

TEST(ProfileView, TitleIsTheVariableAndTheUnitAsWritten) {
    // The unit is copied as written, so none and None stay different. The title's second line is
    // empty.
    for (const char* unit : {"none", "None", "m3/m3"}) {
        SCOPED_TRACE(unit);
        PreparedProfile view(ProfileFile(false, {"10"}, unit, {{{"2001", "3", "1"}, {"1"}}}));
        EXPECT_EQ(view.Form().Chart1->Title().Text(),
                  (QStringList{QStringLiteral("Theta ") + QString::fromLatin1(unit), QString()}));
    }
}

TEST(ProfileView, FirstProfileIsDrawnDepthAgainstValue) {
    PreparedProfile view(
        ProfileFile(false, {"10", "30", "20"}, "m3/m3",
                    {{{"2001", "3", "1"}, {"0.3", "0.1", "0.2"}}, {{"2001", "3", "2"}, {"1", "1", "1"}}}));
    // Each point is x = value and y = depth, taken from the first data row only and listed with
    // the smallest value first: depth 30 holds 0.1.
    EXPECT_EQ(Points(*view.Form().Series1),
              (std::vector<std::pair<double, double>>{{0.1, 30}, {0.2, 20}, {0.3, 10}}));
}

TEST(ProfileView, OpensIdleWithEveryButtonButStop) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    EXPECT_FALSE(form.StopButton->isEnabled());
    // Every control except Stop starts enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.RunButton, form.BackButton, form.NextButton, form.ToStartButton, form.EditChartButton,
             form.ZoomOutButton, form.ReturnButton, form.EditButton, form.SpinEdit1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->isEnabled());
    }
    EXPECT_FALSE(form.Running);
    EXPECT_EQ(form.DelayMs, 0);
    EXPECT_FALSE(form.DelayOn);
    EXPECT_EQ(form.SpinEdit1->Value(), 0);
    EXPECT_EQ(form.frameGeometry().size(), QSize(901, 730));
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
}

// What the main window's profile button does around the view, with a stand-in wait window.
void OpenUnderWaitWindow(const LoadedLog& log, QPointer<QWidget>& waitWindow) {
    // waitWindow is a QPointer, so it turns null once the wait window is deleted; the tests check
    // that.
    TScopedWindow<QWidget> wait(std::make_unique<QWidget>());
    waitWindow = wait.Get();
    ShowAndPaint(*wait);
    ProcessMessages();
    TForm opener;
    // The callback frees the wait window. WaitWindowGoesBeforeTheViewIsShown expects this to
    // happen before the view shows.
    ShowProfileView({log, Screen1024, QStringLiteral("p.Vlf")}, opener, [&] { wait.Free(); });
}

TEST(ProfileView, FailedPreparationLeavesNoWindow) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Error;
    };
    // The failing cells are the last cell of the last row, a depth, and an empty cell in the first
    // row, so preparation has to read every value and every depth.
    const Case cases[] = {
        {"bad value in the last row of the last column",
         ProfileFile(false, {"10", "20"}, "m3/m3",
                     {{{"2001", "3", "1"}, {"1", "2"}}, {{"2001", "3", "2"}, {"1", "x"}}}),
         "'x' is not a valid floating point value"},
        {"depth that is not a number",
         ProfileFile(false, {"10", "2o"}, "m3/m3", {{{"2001", "3", "1"}, {"1", "2"}}}),
         "'2o' is not a valid floating point value"},
        {"empty value in the first row",
         ProfileFile(false, {"10", "20"}, "m3/m3", {{{"2001", "3", "1"}, {"1", ""}}}),
         "'' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::LoadedText file(c.Text);
        QPointer<QWidget> waitWindow;
        try {
            OpenUnderWaitWindow(file.Log, waitWindow);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            // The message is the exception text, without a final full stop.
            EXPECT_EQ(error.Message(), c.Error);
        }
        // After a failure the wait window, the form pointer and every visible window must all be
        // gone.
        EXPECT_TRUE(waitWindow.isNull());
        EXPECT_EQ(ProfileForm, nullptr);
        EXPECT_FALSE(AnyWindowVisible());
    }
}

TEST(ProfileView, WaitWindowGoesBeforeTheViewIsShownAndCancelClosesIt) {
    test::LoadedText file(test::FiveHourRows());
    QPointer<QWidget> waitWindow;
    bool waitGoneWhenShown = false;
    bool viewShown = false;
    // The wait window processes pending messages once before the view exists.
    QTimer whenShown;
    whenShown.setInterval(0);
    QObject::connect(&whenShown, &QTimer::timeout, [&] {
        // Waits until the view exists and is showing modally; earlier ticks do nothing.
        if (ProfileForm == nullptr || !ProfileForm->ShowingModal()) {
            return;
        }
        whenShown.stop();
        waitGoneWhenShown = waitWindow.isNull();
        viewShown = ProfileForm->isVisible();
        // Zooms before Return so that closing has a zoom to undo.
        ProfileForm->Chart1->ZoomRect(QRect(200, 200, 100, 100));
        ProfileForm->ReturnButton->click();
    });
    whenShown.start();
    OpenUnderWaitWindow(file.Log, waitWindow);
    EXPECT_TRUE(viewShown);
    EXPECT_TRUE(waitGoneWhenShown);
    EXPECT_EQ(ProfileForm, nullptr);
    EXPECT_FALSE(AnyWindowVisible());
}

TEST(ProfileView, CancelUndoesTheZoomAndEmptiesTheSeries) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    const double maximum = form.Chart1->TopAxis().Maximum();
    form.show();
    // Shown and replotted first, so the axes have a layout before ZoomRect.
    form.Chart1->replot();
    form.Chart1->ZoomRect(QRect(200, 200, 100, 100));
    ASSERT_NE(form.Chart1->TopAxis().Maximum(), maximum);
    form.ReturnButton->click();
    EXPECT_EQ(form.Chart1->TopAxis().Maximum(), maximum);
    EXPECT_EQ(form.Series1->Count(), 0);
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST(ProfileView, EditChartOpensTheChartEditorOnTheChart) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    form.show();
    QWidget* editor = nullptr;
    // The chart editor is modal, so the click does not return until it closes. The single shot
    // records the editor and closes it.
    QTimer::singleShot(0, [&] {
        editor = QApplication::activeModalWidget();
        if (editor != nullptr) {
            editor->close();
        }
    });
    form.EditChartButton->click();
    ASSERT_NE(editor, nullptr);
    // The editor is bound to the form's own chart.
    EXPECT_EQ(form.ChartEditor1->Chart(), form.Chart1);
    form.hide();
}

} // namespace
} // namespace svo
