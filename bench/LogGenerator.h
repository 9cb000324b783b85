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

} // namespace svo
