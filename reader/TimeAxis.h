#pragma once

#include <string>

namespace svo {

class BoundedAxis;
struct LoadedLog;

// The date of a data row: year, month and day from table columns 0 to 2, the hour from column 3 when
// the file has an hour column and 0 otherwise.
struct RowDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
};

// Raises EConvertError on a date cell that is not a whole number.
RowDate ReadRowDate(const LoadedLog& log, int row);

// Gregorian month lengths. A month outside 1 to 12 raises EConvertError naming the month.
int DaysInMonth(int year, int month);

// Positions on the time axis, computed in extended precision. The year and month coordinates count
// the hour only when the file has an hour column.
double YearCoordinate(bool hasHour, int year, int month, int day, int hour);
double MonthCoordinate(bool hasHour, int year, int month, int day, int hour);
double DayCoordinate(int day, int hour);
double HourCoordinate(int hour);

// The coordinate of a date on the time scale given (1 years, 2 months, 3 days, 4 hours); 0 for any
// other scale.
double TimeCoordinate(int timeScale, bool hasHour, const RowDate& date);

// The time scale chosen from the first and last data rows, with their dates.
struct TimeScaleChoice {
    int Scale = 0;
    RowDate First;
    RowDate Last;
};

// Picks the scale and writes its suffix into log; raises on a date cell that does not convert.
TimeScaleChoice ChooseTimeScale(LoadedLog& log);

// Ranges and titles the main chart's time axis and stores TimeScale and the time-axis fields in log.
// A last row dated before the first raises EInvalidOp, and a scale outside 1 to 4 raises Exception;
// either changes nothing of the fields or the axis.
void SetTimeAxis(LoadedLog& log, const TimeScaleChoice& choice, BoundedAxis& bottomAxis);

// The time-axis title for the scale stored in log ("Year", "Month ( 2001 )", ...).
std::string TimeAxisTitle(const LoadedLog& log);

} // namespace svo
