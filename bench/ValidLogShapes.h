#pragma once

#include <string>

namespace svo {

// Valid logs whose reading was once refused for memory although the machine could hold them.
enum class ValidShape {
    Dates,          // year, month, mday only, one date a year (the narrowest rows)
    DatesDryMatter, // the same and the four dry-matter fractions of one digit (one total per row)
    DatesOneValue,  // the same and one value column of one digit
    Daily,          // year, month, mday and columns value columns of numbers as a crop model writes,
                    // the dry-matter fractions first
    Wide,           // columns value columns (a million, say) and a few rows
    BlankData,      // a valid head, then blank data lines only
};

// Writes rows data rows of the shape; the years go round so that every date cell keeps its width
// (yearly from 1000 to 9999 for the three Dates shapes, daily from 1900 to 2099 for the others);
// columns counts the value columns of Daily and Wide. The same arguments
// always give the same bytes. Throws std::runtime_error when the file cannot be written.
void GenerateValidLog(const std::string& path, ValidShape shape, long long rows, int columns);

} // namespace svo
