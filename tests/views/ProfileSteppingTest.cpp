/*
 * Tests how the profile view steps through its data rows: the Next, Back and To start buttons,
 * their Alt accelerators, the Run loop with its delay and Stop, and closing during a run. Each
 * case builds a PreparedProfile from profile text, sets CurrentRow or other public state directly,
 * then clicks or keys a control and checks CurrentRow, the drawn points and the date edits. In the
 * FiveHourRows text the data rows are grid rows 2 to 6, and row r carries hour r - 2, so the hour
 * edit tells which row is shown. Runs and waits happen inside the click, so zero-interval QTimers
 * act on the form while the run processes messages.
 */
#include "ProfileFixture.h"
#include "platform/chart/Chart.h"
#include "platform/chart/Series.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinEdit.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace svo {
namespace {

using test::PreparedProfile;
using test::ProfileFile;
using test::ProfileRow;
using test::Screen1024;

// The row a profile shows, read back from its points: row r holds the values r, r + 0.1, r + 0.2.
int DrawnRow(const TProfileForm& form) {
    // An empty series reads as row 0, which no data row uses, so a missing redraw fails the
    // comparison.
    if (form.Series1->Count() == 0) {
        return 0;
    }
    // Only the first point is read. The series lists its points with the smallest value first (see
    // FirstProfileIsDrawnDepthAgainstValue), so index 0 holds r itself, e.g. 4 for row 4.
    return static_cast<int>(form.Series1->XValue(0));
}

std::string OneRowFile() {
    // One data row with an hour column, at grid row 2, with values 2, 2.1 and 2.2 and hour 0. It
    // is both the first and the last row, so every step lands back on row 2.
    return ProfileFile(true, {"10", "20", "30"}, "m3/m3", {{{"2001", "3", "17", "0"}, {"2", "2.1", "2.2"}}});
}

TEST(ProfileStepping, NextBackAndToStartMoveAndAlwaysRedraw) {
    struct Case {
        const char* Name;
        bool SingleRow;
        int StartRow;
        // A pointer to member, so one table covers all three buttons; it is applied with .* on
        // each case's form.
        TButton* TProfileForm::*Button;
        int ExpectedRow;
    };
    // Next wraps from the last row 6 to the first row 2, Back stops on the first row, and To start
    // always goes to row 2.
    const Case cases[] = {
        {"Next on a middle row", false, 3, &TProfileForm::NextButton, 4},
        {"Next on the last row wraps to the first", false, 6, &TProfileForm::NextButton, 2},
        {"Back on a middle row", false, 4, &TProfileForm::BackButton, 3},
        {"Back on the first row stays", false, 2, &TProfileForm::BackButton, 2},
        {"To start from the last row", false, 6, &TProfileForm::ToStartButton, 2},
        {"To start on the first row", false, 2, &TProfileForm::ToStartButton, 2},
        {"Next with a single row", true, 2, &TProfileForm::NextButton, 2},
        {"Back with a single row", true, 2, &TProfileForm::BackButton, 2},
        {"To start with a single row", true, 2, &TProfileForm::ToStartButton, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(c.SingleRow ? OneRowFile() : test::FiveHourRows());
        TProfileForm& form = view.Form();
        // Set directly to place the view on a row without stepping to it.
        form.CurrentRow = c.StartRow;
        // Neither the points nor the date show the row until the button redraws and rewrites them.
        form.Series1->Clear();
        // Year and hour are cleared to prove the click rewrites them. Month is left alone and must
        // still read 3 afterwards.
        form.YearEdit->clear();
        form.HourEdit->clear();
        (form.*c.Button)->click();
        EXPECT_EQ(form.CurrentRow, c.ExpectedRow);
        EXPECT_EQ(DrawnRow(form), c.ExpectedRow);
        EXPECT_EQ(form.Series1->Count(), 3);
        EXPECT_EQ(form.YearEdit->text(), QStringLiteral("2001"));
        EXPECT_EQ(form.MonthEdit->text(), QStringLiteral("3"));
        // The hour is row - 2 for the five-hour rows, so row 4 shows hour 2. The single row always
        // shows hour 0.
        EXPECT_EQ(form.HourEdit->text(), QString::number(c.SingleRow ? 0 : c.ExpectedRow - 2));
    }
}

TEST(ProfileStepping, EveryPressOfAnAcceleratorStepsOnce) {
    struct Case {
        const char* Name;
        const char* Keys; // the letters pressed with Alt, one after another without a pause
        int ExpectedRow;
    };
    const Case cases[] = {
        {"to start, then four times next", "tnnnn", 6},
        {"five times next wraps to the first", "tnnnnn", 2},
        {"next four times, then back three times", "tnnnnbbb", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(test::FiveHourRows());
        TProfileForm& form = view.Form();
        // Starting on a middle row makes the leading t move back to row 2 before the counted
        // steps.
        form.CurrentRow = 4;
        form.show();
        form.activateWindow();
        // The Alt shortcuts are sent to the active window, so the test stops if the form never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const char* key = c.Keys; *key != '\0'; ++key) {
            // Zero delay between keys: every press must step exactly once, with none lost or
            // doubled.
            QTest::keyClick(&form, *key, Qt::AltModifier, 0);
        }
        EXPECT_EQ(form.CurrentRow, c.ExpectedRow);
        EXPECT_EQ(DrawnRow(form), c.ExpectedRow);
        EXPECT_EQ(form.HourEdit->text(), QString::number(c.ExpectedRow - 2));
        form.hide();
    }
}

TEST(ProfileStepping, WithoutAnHourColumnTheHourEditKeepsItsText) {
    // Without an hour column, Next moves to row 3, the last row, where Run takes no step; Back
    // then returns to day 1, and the hour edit is never written.
    PreparedProfile view(
        ProfileFile(false, {"10"}, "m3/m3", {{{"2001", "3", "1"}, {"2"}}, {{"2001", "3", "2"}, {"3"}}}));
    TProfileForm& form = view.Form();
    form.HourEdit->setText(QStringLiteral("kept"));
    form.NextButton->click();
    form.RunButton->click();
    EXPECT_EQ(form.DayEdit->text(), QStringLiteral("2"));
    form.BackButton->click();
    EXPECT_EQ(form.DayEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(form.HourEdit->text(), QStringLiteral("kept"));
}

// Records every row that a run shows, through the date it writes.
struct RowsShown {
    explicit RowsShown(TProfileForm& form) {
        // Each text change of the hour edit adds one row. This relies on every step writing a
        // different hour, which holds for the five-hour rows. Hour h maps back to row h + 2.
        QObject::connect(form.HourEdit, &QLineEdit::textChanged,
                         [this](const QString& text) { Rows.push_back(text.toInt() + 2); });
    }
    std::vector<int> Rows;
};

TEST(ProfileStepping, RunShowsEveryLaterRowAndEndsIdleOnTheLast) {
    struct Case {
        const char* Name;
        int StartRow;
        std::vector<int> Shown;
    };
    const Case cases[] = {
        {"from the first row", 2, {3, 4, 5, 6}},
        {"from a middle row", 4, {5, 6}},
        {"on the last row no step", 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(test::FiveHourRows());
        TProfileForm& form = view.Form();
        form.CurrentRow = c.StartRow;
        // Set before the click so the run must clear a stale stop request instead of ending at
        // once.
        form.StopRequested = true;
        RowsShown shown(form);
        form.RunButton->click();
        // The start row itself is not recorded: from row 4 the run shows 5 and 6, and from row 6
        // it shows nothing.
        EXPECT_EQ(shown.Rows, c.Shown);
        EXPECT_EQ(form.CurrentRow, 6);
        EXPECT_FALSE(form.StopRequested);
        EXPECT_FALSE(form.Running);
        EXPECT_TRUE(form.RunButton->isEnabled());
        EXPECT_FALSE(form.StopButton->isEnabled());
        EXPECT_TRUE(form.SpinEdit1->isEnabled());
        EXPECT_TRUE(form.ReturnButton->isEnabled());
    }
}

TEST(ProfileStepping, ControlsDuringARun) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    std::vector<std::pair<bool, bool>> seen; // Running, every control but Stop disabled
    QTimer probe;
    // A zero interval fires whenever the run processes messages, so the probe samples the controls
    // in the middle of the run.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const bool othersDisabled = !form.RunButton->isEnabled() && !form.NextButton->isEnabled() &&
                                    !form.BackButton->isEnabled() && !form.ReturnButton->isEnabled() &&
                                    !form.EditButton->isEnabled() && !form.EditChartButton->isEnabled() &&
                                    !form.ZoomOutButton->isEnabled() && !form.ToStartButton->isEnabled() &&
                                    !form.SpinEdit1->isEnabled();
        EXPECT_TRUE(othersDisabled);
        EXPECT_TRUE(form.StopButton->isEnabled());
        seen.emplace_back(form.Running, othersDisabled);
    });
    probe.start();
    form.RunButton->click();
    probe.stop();
    // At least two samples are needed: one before Running is set and at least one after it.
    ASSERT_GE(seen.size(), 2u);
    // The first processing of messages comes before Running is set.
    EXPECT_FALSE(seen.front().first);
    // The last sample is taken during the run, with Running set.
    EXPECT_TRUE(seen.back().first);
}

TEST(ProfileStepping, StopEndsTheRunAtTheStartOfTheNextStep) {
    struct Case {
        const char* Name;
        int StopAtRow; // 0: before the first step
        std::vector<int> Shown;
    };
    const Case cases[] = {
        {"before the first step", 0, {}},
        {"during the redraw of row 4", 4, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(test::FiveHourRows());
        TProfileForm& form = view.Form();
        RowsShown shown(form);
        QTimer stopper;
        stopper.setInterval(0);
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            // Clicks Stop at the first tick where Stop is enabled, or, for row 4, once row 4 is
            // drawn. The timer stops itself first, so Stop is clicked only once.
            if (form.StopButton->isEnabled() && (c.StopAtRow == 0 || DrawnRow(form) == c.StopAtRow)) {
                stopper.stop();
                form.StopButton->click();
            }
        });
        stopper.start();
        form.RunButton->click();
        EXPECT_EQ(shown.Rows, c.Shown);
        // With no step the row stays at the start row 2. Otherwise the run ends on the last row
        // shown, e.g. 4 after showing 3 and 4, so the step that would draw 5 is never taken.
        EXPECT_EQ(form.CurrentRow, c.Shown.empty() ? 2 : c.Shown.back());
        EXPECT_EQ(DrawnRow(form), form.CurrentRow);
        EXPECT_TRUE(form.RunButton->isEnabled());
        EXPECT_FALSE(form.Running);
    }
}

