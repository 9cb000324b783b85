/*
 * Checks the date arithmetic and the time-axis choice by filling a LoadedLog's table directly with
 * Load instead of reading a file. Each case then calls ChooseTimeScale and passes its choice to
 * SetTimeAxis, in that order. The expectations pin down several things: the scale picked from the
 * first and last data rows, each row's coordinate on that scale, the axis range, and the title and
 * suffix fields written. They also fix the order in which date cells are converted. Failure cases
 * start from SetEarlierTimeAxisFields and require that a refused file leaves those fields and the
 * axis as they were.
 */
#include "reader/TimeAxis.h"
#include "Reading.h"
#include "platform/runtime/Exceptions.h"
#include "reader/LoadedLog.h"
#include "reader/NiceAxisRange.h"
#include "tests/support/MemoryAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace svo {
namespace {

using test::MemoryAxis;

// A loaded log whose table holds the given data rows from row 2 on, as a reading leaves it. A row is
// written "year/month/day" or, for a file with an hour column, "year/month/day/hour"; the cells hold
// exactly the texts between the slashes.
void Load(LoadedLog& log, const std::vector<std::string>& rows, bool hasHour) {
    // Clearing first lets one LoadedLog be loaded again, as the axis-moving test does with four
    // files in turn.
    LogTable& grid = log.StringGrid1;
    grid.Clear();
    log.HasHour = hasHour;
    const std::vector<std::string> names =
        hasHour ? std::vector<std::string>{"year", "month", "mday", "hour", "Rain"}
                : std::vector<std::string>{"year", "month", "mday", "Rain"};
    // Row 0 holds the column names and row 1 a placeholder unit, so data rows start at row 2.
    for (int col = 0; col < static_cast<int>(names.size()); ++col) {
        grid.SetCell(col, 0, names[static_cast<std::size_t>(col)]);
        grid.SetCell(col, 1, "-");
    }
    int row = 2;
    for (const std::string& date : rows) {
        std::size_t start = 0;
        // Splits on slashes into at most four cells. std::min turns a missing slash into the
        // text's end, and start passing the size ends the loop. For "2001/3/15" the cells become
        // "2001", "3" and "15", then start is 10, past size 9. An empty row gives one empty year
        // cell, and "x//" gives "x", "" and "".
        for (int col = 0; col < 4 && start <= date.size(); ++col) {
            const std::size_t slash = std::min(date.find('/', start), date.size());
            grid.SetCell(col, row, std::string_view(date).substr(start, slash - start));
            start = slash + 1;
        }
        if (!hasHour) {
            // Column 3 gets a text that is no integer. The cases where the scale still comes out
            // without an error show that this cell is not read as an hour when HasHour is false.
            grid.SetCell(3, row, "9.5"); // a value column, not an hour
        }
        // The value column, after the date columns, holds 1 in every data row.
        grid.SetCell(hasHour ? 4 : 3, row, "1");
        ++row;
    }
    // Counts are set after filling, so RowCount is 2 plus the number of data rows. With no rows it
    // is 2, the case whose error quotes an empty cell.
    grid.SetColCount(static_cast<long long>(names.size()));
    grid.SetRowCount(row);
}

// Checks the values SetEarlierTimeAxisFields writes. suffixesToo is false where ChooseTimeScale
// may already have written the suffix of its scale before the failing call.
void ExpectEarlierFileKept(const LoadedLog& log, bool suffixesToo) {
    EXPECT_EQ(log.TimeScale, 1);
    EXPECT_EQ(log.TimeAxisMin, 1980);
    EXPECT_EQ(log.TimeAxisMax, 1990);
    EXPECT_EQ(log.TimeAxisIncrement, 1);
    if (suffixesToo) {
        EXPECT_EQ(log.MonthSuffix, " ( earlier month )");
        EXPECT_EQ(log.DaySuffix, " ( earlier day )");
        EXPECT_EQ(log.HourSuffix, " ( earlier hour )");
    }
}

// Leap years follow the Gregorian rule: every fourth year, except centuries not divisible by 400.
// So 1900 and 2100 give February 28 days, and 2000 and 2400 give it 29. Year 0 and negative years
// such as -4 follow the same rule.
TEST(DaysInMonthTest, GivesGregorianMonthLengths) {
    const int lengths2001[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(DaysInMonth(2001, month), lengths2001[month - 1]);
        EXPECT_EQ(DaysInMonth(2000, month), month == 2 ? 29 : lengths2001[month - 1]);
    }
    const struct {
        int Year;
        int February;
    } februaries[] = {{2000, 29}, {2004, 29}, {1996, 29}, {2400, 29}, {1900, 28},
                      {2100, 28}, {2001, 28}, {1990, 28}, {0, 29},    {-4, 29}};
    for (const auto& c : februaries) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(DaysInMonth(c.Year, 2), c.February);
    }
}

