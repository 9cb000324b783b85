/*
 * Tests the date dialog that a profile window's EditButton opens. Opening fills the labels with
 * the file's first and last dates and the edits with the current row's date. GoToButton checks the
 * entry step by step, reports the first fault in an "Error" box and stays open. A valid entry
 * instead moves the profile's CurrentRow to the first row not before the date. One dialog, reached
 * through NewDateForm, serves every opening, so its fields carry over between openings.
 */
#include "views/NewDate.h"
#include "ProfileFixture.h"
#include "platform/chart/Series.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QLineEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace svo {
namespace {

using test::PreparedProfile;
using test::ProfileFile;
using test::ProfileRow;

// Rows 2 to 5: 2001-03-30 22h, 2001-03-30 23h, 2001-03-31 0h, 2001-04-02 6h; values tell the row.
std::string HourFile() {
    // The last row writes its month as "04", and the last-date label still reads 2001-04-02-06.
    return ProfileFile(true, {"10", "20"}, "m3/m3",
                       {{{"2001", "3", "30", "22"}, {"2", "2.5"}},
                        {{"2001", "3", "30", "23"}, {"3", "3.5"}},
                        {{"2001", "3", "31", "0"}, {"4", "4.5"}},
                        {{"2001", "04", "2", "6"}, {"5", "5.5"}}});
}

// Two rows a few days apart across a year end, with no hour column.
std::string DayFile() {
    return ProfileFile(false, {"10", "20"}, "m3/m3",
                       {{{"1999", "12", "31"}, {"2", "2.5"}}, {{"2000", "1", "5"}, {"3", "3.5"}}});
}

// Rows 2 to 4: 2000-02-28, 2000-03-01, 2004-03-01, without hours.
std::string LeapFile() {
    return ProfileFile(false, {"10", "20"}, "m3/m3",
                       {{{"2000", "2", "28"}, {"2", "2.5"}},
                        {{"2000", "3", "1"}, {"3", "3.5"}},
                        {{"2004", "3", "1"}, {"4", "4.5"}}});
}

// Opens the dialog from the profile window and runs act while it is shown; act must close it.
void OpenDialog(TProfileForm& form, const std::function<void(TNewDateForm&)>& act) {
    // Queued before the click, so it runs inside the dialog's modal loop. If act leaves the dialog
    // open, the test fails and the dialog is closed so the click can return.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(NewDateForm, nullptr);
        ASSERT_TRUE(NewDateForm->isVisible());
        act(*NewDateForm);
        if (NewDateForm->ShowingModal() && NewDateForm->ModalResult() == mrNone) {
            ADD_FAILURE() << "the dialog stayed open";
            NewDateForm->Close();
        }
    });
    form.EditButton->click();
}

TEST(NewDateDialog, FilledFromTheFileAndTheShownRow) {
    struct Case {
        const char* Name;
        std::string Text;
        int CurrentRow;
        const char* First;
        const char* Last;
        int Parts[6]; // first and last year, month, day
        bool HourUsed;
        int Hours[2];
        const char* Edits[4];
    };
    // The order matters: the day file has no hours, so FirstHour, LastHour and the hour edit keep
    // 22, 6 and 23 from the hour case. With CurrentRow 3 the hour case's edits show row 3,
    // 2001-03-30 at hour 23.
    const Case cases[] = {
        {"hour column",
         HourFile(),
         3,
         "2001-03-30-22",
         "2001-04-02-06",
         {2001, 2001, 3, 4, 30, 2},
         true,
         {22, 6},
         {"2001", "3", "30", "23"}},
        {"no hour column keeps the earlier hours",
         DayFile(),
         2,
         "1999-12-31",
         "2000-01-05",
         {1999, 2000, 12, 1, 31, 5},
         false,
         {22, 6},
         {"1999", "12", "31", "23"}},
    };
    std::vector<TNewDateForm*> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(c.Text);
        view.Form().CurrentRow = c.CurrentRow;
        OpenDialog(view.Form(), [&](TNewDateForm& dialog) {
            opened.push_back(&dialog);
            // The one dialog belongs to the profile window that it is shown over now.
            EXPECT_EQ(dialog.windowHandle()->transientParent(), view.Form().windowHandle());
            EXPECT_EQ(dialog.Label5->text(), QString::fromLatin1(c.First));
            EXPECT_EQ(dialog.Label6->text(), QString::fromLatin1(c.Last));
            // The pattern label keeps its hour part even when the file has no hours.
            EXPECT_EQ(dialog.Label4->text(), QStringLiteral("yyyy-mm-dd-hh"));
            const int parts[6] = {dialog.FirstYear, dialog.LastYear, dialog.FirstMonth,
                                  dialog.LastMonth, dialog.FirstDay, dialog.LastDay};
            EXPECT_TRUE(std::equal(std::begin(parts), std::end(parts), std::begin(c.Parts)));
            EXPECT_EQ(dialog.HourUsed, c.HourUsed);
            EXPECT_EQ(dialog.FirstHour, c.Hours[0]);
            EXPECT_EQ(dialog.LastHour, c.Hours[1]);
            // The hour label and edit are visible only when the file has an hour column.
            EXPECT_EQ(dialog.HourLabel->isVisibleTo(&dialog), c.HourUsed);
            EXPECT_EQ(dialog.HourEdit->isVisibleTo(&dialog), c.HourUsed);
            EXPECT_EQ(dialog.YearEdit->text(), QString::fromLatin1(c.Edits[0]));
            EXPECT_EQ(dialog.MonthEdit->text(), QString::fromLatin1(c.Edits[1]));
            EXPECT_EQ(dialog.DayEdit->text(), QString::fromLatin1(c.Edits[2]));
            EXPECT_EQ(dialog.HourEdit->text(), QString::fromLatin1(c.Edits[3]));
            dialog.CancelButton->click();
        });
        // Cancel hides the dialog but leaves NewDateForm set for the next opening.
        EXPECT_FALSE(NewDateForm->isVisible());
    }
    // One dialog serves every opening.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
}

