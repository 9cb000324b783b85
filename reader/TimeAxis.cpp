/*
 * Turns the date cells of the loaded log's table into positions on the chart's time axis and
 * ranges that axis. ChooseTimeScale reads the first data row (row 2) and the last row. It picks
 * the coarsest unit in which their dates differ and stores a title suffix naming the parts they
 * share. SetTimeAxis then maps both dates through TimeCoordinate, gets bounds from NiceAxisRange,
 * and stores them with the scale in log before titling the axis. Plots call ReadRowDate and
 * TimeCoordinate per row with the same scale numbers, 1 to 4.
 */
#include "reader/TimeAxis.h"

#include "platform/runtime/BoundedAxis.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "reader/LoadedLog.h"
#include "reader/NiceAxisRange.h"

#include <cmath>

namespace svo {

// Column 3 is read only when the log has an hour column; otherwise Hour stays 0, so DayCoordinate
// and HourCoordinate place such a row at the start of its day.
RowDate ReadRowDate(const LoadedLog& log, int row) {
    const LogTable& grid = log.StringGrid1;
    // Plots read the rows in order: fetch a later row's text while this one is converted.
    constexpr int PrefetchDistance = 16;
    grid.PrefetchRow(row + PrefetchDistance);
    RowDate date;
    date.Year = StrToInt(grid.Cell(0, row));
    date.Month = StrToInt(grid.Cell(1, row));
    date.Day = StrToInt(grid.Cell(2, row));
    date.Hour = log.HasHour ? StrToInt(grid.Cell(3, row)) : 0;
    return date;
}

// The month is checked first so that Lengths[month - 1] stays in bounds. For February: 2000 gives
// 29, because it divides by 400; 1900 gives 28, because it divides by 100 but not by 400; 2004
// gives 29.
int DaysInMonth(int year, int month) {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw EConvertError("'" + IntToStr(month) + "' is not a valid month");
    }
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return Lengths[month - 1];
}

namespace {

// Hour 6 gives 0.25 of a day; without an hour column the hour is ignored.
long double DayFraction(bool hasHour, int hour) {
    return hasHour ? static_cast<long double>(hour) / 24 : 0.0L;
}

} // namespace

// Example with an hour column, 2001-03-16 at hour 12: inMonth = (15 + 0.5) / 31 = 0.5, and the
// result is 2001 + (2 + 0.5) / 12 ≈ 2001.2083. A bad month throws from DaysInMonth before anything
// is computed.
double YearCoordinate(bool hasHour, int year, int month, int day, int hour) {
    const long double monthLength = DaysInMonth(year, month);
    const long double inMonth =
        (static_cast<long double>(day) - 1 + DayFraction(hasHour, hour)) / monthLength;
    return static_cast<double>(year + ((static_cast<long double>(month) - 1) + inMonth) / 12);
}

// The first instant of a month lands on the month number itself. March 16 at hour 12 gives 3 +
// 15.5 / 31 = 3.5.
double MonthCoordinate(bool hasHour, int year, int month, int day, int hour) {
    const long double monthLength = DaysInMonth(year, month);
    return static_cast<double>(month + (static_cast<long double>(day) - 1 + DayFraction(hasHour, hour)) /
                                           monthLength);
}

// Day 5 at hour 18 gives 4 + 0.75 = 4.75; day 1 at hour 0 gives 0.
double DayCoordinate(int day, int hour) {
    return static_cast<double>((static_cast<long double>(day) - 1) + static_cast<long double>(hour) / 24);
}

// Measured in days, so hours 0 to 23 map to 0 to about 0.958; hour 12 gives 0.5.
double HourCoordinate(int hour) {
    return static_cast<double>(static_cast<long double>(hour) / 24);
}

double TimeCoordinate(int timeScale, bool hasHour, const RowDate& date) {
    switch (timeScale) {
    case 1:
        return YearCoordinate(hasHour, date.Year, date.Month, date.Day, date.Hour);
    case 2:
        return MonthCoordinate(hasHour, date.Year, date.Month, date.Day, date.Hour);
    case 3:
        return DayCoordinate(date.Day, date.Hour);
    case 4:
        return HourCoordinate(date.Hour);
    default:
        return 0;
    }
}