// Months outside 1 to 12 raise EConvertError quoting the month as given, for example '13' is not a
// valid month.
TEST(DaysInMonthTest, RefusesMonthsOutsideOneToTwelveNamingTheMonth) {
    for (int month : {0, 13, -1, 100}) {
        SCOPED_TRACE(month);
        try {
            DaysInMonth(2001, month);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + std::to_string(month) + "' is not a valid month");
        }
    }
}

// The expectations fix the formulas. A day counts from 0, and an hour adds hour/24 only when
// HasHour is true. The month coordinate is the month plus the day fraction over that month's
// length. The year coordinate is the year plus (month - 1 plus that fraction) over 12. For
// 2001/3/15 at hour 12 with an hour column, the month coordinate is 3 + (14 + 0.5) / 31.
TEST(TimeCoordinateTest, PlacesDatesOnEachScale) {
    const struct {
        const char* Name;
        double Value;
        double Expected;
    } cases[] = {
        {"month of a leap February", MonthCoordinate(false, 2000, 2, 29, 0), 2 + 28.0 / 29},
        {"year of a leap February", YearCoordinate(false, 2000, 2, 29, 0), 2000 + (1 + 28.0 / 29) / 12},
        {"month in 2004", MonthCoordinate(false, 2004, 2, 29, 0), 2 + 28.0 / 29},
        {"month of February 1900", MonthCoordinate(false, 1900, 2, 28, 0), 2 + 27.0 / 28},
        {"month of February 2100", MonthCoordinate(false, 2100, 2, 28, 0), 2 + 27.0 / 28},
        {"first of January", YearCoordinate(false, 1990, 1, 1, 0), 1990},
        {"last of December", YearCoordinate(false, 1999, 12, 31, 0), 1999 + (11 + 30.0 / 31) / 12},
        {"year ignores the hour without an hour column", YearCoordinate(false, 2001, 1, 1, 12), 2001},
        {"year counts the hour with an hour column", YearCoordinate(true, 2001, 1, 1, 12),
         2001 + 0.5 / 31 / 12},
        {"month ignores the hour without an hour column", MonthCoordinate(false, 2001, 3, 15, 12),
         3 + 14.0 / 31},
        {"month counts the hour with an hour column", MonthCoordinate(true, 2001, 3, 15, 12), 3 + 14.5 / 31},
        {"month of April", MonthCoordinate(false, 2001, 4, 15, 0), 4 + 14.0 / 30},
        {"first of the month is day 0", DayCoordinate(1, 0), 0},
        {"day with hour", DayCoordinate(15, 12), 14.5},
        {"last day", DayCoordinate(31, 0), 30},
        {"midnight", HourCoordinate(0), 0},
        {"noon", HourCoordinate(12), 0.5},
        {"hour 18", HourCoordinate(18), 0.75},
        {"hour 23", HourCoordinate(23), 23.0 / 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The tolerance only absorbs rounding in the divisions.
        EXPECT_NEAR(c.Value, c.Expected, 1e-12);
    }
}

// One worked example: its data rows, the scale expected, the coordinates of its first and last
// rows, the axis range and the title.
struct WorkedExample {
    const char* Name;
    std::vector<std::string> Rows;
    bool HasHour;
    int Scale;
    double Coordinates[2]; // of the first and the last data row
    AxisRange Axis;
    const char* Title;
};

TEST(TimeAxisTest, GivesTheScaleAxisAndTitleOfTheWorkedExamples) {
    const char* const hour = "Hour ( 2001 , 3 , 15 )";
    // The scale follows the first field in which the first and last rows differ: year 1, month 2,
    // day 3. It is 4 when they fall on the same day, even without an hour column. Titles name the
    // fixed fields, as Month ( 2001 ) or Day ( 2001 , 3 ). A single row gives a range from its
    // coordinate to one more, 0.5 to 1.5 at noon.
    const WorkedExample cases[] = {
        {"ten years", {"1990/1/1", "1999/12/31"}, false, 1, {1990, 1999.9973}, {1990, 2000, 1}, "Year"},
        {"three years", {"2000/1/1", "2002/12/31"}, false, 1, {2000, 2002.9973}, {2000, 2004, 1}, "Year"},
        {"new year's eve", {"2000/12/31", "2001/1/1"}, false, 1, {2000.9973, 2001}, {2000, 2002, 1}, "Year"},
        {"one year", {"2001/1/1", "2001/12/31"}, false, 2, {1, 12.9677}, {0, 15, 5}, "Month ( 2001 )"},
        {"six weeks", {"2001/3/1", "2001/4/15"}, false, 2, {3, 4.4667}, {3, 5, 1}, "Month ( 2001 )"},
        {"one month", {"2001/3/1", "2001/3/31"}, false, 3, {0, 30}, {0, 30, 5}, "Day ( 2001 , 3 )"},
        {"three days", {"2001/3/10", "2001/3/12"}, false, 3, {9, 11}, {9, 12, 1}, "Day ( 2001 , 3 )"},
        {"18 hours", {"2001/3/15/0", "2001/3/15/18"}, true, 4, {0, 0.75}, {0, 1, 1}, hour},
        {"23 hours", {"2001/3/15/0", "2001/3/15/23"}, true, 4, {0, 0.9583}, {0, 2, 1}, hour},
        {"one row", {"2001/3/15"}, false, 4, {0, 0}, {0, 1, 1}, hour},
        {"one row at noon", {"2001/3/15/12"}, true, 4, {0.5, 0.5}, {0.5, 1.5, 1}, hour},
    };
    for (const WorkedExample& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedLog log;
        Load(log, c.Rows, c.HasHour);
        // The axis starts at 0 to 25, so a range of years lies wholly above it and must be written
        // in an order that never crosses.
        MemoryAxis axis(0, 25);

        const TimeScaleChoice choice = ChooseTimeScale(log);
        EXPECT_EQ(choice.Scale, c.Scale);
        // Coordinates in the table are rounded to four places, hence the tolerance 5e-5. For
        // example, 1999/12/31 is 1999 + (11 + 30/31) / 12, about 1999.9973.
        EXPECT_NEAR(TimeCoordinate(choice.Scale, log.HasHour, choice.First), c.Coordinates[0], 5e-5);
        EXPECT_NEAR(TimeCoordinate(choice.Scale, log.HasHour, choice.Last), c.Coordinates[1], 5e-5);

        // SetTimeAxis stores the scale and range in the log fields and writes the same range and
        // title to the axis. TimeAxisTitle rebuilds the title from those fields.
        SetTimeAxis(log, choice, axis);
        EXPECT_EQ(log.TimeScale, c.Scale);
        EXPECT_DOUBLE_EQ(log.TimeAxisMin, c.Axis.Minimum);
        EXPECT_DOUBLE_EQ(log.TimeAxisMax, c.Axis.Maximum);
        EXPECT_DOUBLE_EQ(log.TimeAxisIncrement, c.Axis.Increment);
        EXPECT_EQ(axis.Minimum(), log.TimeAxisMin);
        EXPECT_EQ(axis.Maximum(), log.TimeAxisMax);
        EXPECT_EQ(axis.Increment(), log.TimeAxisIncrement);
        EXPECT_EQ(axis.Title, c.Title);
        EXPECT_EQ(TimeAxisTitle(log), c.Title);
    }
}

// ChooseTimeScale writes only the suffix belonging to its scale and leaves the other two; the year
// scale writes none. The suffix holds the converted numbers, not the cell text. So " 2001" and
// "+03" give ( 2001 , 3 , 5 ), and a year of -5 gives ( -5 ).
TEST(TimeAxisTest, WritesOnlyTheSuffixOfTheChosenScale) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        bool HasHour;
        const char* Suffixes[3]; // month, day, hour
    } cases[] = {
        {"years",
         {"1990/1/1", "1991/1/1"},
         false,
         {" ( earlier month )", " ( earlier day )", " ( earlier hour )"}},
        {"months", {"2001/1/1", "2001/2/1"}, false, {" ( 2001 )", " ( earlier day )", " ( earlier hour )"}},
        {"days, month written 03",
         {"2001/03/1", "2001/3/9"},
         false,
         {" ( earlier month )", " ( 2001 , 3 )", " ( earlier hour )"}},
        {"hours, blanks and zeros",
         {" 2001/+03/05/1", "2001/3/5/7"},
         true,
         {" ( earlier month )", " ( earlier day )", " ( 2001 , 3 , 5 )"}},
        {"negative year", {"-5/1/1", "-5/3/1"}, false, {" ( -5 )", " ( earlier day )", " ( earlier hour )"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedLog log;
        test::SetEarlierTimeAxisFields(log);
        Load(log, c.Rows, c.HasHour);
        ChooseTimeScale(log);
        EXPECT_EQ(log.MonthSuffix, c.Suffixes[0]);
        EXPECT_EQ(log.DaySuffix, c.Suffixes[1]);
        EXPECT_EQ(log.HourSuffix, c.Suffixes[2]);
        // TimeScale stays at the earlier 1 because only SetTimeAxis stores it.
        EXPECT_EQ(log.TimeScale, 1) << "the scale is stored only with the axis";
    }
}

// Rows between the first and last are not looked at. A middle row in another month or year, or one
// that does not convert, changes neither the scale nor the outcome. Equal hours on different days
// still give the day scale.
TEST(TimeAxisTest, ChoosesTheScaleFromTheFirstAndLastRowsOnly) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        bool HasHour;
        int Scale;
    } cases[] = {
        {"a row between in another month", {"2001/3/1", "2001/5/10", "2001/3/20"}, false, 3},
        {"a row between in another year", {"2001/3/1", "1999/3/1", "2001/4/1"}, false, 2},
        {"a bad row between", {"2001/3/1", "x//", "2001/3/2"}, false, 3},
        {"same day, other hours", {"2001/3/15/1", "2001/3/15/9"}, true, 4},
        {"same day, same hour", {"2001/3/15/6", "2001/3/15/6"}, true, 4},
        {"same day, column 3 no hour", {"2001/3/15", "2001/3/15"}, false, 4},
        {"days differ, hours the same", {"2001/3/15/6", "2001/3/16/6"}, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedLog log;
        Load(log, c.Rows, c.HasHour);
        EXPECT_EQ(ChooseTimeScale(log).Scale, c.Scale);
    }
}

