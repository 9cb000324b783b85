#pragma once

#include <string>

namespace svo {

// What a generated log looks like, so that its readers (the pandas comparison among them) can skip
// the right lines.
struct GeneratedLogLayout {
    int DescriptionLines = 0; // lines before the separator line
    int ValueColumns = 0;     // columns after year, month, mday and hour
};

// The fewest value columns a generated log has: the eight crop fractions, so both totals are computed.
inline constexpr int FractionColumnCount = 8;

// Writes a log of rows hourly data rows from 1990-01-01 hour 0 with valueColumns value columns (at
// least the eight crop fractions), CR LF line ends. The same arguments always give the same bytes.
// Throws std::runtime_error when the file cannot be written.
GeneratedLogLayout GenerateLog(const std::string& path, long long rows, int valueColumns);

// Shapes of crafted or corrupt files whose table once took many times the file's size in memory.
enum class CraftedShape {
    TabNames,      // a names line of nothing but TABs, and nothing after it
    BlankThenWide, // 1000 columns, 64 blank lines after the units line, then rows of 1000 fields
};

// Writes a file of that shape of bytes bytes (TabNames, at least 5) or, for BlankThenWide, the first
// whole row at or past them. Throws std::runtime_error when the file cannot be written.
void GenerateCraftedLog(const std::string& path, CraftedShape shape, long long bytes);

// Shapes whose one huge line or cell the windows once tried to show whole, in the memo or quoted in
// an error box.
enum class HugeTextShape {
    LongDescription, // one description line of words and blanks, without a line end: rejected
    HugeCell,        // a valid header, then one data line whose value cell is all digits
    NulBytes,        // nothing but NUL bytes: one description line, rejected
    NulAfterRows,    // valid data rows, then NUL bytes that make one more data line
    // Shapes of millions of short description lines, which the memo once showed one block each:
    ManyLinesCrLf,    // description lines "x" with CR LF, then a valid head and two data rows
    ManyLinesCr,      // the same with CR alone ending every line
    NoSeparatorTable, // a names line and rows of a table without its separator line: rejected
};

// Writes a file of that shape of bytes bytes (at least 128, for its fixed part); the shapes of many
// lines write whole lines only, up to the last that fits. Throws std::runtime_error when the file
// cannot be written.
void GenerateHugeTextLog(const std::string& path, HugeTextShape shape, long long bytes);

} // namespace svo