TEST(NewDateDialog, GoToDateMovesTheProfileToTheFirstRowNotBeforeIt) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Entered[4];
        int Row;
    };
    // Dates compare as whole dates. 2001-04-01 0h falls between rows 4 and 5 and goes to 5, and
    // hour 24 of 30 March equals 0h of 31 March, row 4. In LeapFile the hour edit is ignored, so
    // "99" and an empty hour pass. 29 February 2000 lands on 1 March 2000, row 3, and 29 February
    // 2004 on row 4.
    const Case cases[] = {
        {"exact row", HourFile(), {"2001", "3", "31", "0"}, 4},
        {"between two rows takes the later", HourFile(), {"2001", "4", "1", "0"}, 5},
        {"the first date", HourFile(), {"2001", "03", "30", "22"}, 2},
        {"the last date", HourFile(), {"2001", "4", "2", "6"}, 5},
        {"blanks around a number", HourFile(), {" 2001", "3", "30", "23"}, 3},
        {"hour 24 ends the day", HourFile(), {"2001", "3", "30", "24"}, 4},
        {"29 February of a leap year", LeapFile(), {"2000", "2", "29", "99"}, 3},
        {"29 February of a year divisible by 4", LeapFile(), {"2004", "02", "29", ""}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(c.Text);
        TProfileForm& form = view.Form();
        TMessageBoxRecorder boxes;
        OpenDialog(form, [&](TNewDateForm& dialog) {
            dialog.YearEdit->setText(QString::fromLatin1(c.Entered[0]));
            dialog.MonthEdit->setText(QString::fromLatin1(c.Entered[1]));
            dialog.DayEdit->setText(QString::fromLatin1(c.Entered[2]));
            dialog.HourEdit->setText(QString::fromLatin1(c.Entered[3]));
            dialog.GoToButton->click();
        });
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(form.CurrentRow, c.Row);
        // The first point's x equals the row, so the plot moved along with CurrentRow.
        EXPECT_EQ(form.Series1->XValue(0), c.Row);
        // The profile's own edits show the reached row's cells: grid column 2 holds the day and
        // column 3 the hour.
        if (form.Log().HasHour) {
            EXPECT_EQ(form.HourEdit->text(),
                      QString::fromStdString(std::string(form.Log().StringGrid1.Cell(3, c.Row))));
        }
        EXPECT_EQ(form.DayEdit->text(),
                  QString::fromStdString(std::string(form.Log().StringGrid1.Cell(2, c.Row))));
    }
}