// Cells are converted in a fixed order and the first failure is reported. The order is year, month
// and day of the first row, then year, month and day of the last row, then the last row's hour
// before the first row's. A trailing blank or a decimal point is refused. An empty cell, as for a
// blank line or a table with no data rows, fails with empty quotes.
TEST(TimeAxisTest, ReportsTheFirstDateCellThatDoesNotConvert) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        bool HasHour;
        const char* Text; // of the cell named in the error
    } cases[] = {
        {"no data rows", {}, false, ""},
        {"first year before last year", {"x/1/1", "y/1/1"}, false, "x"},
        {"first month before last year", {"2001/m/1", "y/1/1"}, false, "m"},
        {"first day before last year", {"2001/1/d", "y/1/1"}, false, "d"},
        {"last year before last month", {"2001/1/1", "y/m/1"}, false, "y"},
        {"trailing blank in the last day", {"2001/1/1", "2001/1/5 "}, false, "5 "},
        {"blank last line", {"2001/1/1", ""}, false, ""},
        {"last hour before first hour", {"2001/1/1/h1", "2001/1/1/h2"}, true, "h2"},
        {"first hour", {"2001/1/1/h1", "2001/1/1/3"}, true, "h1"},
        {"days before hours", {"2001/1/1/h1", "2001/1/d/h2"}, true, "d"},
        {"decimal year", {"2001.0/1/1", "2001/1/1"}, false, "2001.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedLog log;
        test::SetEarlierTimeAxisFields(log);
        Load(log, c.Rows, c.HasHour);
        try {
            ChooseTimeScale(log);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + std::string(c.Text) + "' is not a valid integer value");
        }
        // A conversion error leaves every earlier field, suffixes included, so no suffix is
        // written before the error.
        ExpectEarlierFileKept(log, true);
    }
}