// Example: 2001-01-05 to 2001-03-10 share the year but not the month, so the scale is 2 and
// MonthSuffix becomes " ( 2001 )". Only the chosen scale's suffix is written; the other suffixes
// keep whatever they held.
TimeScaleChoice ChooseTimeScale(LoadedLog& log) {
    const LogTable& grid = log.StringGrid1;
    const int firstRow = 2;
    const int lastRow = grid.RowCount() - 1;
    TimeScaleChoice choice;
    // The order of conversion decides which bad cell is reported.
    choice.First.Year = StrToInt(grid.Cell(0, firstRow));
    choice.First.Month = StrToInt(grid.Cell(1, firstRow));
    choice.First.Day = StrToInt(grid.Cell(2, firstRow));
    choice.Last.Year = StrToInt(grid.Cell(0, lastRow));
    choice.Last.Month = StrToInt(grid.Cell(1, lastRow));
    choice.Last.Day = StrToInt(grid.Cell(2, lastRow));
    if (log.HasHour) {
        choice.Last.Hour = StrToInt(grid.Cell(3, lastRow));
        choice.First.Hour = StrToInt(grid.Cell(3, firstRow));
    }
    const RowDate& first = choice.First;
    const RowDate& last = choice.Last;
    if (first.Year != last.Year) {
        choice.Scale = 1;
    } else if (first.Month != last.Month) {
        choice.Scale = 2;
        log.MonthSuffix = " ( " + IntToStr(first.Year) + " )";
    } else if (first.Day != last.Day) {
        choice.Scale = 3;
        log.DaySuffix = " ( " + IntToStr(first.Year) + " , " + IntToStr(first.Month) + " )";
    } else {
        choice.Scale = 4;
        log.HourSuffix =
            " ( " + IntToStr(first.Year) + " , " + IntToStr(first.Month) + " , " + IntToStr(first.Day) + " )";
    }
    return choice;
}

std::string TimeAxisTitle(const LoadedLog& log) {
    switch (log.TimeScale) {
    case 1:
        return "Year";
    case 2:
        return "Month" + log.MonthSuffix;
    case 3:
        return "Day" + log.DaySuffix;
    case 4:
        return "Hour" + log.HourSuffix;
    default:
        return {};
    }
}

// Index 0 is unused, so the scale is checked before it indexes WantedIntervals.
void SetTimeAxis(LoadedLog& log, const TimeScaleChoice& choice, BoundedAxis& bottomAxis) {
    static constexpr int WantedIntervals[5] = {0, 10, 3, 5, 12};
    if (choice.Scale < 1 || choice.Scale > 4) {
        throw Exception("'" + IntToStr(choice.Scale) + "' is not a valid time scale");
    }
    const double first = TimeCoordinate(choice.Scale, log.HasHour, choice.First);
    const double last = TimeCoordinate(choice.Scale, log.HasHour, choice.Last);
    AxisRange range = NiceAxisRange(WantedIntervals[choice.Scale], first, last);
    // Steps finer than one unit are widened to 1. For example, a range of 0 to 0.5 by 0.1 becomes
    // 0 to 1 by 1: trunc(0) = 0 and trunc(0.5) + 1 = 1.
    if (range.Increment < 1) {
        range.Increment = 1;
        range.Minimum = std::trunc(range.Minimum);
        range.Maximum = std::trunc(range.Maximum) + 1;
    }
    log.TimeAxisMin = range.Minimum;
    log.TimeAxisMax = range.Maximum;
    log.TimeAxisIncrement = range.Increment;
    // TimeScale is stored before TimeAxisTitle runs, because the title is read back from
    // log.TimeScale.
    log.TimeScale = choice.Scale;
    bottomAxis.SetTitle(TimeAxisTitle(log));
    SetAxisRange(bottomAxis, range);
}

} // namespace svo
