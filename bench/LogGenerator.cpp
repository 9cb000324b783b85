/*
 * Writes the benchmark and stress-test log files. GenerateLog lays out a table: description lines,
 * a dash separator, a names line and a units line. Dated hourly rows follow, whose values come
 * from MakeColumns' kinds through PutValue and a fixed-seed Random. GenerateCraftedLog and
 * GenerateHugeTextLog write shaped files to a byte budget, and the block helpers put large
 * repeated content 1 MiB at a time. All output goes through one Writer that buffers it, so each
 * generator ends with Close, which writes the buffered tail and reports a failed write.
 */
#include "bench/LogGenerator.h"
#include "bench/LogWriter.h"
#include "reader/TimeAxis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace svo {

namespace {

// How a value column writes its numbers.
enum class Format {
    Fixed,    // digits, '.', Decimals digits; integer part below IntegerBound
    Signed,   // as Fixed, negative about one time in three
    Exponent, // a mantissa from 1 to below 10 with Decimals digits, then E-x or E+x, |x| <= MaxExponent
};

// Decimals is used by every format; IntegerBound only by Fixed and Signed, MaxExponent only by
// Exponent.
struct ColumnKind {
    Format Kind;
    int Decimals;
    std::uint64_t IntegerBound;
    int MaxExponent;
};

// Name and Unit go into the names and units lines at the same position; Kind picks how PutValue
// writes every cell of the column.
struct ValueColumn {
    std::string Name;
    std::string Unit;
    ColumnKind Kind;
};

// The caller keeps valueColumns at least FractionColumnCount; below it the loop does not run and
// the eight fractions are still returned.
std::vector<ValueColumn> MakeColumns(int valueColumns) {
    // Dry matter in kg/ha with two decimals, nitrogen in kg N/ha with three, as a crop model writes them.
    const ColumnKind dryMatter{Format::Fixed, 2, 10000, 0};
    const ColumnKind nitrogen{Format::Fixed, 3, 100, 0};
    std::vector<ValueColumn> columns = {
        {"WDead", "kg/ha", dryMatter},  {"WLeaf", "kg/ha", dryMatter},  {"WStem", "kg/ha", dryMatter},
        {"WSOrg", "kg/ha", dryMatter},  {"NDead", "kg N/ha", nitrogen}, {"NLeaf", "kg N/ha", nitrogen},
        {"NStem", "kg N/ha", nitrogen}, {"NSOrg", "kg N/ha", nitrogen},
    };
    // The further columns cycle through these kinds; the mix sets the size of a row (about 170 bytes
    // with 20 value columns).
    struct Extra {
        const char* Name;
        const char* Unit;
        ColumnKind Kind;
    };
    static constexpr Extra Extras[] = {
        {"LAI", "m2/m2", {Format::Fixed, 4, 10, 0}},       {"Tsoil", "C", {Format::Signed, 3, 40, 0}},
        {"Theta", "m3/m3", {Format::Fixed, 5, 1, 0}},      {"Drain", "mm", {Format::Exponent, 4, 0, 9}},
        {"Rain", "mm", {Format::Fixed, 3, 50, 0}},         {"Evap", "mm", {Format::Exponent, 4, 0, 5}},
        {"Tair", "C", {Format::Signed, 2, 35, 0}},         {"NO3", "kg N/ha", {Format::Fixed, 4, 200, 0}},
        {"NH4", "kg N/ha", {Format::Exponent, 4, 0, 4}},   {"RootDepth", "cm", {Format::Fixed, 2, 150, 0}},
        {"Radiation", "MJ/m2", {Format::Fixed, 3, 30, 0}}, {"Flux", "mm/d", {Format::Exponent, 4, 0, 12}},
    };
    constexpr int ExtraKinds = static_cast<int>(std::size(Extras));
    for (int i = FractionColumnCount; i < valueColumns; ++i) {
        const int index = i - FractionColumnCount;
        // The extra kinds repeat in order: with 20 value columns the twelve extras appear once,
        // unnumbered; with 25, index 12 becomes "LAI2" and index 13 "Tsoil2" (12 / 12 + 1 = 2).
        const Extra& extra = Extras[index % ExtraKinds];
        std::string name = extra.Name;
        if (index >= ExtraKinds) {
            name += std::to_string(index / ExtraKinds + 1);
        }
        columns.push_back({name, extra.Unit, extra.Kind});
    }
    return columns;
}

// Draws from random in a fixed order per cell, so changing a kind, a column or this code changes
// every later value of the file.
void PutValue(Writer& out, const ColumnKind& kind, Random& random) {
    switch (kind.Kind) {
    case Format::Signed:
        // The sign is drawn before the number, so a zero value can be written with a minus sign.
        if (random.Below(3) == 0) {
            out.Put('-');
        }
        [[fallthrough]];
    case Format::Fixed: {
        std::uint64_t scale = 1;
        for (int i = 0; i < kind.Decimals; ++i) {
            scale *= 10;
        }
        // Fixed example: Decimals 2 and IntegerBound 10000 draw below 1000000, so 123456 is
        // written "1234.56".
        out.PutScaled(random.Below(kind.IntegerBound * scale), kind.Decimals);
        break;
    }
    case Format::Exponent: {
        std::uint64_t scale = 1;
        for (int i = 0; i < kind.Decimals; ++i) {
            scale *= 10;
        }
        // Mantissa from 1 to just below 10.
        out.PutScaled(scale + random.Below(9 * scale), kind.Decimals);
        // With MaxExponent 9 this draws 0..18 and shifts it to -9..9; a zero exponent is written
        // "E+0".
        const int exponent = static_cast<int>(random.Below(2 * kind.MaxExponent + 1)) - kind.MaxExponent;
        out.Put(exponent < 0 ? "E-" : "E+");
        out.PutInteger(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
        break;
    }
    }
}

} // namespace

GeneratedLogLayout GenerateLog(const std::string& path, long long rows, int valueColumns) {
    if (valueColumns < FractionColumnCount) {
        throw std::invalid_argument("a generated log has at least the eight crop-fraction columns");
    }
    if (rows < 0) {
        throw std::invalid_argument("the row count must not be negative");
    }
    const std::vector<ValueColumn> columns = MakeColumns(valueColumns);
    Writer out(path);

    static constexpr std::string_view Description[] = {
        "Velmo benchmark run: synthetic hourly output",
        "Generated with a fixed seed; the values carry no meaning",
        "Crop: winter wheat, soil: sandy loam",
    };
    for (std::string_view line : Description) {
        out.Put(line);
        out.EndLine();
    }
    // The separator is 60 dashes after the three description lines, which the returned layout
    // counts without it.
    out.Put(std::string(60, '-'));
    out.EndLine();

    out.Put("year\tmonth\tmday\thour");
    for (const ValueColumn& column : columns) {
        out.Put('\t');
        out.Put(column.Name);
    }
    out.EndLine();
    // The four date columns have "-" as their unit.
    out.Put("-\t-\t-\t-");
    for (const ValueColumn& column : columns) {
        out.Put('\t');
        out.Put(column.Unit);
    }
    out.EndLine();

    // The fixed seed is what makes the same arguments give the same bytes.
    Random random(20240601);
    int year = 1990;
    int month = 1;
    int day = 1;
    int hour = 0;
    // Each row advances one hour and rolls over by DaysInMonth: the row after 1990-01-31 hour 23
    // is 1990-02-01 hour 0.
    for (long long row = 0; row < rows; ++row) {
        out.PutInteger(static_cast<std::uint64_t>(year));
        out.Put('\t');
        out.PutInteger(static_cast<std::uint64_t>(month));
        out.Put('\t');
        out.PutInteger(static_cast<std::uint64_t>(day));
        out.Put('\t');
        out.PutInteger(static_cast<std::uint64_t>(hour));
        for (const ValueColumn& column : columns) {
            out.Put('\t');
            PutValue(out, column.Kind, random);
        }
        out.EndLine();

        if (++hour == 24) {
            hour = 0;
            if (++day > DaysInMonth(year, month)) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        }
    }
    out.Close();
    return {static_cast<int>(std::size(Description)), valueColumns};
}

// Both shapes begin with a "-" separator line of 3 bytes with its CR LF.
void GenerateCraftedLog(const std::string& path, CraftedShape shape, long long bytes) {
    Writer out(path);
    out.Put("-");
    out.EndLine();
    if (shape == CraftedShape::TabNames) {
        if (bytes < 5) {
            throw std::invalid_argument(
                "a names line of TABs takes at least 5 bytes with its separator line");
        }
        // 3 separator bytes, bytes - 5 TABs and a 2-byte CR LF make exactly bytes; with bytes 5
        // the names line is empty.
        out.Put(std::string(static_cast<std::size_t>(bytes - 5), '\t'));
        out.EndLine();
        out.Close();
        return;
    }
    constexpr int Columns = 1000;
    out.Put("year\tmonth\tmday");
    for (int i = 1; i <= Columns - 3; ++i) {
        out.Put("\tV");
        out.PutInteger(static_cast<std::uint64_t>(i));
    }
    out.EndLine();
    out.Put("-");
    for (int i = 1; i < Columns; ++i) {
        out.Put("\t-");
    }
    out.EndLine();
    // 64 bare CRs with no LF, the blank lines of this shape.
    const std::string blankLines(64, '\r');
    out.Put(blankLines);
    std::string row = "2001\t1\t1";
    for (int i = 3; i < Columns; ++i) {
        row += "\t0.5";
    }
    // Counting starts from what is already put; each row adds its 3996 bytes plus CR LF, and rows
    // stop at the first whole row at or past bytes, so the file can exceed bytes by up to one row.
    long long written = static_cast<long long>(out.Size());
    while (written < bytes) {
        out.Put(row);
        out.EndLine();
        written += static_cast<long long>(row.size()) + 2;
    }
    out.Close();
}

namespace {

// The separator line, then the names and units of dates and one value: the head of a file whose
// data carries the huge part.
void PutValueHead(Writer& out) {
    out.PutLine("-");
    out.PutLine("year\tmonth\tmday\tValue");
    out.PutLine("-\t-\t-\tmm");
}

// Puts bytes bytes of block, the block from its start each time, a block at a time.
void PutBlocks(Writer& out, std::string_view block, long long bytes) {
    while (bytes > 0) {
        const auto part =
            static_cast<std::size_t>(std::min<long long>(bytes, static_cast<long long>(block.size())));
        out.Put(block.substr(0, part));
        out.Flush();
        bytes -= static_cast<long long>(part);
    }
}

// Puts count bytes of pattern repeated, a block at a time.
void PutRepeated(Writer& out, std::string_view pattern, long long count) {
    // pattern must not be empty; its cycle restarts at each 1 MiB block, so a pattern whose length
    // does not divide 2^20 breaks at block boundaries.
    std::string block(std::size_t{1} << 20, ' ');
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = pattern[i % pattern.size()];
    }
    PutBlocks(out, block, count);
}

// Puts count copies of text, a block of whole copies at a time.
void PutCopies(Writer& out, std::string_view text, long long count) {
    // A block holds whole copies only, so every piece PutBlocks writes ends on a copy boundary;
    // "x\r\n" gives 349525 copies, 1048575 bytes, and a text over 1 MiB gives one copy per block.
    const long long perBlock = std::max<long long>(1, (1 << 20) / static_cast<long long>(text.size()));
    std::string block;
    block.reserve(static_cast<std::size_t>(perBlock) * text.size());
    for (long long i = 0; i < perBlock; ++i) {
        block.append(text);
    }
    PutBlocks(out, block, count * static_cast<long long>(text.size()));
}

} // namespace

