#pragma once

#include "reader/LogTable.h"
#include "reader/NameLists.h"

#include <string>
#include <string_view>

namespace svo {

inline constexpr std::string_view TotalDMName = "Total DM";
inline constexpr std::string_view TotalNName = "Total N";
inline constexpr std::string_view DryMatterFractionNames[4] = {"WDead", "WLeaf", "WStem", "WSOrg"};
inline constexpr std::string_view NitrogenFractionNames[4] = {"NDead", "NLeaf", "NStem", "NSOrg"};

// Everything a reading loads, owned by the main window for its whole life.
struct LoadedLog {
    LogTable StringGrid1;

    NameList VariableNames;     // plottable names in display form, then the added totals
    NameList ColumnNames;       // every column name in display form; the index is the table column
    NameList SortedColumnNames; // the names as read, for the crop-fraction presence test
    NameList Depths;            // depth texts of the profile columns

    bool HasHour = false;
    bool HasTotalDM = false;
    bool HasTotalN = false;
    int FirstProfileColumn = 0;
    std::string ProfileVariable;

    int TimeScale = 0; // 1 years, 2 months, 3 days, 4 hours; 0 before the first file
    double TimeAxisMin = 0;
    double TimeAxisMax = 0;
    double TimeAxisIncrement = 0;
    std::string MonthSuffix;
    std::string DaySuffix;
    std::string HourSuffix;

    // The table column of a name: the first entry of ColumnNames equal to it exactly, or -1. The name
    // of a computed total finds the column the reader added, even when the file has a column of that
    // name itself.
    int ColumnOf(std::string_view name) const;
    // The column of a crop-fraction name: the exact one when a column has it, otherwise the first
    // matched as the presence test matches (letter case ignored), so that each fraction reads its own.
    int FractionColumnOf(std::string_view name) const;
};

} // namespace svo
