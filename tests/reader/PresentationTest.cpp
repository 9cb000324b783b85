/*
 * Checks that reading a log ends by presenting it. After the last data line is reported, the same
 * call sets the time scale, the axis range and increment, and the axis title, both in the log's
 * fields and on the MemoryAxis attached to the reports. Each test builds a Reading, points
 * Reports.Axis at a fresh MemoryAxis, and reads a fixture by path or text built with Line. It then
 * compares the recorded events and the log's time fields. The error cases first seed the log and
 * axis with an earlier file's values, so they can show which values a throwing call leaves alone.
 */
#include "Reading.h"
#include "platform/runtime/Exceptions.h"
#include "reader/NiceAxisRange.h"
#include "reader/ReadLogFile.h"
#include "tests/support/MemoryAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The reading as the main window makes it: the presentation of the file runs at the last-line report,
// inside the same call, so its errors leave the call too.

namespace svo {
namespace {

using test::Line;
using test::MemoryAxis;
using test::Reading;
using Names = std::vector<std::string>;

// The folder comes from the build-defined SVO_FIXTURES_DIR, and the name is joined to it with a
// slash.
std::string Fixture(const char* name) {
    return std::string(SVO_FIXTURES_DIR) + "/" + name;
}

// What an earlier file left in the main window's time-axis fields and on its axis.
void SetEarlierFile(LoadedLog& log, MemoryAxis& axis) {
    test::SetEarlierTimeAxisFields(log);
    // A year range of 1980 to 1990 in steps of 1, titled Year, which is what the error cases
    // expect to find still there afterwards.
    axis.SetMaximum(1990);
    axis.SetMinimum(1980);
    axis.SetIncrement(1);
    axis.Title = "Year";
    // Writes is emptied after the setters above so that their own calls don't count; the error
    // cases then expect it to stay empty, showing the failing call wrote nothing to the axis.
    axis.Writes.clear();
}

// Each fixture is read by path and its whole event list is compared. The cases pair scale 3 with a
// Day title, scale 1 with Year and scale 4 with Hour.
TEST(PresentationTest, PresentsFixtureFiles) {
    const struct {
        const char* File;
        std::size_t MemoLines;
        Names FirstEvents;
        // RowCount includes the names and units rows: Fractions.Vlf has four data lines, each
        // giving a Total DM and a Total N event, so 2 + 4 = 6.
        int RowCount;
        int Scale;
        AxisRange Axis;
        const char* Title;
    } cases[] = {
        {"Fractions.Vlf",
         2,
         {"Description Velmo test run: spring wheat", "Description Fraction totals for both groups",
          "Total DM 30.5, Total N ''", "Total N 0.75", "Total DM 3.875, Total N ''", "Total N 0.3",
          "Total DM 10, Total N ''", "Total N 4", "Total DM 15.3, Total N ''", "Total N 0.2"},
         6,
         3,
         {0, 30, 5},
         "Day ( 2001 , 3 )"},
        {"ProfileCrOnly.Vlf",
         1,
         {"Description Soil water profile", "Profile Theta (10 cm), unit ''"},
         5,
         1,
         {1999, 2002, 1},
         "Year"},
        {"CtrlZPadded.Vlf", 1, {"Description Rain"}, 4, 4, {0, 1, 1}, "Hour ( 2001 , 3 , 15 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Reading reading;
        MemoryAxis axis(0, 25);
        reading.Reports.Axis = &axis;
        reading.ReadPath(Fixture(c.File));
        EXPECT_FALSE(reading.Failed);
        EXPECT_EQ(reading.Reports.Memo.size(), c.MemoLines);
        // The events every successful presentation adds come after the fixture's own: the
        // last-line report with the row count, then Presented.
        Names events = c.FirstEvents;
        events.push_back("Last line, rows " + std::to_string(c.RowCount));
        events.emplace_back("Presented");
        EXPECT_EQ(reading.Reports.Events, events);
        EXPECT_EQ(reading.Log.TimeScale, c.Scale);
        // The range is checked both in the log's fields and on the axis, since the presentation
        // writes it to both.
        EXPECT_EQ(reading.Log.TimeAxisMin, c.Axis.Minimum);
        EXPECT_EQ(reading.Log.TimeAxisMax, c.Axis.Maximum);
        EXPECT_EQ(reading.Log.TimeAxisIncrement, c.Axis.Increment);
        EXPECT_EQ(axis.Minimum(), c.Axis.Minimum);
        EXPECT_EQ(axis.Maximum(), c.Axis.Maximum);
        EXPECT_EQ(axis.Increment(), c.Axis.Increment);
        EXPECT_EQ(axis.Title, c.Title);
    }
}

// Failed is set to true beforehand and ReadLogFile is called directly, to show that a successful
// call writes false rather than leaving the flag as it found it.
TEST(PresentationTest, FailedIsFalseAfterASuccessfulCall) {
    Reading reading;
    MemoryAxis axis(0, 25);
    reading.Reports.Axis = &axis;
    reading.Failed = true;
    ReadLogFile(Fixture("Fractions.Vlf"), reading.Failed, reading.Log, reading.Reports);
    EXPECT_FALSE(reading.Failed);
}

// The names line holds only date columns, so there are no variables. The dates 1 and 9 March 2001
// still lead to the day scale 3 and a title carrying the year and month.
TEST(PresentationTest, PresentsAFileWithoutVariableColumnsByItsFirstColumn) {
    Reading reading;
    MemoryAxis axis(0, 25);
    reading.Reports.Axis = &axis;
    reading.Read("-\r\n" + Line({"year", "month", "mday"}) + Line({"-", "-", "-"}) +
                 Line({"2001", "3", "1"}) + Line({"2001", "3", "9"}));
    EXPECT_FALSE(reading.Failed);
    EXPECT_TRUE(reading.Log.VariableNames.empty());
    EXPECT_EQ(reading.Log.TimeScale, 3);
    EXPECT_EQ(axis.Title, "Day ( 2001 , 3 )");
}

// An error of the presentation ends the call: what it did before stays, the rest keeps the earlier
// file's values, and the file is no rejection.
TEST(PresentationTest, PresentationErrorsLeaveTheCall) {
    // No description, three date columns and one Rain column in mm, shared by the cases built from
    // text.
    const std::string rainHead =
        "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const struct {
        const char* Name;
        std::string File; // a fixture's name, or empty for Content
        std::string Content;
        const char* Message;
        const char* DaySuffix;
        int RowCount;
    } cases[] = {
        {"no data lines", "NoDataLines.Vlf", "", "'' is not a valid integer value", " ( earlier day )", 2},
        {"blank last line", "BlankLastLine.Vlf", "", "'' is not a valid integer value", " ( earlier day )",
         5},
        {"last row dated before the first", "ReversedDates.Vlf", "", "Invalid floating point operation",
         " ( 2001 , 3 )", 5},
        {"value of the first variable not a number", "",
         rainHead + Line({"2001", "3", "1", "0.5"}) + Line({"2001", "3", "2", "x"}) +
             Line({"2001", "3", "3", "1"}),
         "'x' is not a valid floating point value", " ( 2001 , 3 )", 5},
        {"month 13 on the year scale", "",
         rainHead + Line({"2001", "13", "1", "0.5"}) + Line({"2002", "1", "1", "1"}),
         "'13' is not a valid month", " ( earlier day )", 4},
        {"date of a row between not a number", "",
         rainHead + Line({"2001", "3", "1", "0.5"}) + Line({"2001", "3", "2.5", "1"}) +
             Line({"2001", "3", "3", "1"}),
         "'2.5' is not a valid integer value", " ( 2001 , 3 )", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reading reading;
        MemoryAxis axis(0, 25);
        SetEarlierFile(reading.Log, axis);
        reading.Reports.Axis = &axis;
        // Every case must throw; if the read returns normally, ADD_FAILURE records it.
        try {
            if (c.File.empty()) {
                reading.Read(c.Content);
            } else {
                reading.ReadPath(Fixture(c.File.c_str()));
            }
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        // An exception is not a rejection, so Failed stays false.
        EXPECT_FALSE(reading.Failed);
        // The last-line report is made before the presentation fails, so it is the final event and
        // Presented never follows it. The no-data-lines case stops at 2 rows, only names and
        // units.
        EXPECT_EQ(reading.Reports.Events.back(), "Last line, rows " + std::to_string(c.RowCount));
        EXPECT_EQ(reading.Log.StringGrid1.RowCount(), c.RowCount);
        // The day suffix shows how far the presentation got: cases that fail on the first date
        // keep the earlier value, and those that fail later already carry " ( 2001 , 3 )".
        EXPECT_EQ(reading.Log.DaySuffix, c.DaySuffix);
        // All of the remaining time fields, the title and the axis itself keep the earlier file's
        // values in every case.
        EXPECT_EQ(reading.Log.MonthSuffix, " ( earlier month )");
        EXPECT_EQ(reading.Log.TimeScale, 1);
        EXPECT_EQ(reading.Log.TimeAxisMin, 1980);
        EXPECT_EQ(reading.Log.TimeAxisMax, 1990);
        EXPECT_EQ(reading.Log.TimeAxisIncrement, 1);
        EXPECT_EQ(axis.Title, "Year");
        EXPECT_TRUE(axis.Writes.empty());
    }
}

// This fixture has the crop-fraction totals columns but no data lines. So no totals are reported,
// and the presentation then throws EConvertError after the last-line report.
TEST(PresentationTest, NoCropFractionReportWithoutDataLines) {
    Reading reading;
    MemoryAxis axis(0, 25);
    reading.Reports.Axis = &axis;
    EXPECT_THROW(reading.ReadPath(Fixture("NoDataLines.Vlf")), EConvertError);
    EXPECT_TRUE(reading.Log.HasTotalDM);
    EXPECT_TRUE(reading.Log.HasTotalN);
    EXPECT_EQ(reading.Reports.Events, (Names{"Description Crop run without output", "Last line, rows 2"}));
}

// The main window keeps its chart between files; the callers empty the table and lists before each.
TEST(PresentationTest, MovesTheTimeAxisFromFileToFile) {
    // Same head as the error test: three date columns and one Rain variable.
    const std::string rainHead =
        "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const struct {
        const char* Name;
        std::string Content;
        // Worked values: years 1990-01-01 to 1999-12-31 give 1990 to 2000 in steps of 1; 1 to 31
        // March give 0 to 30 in steps of 5; years -3 to -1 give -2 to 0.
        AxisRange Axis;
    } files[] = {
        {"years",
         rainHead + Line({"1990", "1", "1", "1"}) + Line({"1999", "12", "31", "2"}),
         {1990, 2000, 1}},
        {"days", rainHead + Line({"2001", "3", "1", "1"}) + Line({"2001", "3", "31", "2"}), {0, 30, 5}},
        {"years again",
         rainHead + Line({"1990", "1", "1", "1"}) + Line({"1999", "12", "31", "2"}),
         {1990, 2000, 1}},
        {"below zero, truncated toward zero",
         rainHead + Line({"-3", "7", "1", "1"}) + Line({"-1", "1", "1", "2"}),
         {-2, 0, 1}},
    };
    // One Reading and one axis serve all the files, so each file must move the axis away from the
    // previous file's range, as from 1990..2000 to 0..30 and back.
    Reading reading;
    MemoryAxis axis(0, 25);
    reading.Reports.Axis = &axis;
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        reading.Log.StringGrid1.Clear();
        reading.Log.VariableNames.clear();
        reading.Log.ColumnNames.clear();
        reading.Log.SortedColumnNames.clear();
        reading.Log.Depths.clear();
        ASSERT_NO_THROW(reading.Read(file.Content));
        EXPECT_EQ(axis.Minimum(), file.Axis.Minimum);
        EXPECT_EQ(axis.Maximum(), file.Axis.Maximum);
        EXPECT_EQ(axis.Increment(), file.Axis.Increment);
    }
}

} // namespace
} // namespace svo