void GenerateHugeTextLog(const std::string& path, HugeTextShape shape, long long bytes) {
    // Larger than any shape's fixed head or tail, so rest() stays non-negative for every shape.
    constexpr long long FixedPart = 128;
    if (bytes < FixedPart) {
        throw std::invalid_argument("a huge-text log takes at least 128 bytes");
    }
    Writer out(path);
    // Evaluated at each call, so after a head is put it is the budget left.
    const auto rest = [&out, bytes] { return bytes - static_cast<long long>(out.Size()); };
    switch (shape) {
    case HugeTextShape::LongDescription:
        PutRepeated(out, "lorem ipsum dolor sit amet ", rest());
        break;
    case HugeTextShape::NulBytes:
        PutRepeated(out, std::string_view("\0", 1), rest());
        break;
    case HugeTextShape::HugeCell:
        PutValueHead(out);
        out.Put("2001\t1\t1\t");
        PutRepeated(out, "1234567890", rest());
        break;
    case HugeTextShape::NulAfterRows: {
        PutValueHead(out);
        // A few rows, so that the NUL bytes carry the size.
        for (std::string_view row : {"2001\t1\t1\t0.5", "2001\t1\t2\t0.25", "2001\t1\t3\t1"}) {
            out.PutLine(row);
        }
        PutRepeated(out, std::string_view("\0", 1), rest());
        break;
    }
    case HugeTextShape::ManyLinesCrLf:
    case HugeTextShape::ManyLinesCr: {
        const std::string_view end = shape == HugeTextShape::ManyLinesCr ? "\r" : "\r\n";
        std::string tail;
        for (std::string_view line :
             {"-", "year\tmonth\tmday\tValue", "-\t-\t-\tmm", "2001\t1\t1\t0.5", "2001\t1\t2\t0.25"}) {
            tail.append(line).append(end);
        }
        // Appended by length: GCC 12 at -O3 sees a false overlap in "x" + std::string.
        std::string line(1, 'x');
        line.append(end);
        // Integer division drops a partial line and the tail is put after: at 128 bytes with CR
        // LF, (128 - 65) / 3 = 21 lines, 63 + 65 = 128 bytes.
        PutCopies(out, line,
                  (rest() - static_cast<long long>(tail.size())) / static_cast<long long>(line.size()));
        out.Put(tail);
        break;
    }
    case HugeTextShape::NoSeparatorTable: {
        // The units line would begin with '-' and so be the separator: the table has none.
        out.PutLine("year\tmonth\tmday\tValue");
        constexpr std::string_view row = "1990\t1\t1\t25\r\n";
        // The 23-byte names line leaves 105 bytes, room for 8 rows of 13 bytes, so a 128-byte
        // request gives 127 bytes.
        PutCopies(out, row, rest() / static_cast<long long>(row.size()));
        break;
    }
    }
    out.Close();
}

} // namespace svo