// Checks run in a fixed order. Month, day and hour must be whole numbers, the hour must lie in 0
// to 24, and the month in 1 to 12 before the day is tried. The day must exist in that month under
// the leap year rule, and only then is the date compared with the file's range. Next moves the
// profile to row 3 before the dialog opens.
TEST(NewDateDialog, RefusesWhatIsNotADateOfTheFileAndStaysOpen) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Entered[4];
        const char* Message;
    };
    const Case cases[] = {
        {"month not a number",
         HourFile(),
         {"2001", "3.5", "31", "0"},
         "The month '3.5' is not a whole number."},
        {"empty day", HourFile(), {"2001", "3", "", "0"}, "The day '' is not a whole number."},
        {"hour not a number", HourFile(), {"2001", "3", "31", "x"}, "The hour 'x' is not a whole number."},
        // Inside the file's dates part by part, these would pass for a later day.
        {"hour past the day's end",
         HourFile(),
         {"2001", "3", "30", "99"},
         "The hour '99' is not an hour from 0 to 24."},
        {"hour below 0", HourFile(), {"2001", "3", "31", "-1"}, "The hour '-1' is not an hour from 0 to 24."},
        {"month 13", HourFile(), {"2001", "13", "1", "0"}, "The month '13' is not a month from 1 to 12."},
        {"month 0", HourFile(), {"2001", "0", "31", "0"}, "The month '0' is not a month from 1 to 12."},
        {"month and day both wrong name the month first",
         HourFile(),
         {"2001", "13", "45", "0"},
         "The month '13' is not a month from 1 to 12."},
        {"day 45",
         HourFile(),
         {"2001", "3", "45", "0"},
         "The day '45' is not a day of month 3 of 2001, which has 31 days."},
        {"day 0",
         HourFile(),
         {"2001", "4", "0", "0"},
         "The day '0' is not a day of month 4 of 2001, which has 30 days."},
        {"day 31 of a month of 30",
         HourFile(),
         {"2001", "04", "31", "0"},
         "The day '31' is not a day of month 4 of 2001, which has 30 days."},
        {"29 February of a common year",
         LeapFile(),
         {"2001", "2", "29", ""},
         "The day '29' is not a day of month 2 of 2001, which has 28 days."},
        {"29 February of a century not divisible by 400",
         LeapFile(),
         {"1900", "2", "29", ""},
         "The day '29' is not a day of month 2 of 1900, which has 28 days."},
        {"30 February of a leap year",
         LeapFile(),
         {"2000", "2", "30", ""},
         "The day '30' is not a day of month 2 of 2000, which has 29 days."},
        {"a possible date outside the file is still refused as before",
         HourFile(),
         {"2001", "4", "30", "24"},
         "The date 2001-04-30-24 lies outside the file's first and last dates, 2001-03-30-22 to "
         "2001-04-02-06."},
        {"before the first date",
         HourFile(),
         {"2001", "3", "30", "21"},
         "The date 2001-03-30-21 lies outside the file's first and last dates, 2001-03-30-22 to "
         "2001-04-02-06."},
        {"after the last date",
         HourFile(),
         {"2001", "4", "2", "7"},
         "The date 2001-04-02-07 lies outside the file's first and last dates, 2001-03-30-22 to "
         "2001-04-02-06."},
        {"without hours the hour edit is not read",
         DayFile(),
         {"2001", "1", "1", "x"},
         "The date 2001-01-01 lies outside the file's first and last dates, 1999-12-31 to 2000-01-05."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PreparedProfile view(c.Text);
        TProfileForm& form = view.Form();
        form.NextButton->click();
        TMessageBoxRecorder boxes;
        OpenDialog(form, [&](TNewDateForm& dialog) {
            QLineEdit* edits[4] = {dialog.YearEdit, dialog.MonthEdit, dialog.DayEdit, dialog.HourEdit};
            for (int i = 0; i < 4; ++i) {
                edits[i]->setText(QString::fromLatin1(c.Entered[i]));
            }
            dialog.GoToButton->click();
            // A refused entry leaves ModalResult at mrNone and the text as typed, so it can be
            // corrected.
            EXPECT_EQ(dialog.ModalResult(), mrNone);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(edits[i]->text(), QString::fromLatin1(c.Entered[i]));
            }
            dialog.CancelButton->click();
        });
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes().front().Text, QString::fromLatin1(c.Message));
        EXPECT_EQ(boxes.Boxes().front().Caption, QStringLiteral("Error"));
        // The refusal moved nothing, so the row that Next set remains.
        EXPECT_EQ(form.CurrentRow, 3);
    }
}

// Cancel discards even a valid date: the row stays 3 and the profile's hour edit keeps 23.
TEST(NewDateDialog, CancelChangesNothing) {
    PreparedProfile view(HourFile());
    TProfileForm& form = view.Form();
    form.NextButton->click();
    OpenDialog(form, [&](TNewDateForm& dialog) {
        dialog.YearEdit->setText(QStringLiteral("2001"));
        dialog.MonthEdit->setText(QStringLiteral("4"));
        dialog.DayEdit->setText(QStringLiteral("2"));
        dialog.HourEdit->setText(QStringLiteral("6"));
        dialog.CancelButton->click();
    });
    EXPECT_EQ(form.CurrentRow, 3);
    EXPECT_EQ(form.HourEdit->text(), QStringLiteral("23"));
}

// Column 1 of row 5 is the last row's month. Opening parses that row's date, fails on "Apr", shows
// one box and never shows the dialog; the timer closes the dialog only if it did appear. The
// profile stays at row 2.
TEST(NewDateDialog, ABadDateInTheLastRowIsReportedAndTheDialogStaysShut) {
    PreparedProfile view(HourFile());
    TProfileForm& form = view.Form();
    const_cast<LogTable&>(form.Log().StringGrid1).SetCell(1, 5, "Apr");
    TMessageBoxRecorder boxes;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = NewDateForm != nullptr && NewDateForm->isVisible();
        if (shown) {
            NewDateForm->Close();
        }
    });
    form.EditButton->click();
    // Runs the queued timer, since no modal loop was entered.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().front().Text, QStringLiteral("'Apr' is not a valid integer value."));
    EXPECT_EQ(NewDateForm->LastYear, 2001);
    EXPECT_EQ(form.CurrentRow, 2);
}

// The two factors differ, 4/3 and 5/4, so the size and the position each show which factor scaled
// which direction.
TEST(NewDateDialog, SizedByTheScaleFactorsAtItsLayoutPosition) {
    TNewDateForm dialog(TScaleFactors{1024.0L / 768, 1280.0L / 1024});
    EXPECT_EQ(dialog.frameGeometry().size(), QSize(676, 405));
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(235, 155));
}

} // namespace
} // namespace svo
