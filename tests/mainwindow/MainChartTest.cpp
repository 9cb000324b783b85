#include "MainWindowFixture.h"
#include "WindowWatcher.h"
#include "mainwindow/Moment.h"
#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/ui/Button.h"
#include "reader/NiceAxisRange.h"
#include "reader/TimeAxis.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <array>

namespace svo {

// Beside the type, where the test's failure messages find it.
std::ostream& operator<<(std::ostream& out, const AxisRange& range) {
    return out << "[" << range.Minimum << ", " << range.Maximum << " by " << range.Increment << "]";
}

namespace test {
namespace {

AxisRange RangeOf(const TChartAxis& axis) {
    return {axis.Minimum(), axis.Maximum(), axis.Increment()};
}

AxisRange Nice(double low, double high) {
    return NiceAxisRange(10, low, high);
}

// Rain in mm, Temp without unit ("none"), Wind with the unit text "None", over three years.
std::string UnitsLog() {
    return "-\r\n" + Line({"year", "month", "mday", "Rain", "Temp", "Wind"}) +
           Line({"-", "-", "-", "mm", "none", "None"}) + Line({"2000", "1", "1", "0.5", "3", "7"}) +
           Line({"2001", "6", "1", "2", "18", "9"}) + Line({"2002", "12", "31", "1", "-2", "4"});
}

class MainChartTest : public MainWindowTest {
protected:
    TMainForm& Load(const std::string& content) {
        Create({Write("Log.Vlf", content)});
        EXPECT_TRUE(boxes.Boxes().empty());
        return *form;
    }
    // A change of the variable box as the user's typing makes it: the text set, then the edit
    // reported, which runs the change handler inside the guard.
    void Choose(const QString& text) {
        form->VariablesComboBox->SetText(text);
        emit form->VariablesComboBox->lineEdit()->textEdited(text);
    }
    TChart& Chart() { return *form->Chart1; }
};

TEST_F(MainChartTest, TitlesNameTheColumnAndItsUnit) {
    Load(UnitsLog());
    const struct {
        const char* Name;
        QString Title;
        QString AxisTitle;
    } cases[] = {
        {"Rain", "Rain", "Rain mm"},
        {"Temp", "Temp", "Temp "},
        {"Wind", "Wind", "Wind None"},
        // Date columns are no entries of the box, but typing their names plots them.
        {"year", "year", "year -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(QString::fromLatin1(c.Name));
        EXPECT_EQ(Chart().Title().Text(), QStringList{c.Title});
        EXPECT_EQ(Chart().LeftAxis().TitleCaption(), c.AxisTitle);
        EXPECT_EQ(form->MainSeries().Count(), 3);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The first plot's trackers start at 5,000,000 and a change's at 500,000, so the same column can get
// two value ranges.
TEST_F(MainChartTest, ValueAxisFollowsTheTrackersOfEachUse) {
    const struct {
        const char* Name;
        std::array<const char*, 3> Values;
        AxisRange FirstPlot;
        AxisRange Change;
    } cases[] = {
        {"600,000 to 900,000", {"600000", "900000", "750000"}, Nice(600000, 900000), Nice(500000, 900000)},
        {"-900,000 to -600,000",
         {"-900000", "-600000", "-750000"},
         Nice(-900000, -600000),
         Nice(-900000, -500000)},
        {"6,000,000 to 9,000,000",
         {"6000000", "9000000", "7000000"},
         Nice(5000000, 9000000),
         Nice(500000, 9000000)},
        {"small values", {"1", "3", "2"}, Nice(1, 3), Nice(1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        Load("-\r\n" + Line({"year", "month", "mday", "Big", "Other"}) + Line({"-", "-", "-", "t", "t"}) +
             Line({"2000", "1", "1", c.Values[0], "1"}) + Line({"2001", "1", "1", c.Values[1], "2"}) +
             Line({"2002", "1", "1", c.Values[2], "3"}));
        EXPECT_EQ(RangeOf(Chart().LeftAxis()), c.FirstPlot);
        Choose(QStringLiteral("Other"));
        EXPECT_EQ(RangeOf(Chart().LeftAxis()), Nice(1, 3));
        Choose(QStringLiteral("Big"));
        EXPECT_EQ(RangeOf(Chart().LeftAxis()), c.Change);
    }
}

TEST_F(MainChartTest, TheTimeAxisIsSetOncePerFile) {
    Load(UnitsLog());
    const AxisRange years = RangeOf(Chart().BottomAxis());
    EXPECT_EQ(Chart().BottomAxis().TitleCaption(), QStringLiteral("Year"));
    EXPECT_EQ(years, (AxisRange{2000, 2004, 1}));
    Choose(QStringLiteral("Temp"));
    EXPECT_EQ(RangeOf(Chart().BottomAxis()), years);

    OpenWithDialog(Write("Days.Vlf", "-\r\n" + Line({"year", "month", "mday", "Rain"}) +
                                         Line({"-", "-", "-", "mm"}) + Line({"2001", "3", "1", "1"}) +
                                         Line({"2001", "3", "31", "2"})));
    EXPECT_EQ(Chart().BottomAxis().TitleCaption(), QStringLiteral("Day ( 2001 , 3 )"));
    EXPECT_EQ(RangeOf(Chart().BottomAxis()), (AxisRange{0, 30, 5}));
    EXPECT_EQ(form->Log.TimeScale, 3);
}

// Every keystroke in the box is a change, with its own wait window and replot.
TEST_F(MainChartTest, EveryKeystrokeReplotsUnderTheWaitWindow) {
    Load(UnitsLog());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QLineEdit* edit = form->VariablesComboBox->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    WindowWatcher<TMomentForm> waits(&MomentForm);
    QTest::keyClicks(edit, QStringLiteral("Temp"));
    EXPECT_EQ(waits.Shown, 4);
    EXPECT_EQ(waits.ShownWhileNamed, 4);
    EXPECT_EQ(MomentForm, nullptr);
    EXPECT_EQ(WindowWatcher<TMomentForm>::Alive(), 0);
    EXPECT_EQ(Chart().Title().Text(), QStringList{"Temp"});
    // A choice from the list is a change too.
    form->VariablesComboBox->setCurrentIndex(2);
    emit form->VariablesComboBox->textActivated(form->VariablesComboBox->currentText());
    EXPECT_EQ(waits.Shown, 5);
    EXPECT_EQ(Chart().Title().Text(), QStringList{"Wind"});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainChartTest, ZoomOutAfterAChangeOfVariableGivesBackTheRangesBeforeTheZoom) {
    Load(UnitsLog());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Chart().replot();
    const AxisRange time = RangeOf(Chart().BottomAxis());
    const AxisRange rain = RangeOf(Chart().LeftAxis());

    // Before any zoom, and twice in a row, nothing moves.
    form->UnZoomButton->Click();
    form->UnZoomButton->Click();
    EXPECT_EQ(RangeOf(Chart().BottomAxis()), time);
    EXPECT_EQ(RangeOf(Chart().LeftAxis()), rain);

    const QRect area = Chart().PlotArea().rect();
    Chart().ZoomRect(QRect(area.left() + area.width() / 4, area.top() + area.height() / 4, area.width() / 2,
                           area.height() / 2));
    ASSERT_NE(RangeOf(Chart().BottomAxis()).Minimum, time.Minimum);
    Choose(QStringLiteral("Temp"));
    EXPECT_EQ(RangeOf(Chart().LeftAxis()), Nice(-2, 18));
    form->UnZoomButton->Click();
    EXPECT_EQ(RangeOf(Chart().BottomAxis()).Minimum, time.Minimum);
    EXPECT_EQ(RangeOf(Chart().BottomAxis()).Maximum, time.Maximum);
    EXPECT_EQ(RangeOf(Chart().LeftAxis()).Minimum, rain.Minimum);
    EXPECT_EQ(RangeOf(Chart().LeftAxis()).Maximum, rain.Maximum);
}

TEST_F(MainChartTest, DoubleClickOpensTheEditorOnTheMainChart) {
    Load(UnitsLog());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TChart* opened = nullptr;
    QTimer::singleShot(0, [&opened] {
        if (auto* editor = qobject_cast<TChartEditForm*>(QApplication::activeModalWidget())) {
            opened = &editor->Chart();
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    });
    QTimer::singleShot(5000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    QTest::mouseDClick(&Chart(), Qt::LeftButton, Qt::NoModifier, Chart().rect().center());
    EXPECT_EQ(opened, &Chart());
    EXPECT_EQ(form->ChartEditor1->Chart(), &Chart());
}

// A change whose replot fails keeps the earlier titles and value range, and the rows before the
// failing one; the error is shown and the wait window freed.
TEST_F(MainChartTest, AFailingChangeKeepsTheEarlierTitlesAndRange) {
    const std::string head =
        "-\r\n" + Line({"year", "month", "mday", "Rain", "Gaps"}) + Line({"-", "-", "-", "mm", "mm"});
    Load(head + Line({"2000", "1", "1", "1", "1"}) + Line({"2001", "1", "1", "2", ""}) +
         Line({"2002", "1", "1", "3", "3"}));
    const AxisRange rain = RangeOf(Chart().LeftAxis());
    WindowWatcher<TMomentForm> waits;
    Choose(QStringLiteral("Gaps"));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"'' is not a valid floating point value."});
    EXPECT_EQ(form->MainSeries().Count(), 1);
    EXPECT_EQ(Chart().Title().Text(), QStringList{"Rain"});
    EXPECT_EQ(Chart().LeftAxis().TitleCaption(), QStringLiteral("Rain mm"));
    EXPECT_EQ(RangeOf(Chart().LeftAxis()), rain);
    EXPECT_EQ(waits.Shown, 1);
    EXPECT_EQ(WindowWatcher<TMomentForm>::Alive(), 0);

    // Column names without data rows, after a file that set the time scale.
    boxes.Clear();
    OpenWithDialog(QString::fromStdString(std::string(SVO_FIXTURES_DIR) + "/NoDataLines.Vlf"));
    boxes.Clear();
    Choose(QStringLiteral("WLeaf"));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"Invalid floating point operation."});
    EXPECT_EQ(form->MainSeries().Count(), 0);
    EXPECT_TRUE(Chart().isHidden());
}

// A date part is a 32-bit whole number in every plot: a change puts a row where the first plot did.
TEST_F(MainChartTest, AChangePlacesEveryRowWhereTheFirstPlotDid) {
    Load("-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"}) +
         Line({"2000", "1", "1", "1"}) + Line({"-1", "7", "1", "2"}) + Line({"70000", "1", "1", "4"}) +
         Line({"2002", "1", "1", "3"}));
    std::vector<double> first;
    for (int i = 0; i < form->MainSeries().Count(); ++i) {
        first.push_back(form->MainSeries().XValue(i));
    }
    EXPECT_EQ(first.front(), YearCoordinate(false, -1, 7, 1, 0));
    EXPECT_EQ(first.back(), YearCoordinate(false, 70000, 1, 1, 0));
    Choose(QStringLiteral("Rain"));
    std::vector<double> again;
    for (int i = 0; i < form->MainSeries().Count(); ++i) {
        again.push_back(form->MainSeries().XValue(i));
    }
    EXPECT_EQ(again, first);
}

// A text that names no column changes nothing of the chart, though the wait window comes and goes.
TEST_F(MainChartTest, ATextThatNamesNoColumnLeavesTheChartAsItWas) {
    Load(UnitsLog());
    const AxisRange rain = RangeOf(Chart().LeftAxis());
    const int points = form->MainSeries().Count();
    WindowWatcher<TMomentForm> waits;
    for (const char* text : {"Rai", "rain", "", "Rain ", "Total DM"}) {
        SCOPED_TRACE(text);
        Choose(QString::fromLatin1(text));
        EXPECT_EQ(Chart().Title().Text(), QStringList{"Rain"});
        EXPECT_EQ(Chart().LeftAxis().TitleCaption(), QStringLiteral("Rain mm"));
        EXPECT_EQ(RangeOf(Chart().LeftAxis()), rain);
        EXPECT_EQ(form->MainSeries().Count(), points);
    }
    EXPECT_EQ(waits.Shown, 5);
    EXPECT_EQ(WindowWatcher<TMomentForm>::Alive(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Before any file has been read to its end there is no time scale: a change plots nothing.
TEST_F(MainChartTest, AChangeWithoutTimeScaleChangesNothing) {
    const struct {
        const char* Name;
        QStringList Arguments;
        const char* Text;
    } cases[] = {
        {"no file", {}, "year"},
        {"file without data lines",
         {QString::fromStdString(std::string(SVO_FIXTURES_DIR) + "/NoDataLines.Vlf")},
         "WLeaf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Create(c.Arguments);
        boxes.Clear();
        Choose(QString::fromLatin1(c.Text));
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(form->MainSeries().Count(), 0);
        EXPECT_EQ(Chart().LeftAxis().TitleCaption(), QStringLiteral("LeftAxis"));
        EXPECT_TRUE(Chart().isHidden());
    }
}

// The user may delete Series1 in the chart editor; the next plot brings it back in the layout's style.
TEST_F(MainChartTest, ADeletedSeriesComesBackWithTheNextPlot) {
    Load(UnitsLog());
    Chart().DeleteSeries(*form->Series1);
    ASSERT_TRUE(form->Series1.isNull());
    Choose(QStringLiteral("Temp"));
    ASSERT_FALSE(form->Series1.isNull());
    EXPECT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(form->Series1->SeriesColor(), QColor(Qt::red));
    EXPECT_EQ(form->Series1->LineWidth(), 2);
    EXPECT_EQ(form->Series1->Count(), 3);

    // Likewise the clearing of File > Open.
    Chart().DeleteSeries(*form->Series1);
    OpenWithDialog(Write("Again.Vlf", UnitsLog()));
    ASSERT_FALSE(form->Series1.isNull());
    EXPECT_EQ(form->Series1->Count(), 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
} // namespace test
} // namespace svo