// These rows convert, so ChooseTimeScale succeeds and may write its suffix, but SetTimeAxis then
// fails. A last coordinate below the first gives Invalid floating point operation, and a month
// outside 1 to 12 fails when its length is looked up. The log's scale and range, and the axis's
// bounds and title, stay as they were, and the axis records no write.
TEST(TimeAxisTest, FailedTimeAxisChangesNeitherFieldsNorAxis) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        bool HasHour;
        const char* Message;
        const char* DaySuffix;
    } cases[] = {
        {"last day before the first",
         {"2001/3/31", "2001/3/1"},
         false,
         "Invalid floating point operation",
         " ( 2001 , 3 )"},
        {"last hour before the first",
         {"2001/3/15/20", "2001/3/15/5"},
         true,
         "Invalid floating point operation",
         " ( earlier day )"},
        {"last year before the first",
         {"2005/1/1", "2001/1/1"},
         false,
         "Invalid floating point operation",
         " ( earlier day )"},
        {"month 13 on the year scale",
         {"2001/13/1", "2002/1/1"},
         false,
         "'13' is not a valid month",
         " ( earlier day )"},
        {"month 0 on the month scale",
         {"2001/3/1", "2001/0/5"},
         false,
         "'0' is not a valid month",
         " ( earlier day )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadedLog log;
        test::SetEarlierTimeAxisFields(log);
        Load(log, c.Rows, c.HasHour);
        MemoryAxis axis(1980, 1990);
        axis.Title = "Year";
        const TimeScaleChoice choice = ChooseTimeScale(log);
        try {
            SetTimeAxis(log, choice, axis);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        ExpectEarlierFileKept(log, false);
        // Only the reversed-day case is on the day scale and writes DaySuffix; the reversed-hour
        // case is on the hour scale, and the others are on the year or month scale.
        EXPECT_EQ(log.DaySuffix, c.DaySuffix) << "the suffix of the new scale has been written";
        EXPECT_EQ(axis.Title, "Year");
        EXPECT_TRUE(axis.Writes.empty());
    }
}

// The scale is overwritten after ChooseTimeScale, so SetTimeAxis itself must refuse any value
// outside 1 to 4 before touching the log or the axis.
TEST(TimeAxisTest, ScaleOutsideOneToFourFailsAndChangesNothing) {
    const struct {
        int Scale;
        const char* Message;
    } cases[] = {
        {0, "'0' is not a valid time scale"},
        {5, "'5' is not a valid time scale"},
        {-1, "'-1' is not a valid time scale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scale);
        LoadedLog log;
        test::SetEarlierTimeAxisFields(log);
        Load(log, {"2001/3/1", "2001/3/31"}, false);
        MemoryAxis axis(1980, 1990);
        axis.Title = "Year";
        TimeScaleChoice choice = ChooseTimeScale(log);
        choice.Scale = c.Scale;
        try {
            SetTimeAxis(log, choice, axis);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        ExpectEarlierFileKept(log, false);
        EXPECT_EQ(axis.Title, "Year");
        EXPECT_TRUE(axis.Writes.empty());
    }
}

// One axis serves four files in turn, so its range jumps from 1990..2000 to 0..30 and back. Each
// move has to be written without the minimum passing the maximum. The same-day file without an
// hour column lands on 0 to 1.
TEST(TimeAxisTest, MovesTheAxisBetweenFilesWithoutAnAxisError) {
    MemoryAxis axis(0, 25);
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        double Minimum;
        double Maximum;
    } files[] = {
        {"years", {"1990/1/1", "1999/12/31"}, 1990, 2000},
        {"days", {"2001/3/1", "2001/3/31"}, 0, 30},
        {"years again", {"1990/1/1", "1999/12/31"}, 1990, 2000},
        {"hours", {"2001/3/15", "2001/3/15"}, 0, 1},
    };
    LoadedLog log;
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        Load(log, file.Rows, false);
        ASSERT_NO_THROW(SetTimeAxis(log, ChooseTimeScale(log), axis));
        EXPECT_EQ(axis.Minimum(), file.Minimum);
        EXPECT_EQ(axis.Maximum(), file.Maximum);
    }
}

} // namespace
} // namespace svo