TEST(ProfileStepping, DelayComesFromTheSpinEdit) {
    struct Case {
        const char* Text;
        int DelayMs;
        bool DelayOn;
    };
    // Only a whole number above zero sets the delay. 0, an empty text, a lone minus sign and 2.5
    // all give 0, with the delay off.
    const Case cases[] = {{"50", 50, true}, {"0", 0, false},   {"", 0, false},
                          {"-", 0, false},  {"2.5", 0, false}, {"5000", 5000, true}};
    // All cases share one view, so each text replaces the delay set by the one before.
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        form.SpinEdit1->SetText(QString::fromLatin1(c.Text));
        EXPECT_EQ(form.DelayMs, c.DelayMs);
        EXPECT_EQ(form.DelayOn, c.DelayOn);
    }
}

TEST(ProfileStepping, EveryStepWaitsTheDelay) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    form.SpinEdit1->SetText(QStringLiteral("50"));
    QElapsedTimer elapsed;
    elapsed.start();
    form.RunButton->click();
    EXPECT_EQ(form.CurrentRow, 6);
    // Four steps, each followed by its wait.
    EXPECT_GE(elapsed.elapsed(), 4 * 50);
}

TEST(ProfileStepping, WaitRefusesADelayItCannotCompose) {
    // WaitDelay refuses -1, 1000 and 5000 with the same conversion error. Only the 20 ms call
    // below waits.
    for (int delay : {-1, 1000, 5000}) {
        SCOPED_TRACE(delay);
        try {
            WaitDelay(delay);
            // Reached only if WaitDelay returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            // The exception message has no final full stop; the message box in the accelerator
            // test shows one.
            EXPECT_EQ(error.Message(), "Invalid argument to time encode");
        }
    }
    const auto start = std::chrono::steady_clock::now();
    WaitDelay(20);
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

// The spin edit accepts 5000, but the wait refuses it. The run started by Alt+R draws row 3, fails
// in its first wait, reports the error in one message box and returns the form to idle on row 3.
TEST(ProfileStepping, TypedDelayStartedByTheAcceleratorFailsAfterOneStep) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    TMessageBoxRecorder boxes;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.SpinEdit1->setFocus();
    form.SpinEdit1->SetText(QString());
    // The delay is typed key by key, so it arrives through the edit's key handling and not through
    // SetText.
    QTest::keyClicks(form.SpinEdit1, QStringLiteral("5000"));
    ASSERT_EQ(form.DelayMs, 5000);
    RowsShown shown(form);
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    // Polls events until the recorder holds a box, for up to five seconds.
    QDeadlineTimer deadline(5000);
    while (boxes.Boxes().empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().front().Text, QStringLiteral("Invalid argument to time encode."));
    EXPECT_EQ(shown.Rows, std::vector<int>{3});
    EXPECT_EQ(form.CurrentRow, 3);
    EXPECT_EQ(DrawnRow(form), 3);
    EXPECT_FALSE(form.Running);
    EXPECT_TRUE(form.RunButton->isEnabled());
    EXPECT_FALSE(form.StopButton->isEnabled());
    form.hide();
}

TEST(ProfileStepping, ASeriesDeletedInTheChartEditorLeavesNothingToDraw) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    form.Chart1->DeleteSeries(*form.Series1);
    // DeleteSeries leaves Series1 null, so every later step draws without a series. Next and Run
    // must still move to row 6 and write hour 4, and Return must still cancel.
    ASSERT_EQ(form.Series1, nullptr);
    form.NextButton->click();
    form.RunButton->click();
    EXPECT_EQ(form.CurrentRow, 6);
    EXPECT_EQ(form.HourEdit->text(), QStringLiteral("4"));
    form.ReturnButton->click();
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST(ProfileStepping, CloseQueryRefusesWhileRunning) {
    PreparedProfile view(test::FiveHourRows());
    TProfileForm& form = view.Form();
    // While Running is set the close is refused and the points are kept. Once idle, the close is
    // allowed and the series is emptied.
    form.Running = true;
    bool canClose = true;
    form.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(form.Series1->Count(), 3);
    form.Running = false;
    form.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(form.Series1->Count(), 0);
}

TEST(ProfileStepping, CloseRequestDuringARunIsCarriedOutAfterIt) {
    // ShowProfileView does not return while the view is shown, so the test drives the form from a
    // single shot that is queued before the call.
    test::LoadedText file(test::FiveHourRows());
    std::vector<int> rowsAtCloseQuery;
    bool closeRequested = false;
    QTimer::singleShot(0, [&] {
        TProfileForm& form = *ProfileForm;
        const auto closeQuery = form.OnCloseQuery;
        // Wraps the form's own close-query handler so it records the row each query sees, then
        // passes the query on.
        form.OnCloseQuery = [&, closeQuery](bool& canClose) {
            rowsAtCloseQuery.push_back(form.CurrentRow);
            closeQuery(canClose);
        };
        // Parented to the form, so it is deleted together with the form.
        QTimer* closer = new QTimer(&form);
        closer->setInterval(0);
        QObject::connect(closer, &QTimer::timeout, [&form, closer, &closeRequested] {
            // Asks to close in the middle of the run, on row 3. The test expects a single close
            // query, made on row 6 after the run, and the form to be gone afterwards.
            if (form.Running && form.CurrentRow == 3) {
                closer->stop();
                closeRequested = true;
                form.close();
            }
        });
        closer->start();
        form.RunButton->click();
    });
    TForm opener;
    // There is no wait window to free here, so the callback is empty.
    ShowProfileView({file.Log, Screen1024, QString()}, opener, [] {});
    EXPECT_TRUE(closeRequested);
    EXPECT_EQ(rowsAtCloseQuery, std::vector<int>{6});
    EXPECT_EQ(ProfileForm, nullptr);
}

} // namespace
} // namespace svo
