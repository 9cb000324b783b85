/*
 * Tests a table of text cells addressed by column and row. Its column and row counts are kept
 * apart from the cells: counts are held at one or more and never clear a cell, while any cell at a
 * non-negative index can be written and read. A line is split at TABs into the fields of one row,
 * with LFs dropped, and later writes to a row replace only the cells they reach. Further tests
 * fill the table with texts of many sizes, including some at block edges, and stop its growth with
 * a memory budget. They also check that MeasureRows gives exactly the room ReserveRows sets aside,
 * so writing measured rows grows no store.
 */
#include "reader/LogTable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace svo {
namespace {

using test::Repeated;

// Reads the first `columns` cells of one row in column order, so a whole row can be compared with
// an expected vector in one EXPECT_EQ; Cell takes the column first and the row second.
std::vector<std::string> RowCells(const LogTable& table, int row, int columns) {
    std::vector<std::string> cells;
    for (int col = 0; col < columns; ++col) {
        cells.emplace_back(table.Cell(col, row));
    }
    return cells;
}

// A fresh table reports one column and one row, and a read far outside them, at column 40 and row
// 70, gives empty text rather than failing.
TEST(LogTableTest, NewTableHasOneEmptyCell) {
    LogTable table;
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cell(0, 0), "");
    EXPECT_EQ(table.Cell(40, 70), "");
}

// Set is long long so that values below the int range, such as LLONG_MIN, reach the setters; Count
// is what each count must read back as.
struct CountCase {
    const char* Name;
    long long Set;
    int Count;
};

// Every value below one reads back as one, while values from one up to INT_MAX are kept exactly as
// given.
TEST(LogTableTest, CountsBelowOneBecomeOne) {
    const CountCase cases[] = {
        {"zero", 0, 1}, {"minus one", -1, 1},       {"far below", LLONG_MIN, 1},   {"one", 1, 1},
        {"two", 2, 2},  {"many", 1000000, 1000000}, {"largest", INT_MAX, INT_MAX},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTable table;
        table.SetColCount(c.Set);
        table.SetRowCount(c.Set);
        EXPECT_EQ(table.ColCount(), c.Count);
        EXPECT_EQ(table.RowCount(), c.Count);
    }
}

// Writing a cell never grows the counts, yet the cell at (5,7) stays readable while the counts are
// still 1.
TEST(LogTableTest, KeepsCellsWrittenOutsideTheCounts) {
    LogTable table;
    table.SetCell(5, 7, "outside");
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cell(5, 7), "outside");

    table.SetColCount(10);
    table.SetRowCount(10);
    EXPECT_EQ(table.Cell(5, 7), "outside") << "the cell belongs to the table once the counts include it";
    // A column count of 0 reads back as 1, so here the counts shrink below the cell's position and
    // then grow past it again.
    table.SetColCount(0);
    table.SetRowCount(2);
    table.SetColCount(10);
    table.SetRowCount(10);
    EXPECT_EQ(table.Cell(5, 7), "outside") << "changing a count never clears a cell";
}

// A second write to the same cell replaces its text whether the new text is longer or empty; the
// neighbouring cells (0,1) and (1,0) were never written and read empty.
TEST(LogTableTest, WritingReplacesTheText) {
    LogTable table;
    table.SetCell(1, 1, "first");
    table.SetCell(1, 1, "second, longer text");
    EXPECT_EQ(table.Cell(1, 1), "second, longer text");
    table.SetCell(1, 1, "");
    EXPECT_EQ(table.Cell(1, 1), "");
    EXPECT_EQ(table.Cell(0, 1), "");
    EXPECT_EQ(table.Cell(1, 0), "");
}

// Reads at a negative index give empty text, but writes there, through SetCell or SetRowFromLine,
// throw EListError whose message carries the index; the cell (0,0) written first survives the
// refused writes.
TEST(LogTableTest, NegativeIndexesReadEmptyAndRefuseWrites) {
    LogTable table;
    table.SetCell(0, 0, "x");
    EXPECT_EQ(table.Cell(-1, 0), "");
    EXPECT_EQ(table.Cell(0, -1), "");
    try {
        table.SetCell(-1, 0, "y");
        ADD_FAILURE() << "wrote to column -1";
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message(), "List index out of bounds (-1)");
    }
    EXPECT_THROW(table.SetCell(0, -3, "y"), EListError);
    EXPECT_THROW(table.SetRowFromLine(-1, "a\tb"), EListError);
    EXPECT_EQ(table.Cell(0, 0), "x");
}

// Fills cells from a line, from SetCell inside the counts, and far outside them at (50,90), so
// Clear is seen to empty all three kinds and to reset both counts to one.
TEST(LogTableTest, ClearEmptiesEveryCellAlsoOutsideTheCounts) {
    LogTable table;
    const std::string line = "a\tb\tc";
    table.SetRowFromLine(2, line);
    table.SetCell(1, 0, "name");
    table.SetCell(50, 90, "far away");
    table.SetColCount(3);
    table.SetRowCount(3);

    table.Clear();

    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cell(0, 2), "");
    EXPECT_EQ(table.Cell(2, 2), "");
    EXPECT_EQ(table.Cell(1, 0), "");
    EXPECT_EQ(table.Cell(50, 90), "");

    // A cleared table takes new texts like a new one.
    table.SetCell(50, 90, "again");
    EXPECT_EQ(table.Cell(50, 90), "again");
}

struct LineCase {
    const char* Name;
    std::string Line;
    std::vector<std::string> Fields;
};

// Each case writes its line to row 3 of a fresh table; the field count is always one more than the
// number of TABs, so an empty line is one empty field, and LFs vanish instead of ending a field,
// so "a\nb\tc\n" gives "ab" and "c".
TEST(LogTableTest, SplitsALineIntoFieldsAtTabs) {
    // A 300-character field, longer than the 254 to 256 character fields tested next to it.
    const std::string longField(300, 'v');
    const LineCase cases[] = {
        {"empty line is one empty field", "", {""}},
        {"one field", "1990", {"1990"}},
        {"two fields", "a\tb", {"a", "b"}},
        {"only a TAB", "\t", {"", ""}},
        {"empty field between", "a\t\tb", {"a", "", "b"}},
        {"trailing TAB", "a\t", {"a", ""}},
        {"leading TAB", "\ta", {"", "a"}},
        {"blanks belong to the field", " a \t b ", {" a ", " b "}},
        {"LFs are dropped", "a\nb\tc\n", {"ab", "c"}},
        {"a field of an LF only is empty", "\n\tx", {"", "x"}},
        {"LF next to TAB", "a\n\t\nb", {"a", "b"}},
        {"LF beyond the first 16 characters", "0123456789abcdefgh\nij\tk", {"0123456789abcdefghij", "k"}},
        {"field of 254 characters", std::string(254, 'x') + "\ty", {std::string(254, 'x'), "y"}},
        {"field of 255 characters", std::string(255, 'x') + "\ty", {std::string(255, 'x'), "y"}},
        {"field of 256 characters", "y\t" + std::string(256, 'x'), {"y", std::string(256, 'x')}},
        {"long field between short ones", "a\t" + longField + "\tb", {"a", longField, "b"}},
        {"long field with LFs", "a\t" + longField + "\n\n\tb", {"a", longField, "b"}},
        {"field longer than 65535", std::string(70000, 'w') + "\tz", {std::string(70000, 'w'), "z"}},
        {"field longer than 65535 with an LF",
         std::string(70000, 'w') + "\n\tz",
         {std::string(70000, 'w'), "z"}},
        {"8-bit characters", "\xe9t\xe9\t\xff", {"\xe9t\xe9", "\xff"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTable table;
        // SetRowFromLine returns the number of fields it wrote.
        EXPECT_EQ(table.SetRowFromLine(3, c.Line), static_cast<int>(c.Fields.size()));
        EXPECT_EQ(RowCells(table, 3, static_cast<int>(c.Fields.size())), c.Fields);
        // Rows 2 and 4 on either side, and the column just past the last field, must stay empty.
        EXPECT_EQ(table.Cell(static_cast<int>(c.Fields.size()), 3), "") << "no field after the last";
        EXPECT_EQ(table.Cell(0, 2), "");
        EXPECT_EQ(table.Cell(0, 4), "");
        EXPECT_EQ(table.ColCount(), 1) << "writing never changes the counts";
        EXPECT_EQ(table.RowCount(), 1);
    }
}

// Field counts just below, at and above 1024, and far beyond it; field i holds "f" followed by i,
// so each cell proves its own column.
TEST(LogTableTest, HoldsLinesWithThousandsOfFields) {
    for (int count : {1023, 1024, 1025, 5000}) {
        SCOPED_TRACE(count);
        std::string line;
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                line += '\t';
            }
            line += "f" + std::to_string(i);
        }
        LogTable table;
        ASSERT_EQ(table.SetRowFromLine(2, line), count);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(table.Cell(i, 2), "f" + std::to_string(i)) << "column " << i;
        }
        EXPECT_EQ(table.Cell(count, 2), "");
    }
}

// Rows 0 to 3 come from lines; SetCell then overrides (1,1) inside row 1's fields and adds (5,3)
// past row 3's single field.
TEST(LogTableTest, RowsFromLinesAndWrittenCellsStayApart) {
    LogTable table;
    const std::vector<std::string> lines = {"r0a\tr0b", "r1a\tr1b\tr1c", "", "r3a"};
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        table.SetRowFromLine(row, lines[static_cast<std::size_t>(row)]);
    }
    table.SetCell(1, 1, "written");
    table.SetCell(5, 3, "beyond");

    // Row 0 has two fields, so its third cell reads empty; the empty line gives row 2 only empty
    // cells.
    EXPECT_EQ(RowCells(table, 0, 3), (std::vector<std::string>{"r0a", "r0b", ""}));
    EXPECT_EQ(RowCells(table, 1, 3), (std::vector<std::string>{"r1a", "written", "r1c"}));
    EXPECT_EQ(RowCells(table, 2, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(RowCells(table, 3, 6), (std::vector<std::string>{"r3a", "", "", "", "", "beyond"}));
}

// A second line over the same row replaces columns 0 up to its own field count and leaves the
// rest: "a\tb\tc" then "x" gives "x", "b", "c".
TEST(LogTableTest, WritingALineOverARowChangesOnlyTheCellsItHasFieldsFor) {
    struct Case {
        const char* Name;
        std::string First;
        std::string Second;
        std::vector<std::string> Row;
    };
    const Case cases[] = {
        {"shorter line keeps the further cells", "a\tb\tc", "x", {"x", "b", "c"}},
        {"longer line replaces all", "a", "x\ty\tz", {"x", "y", "z"}},
        {"line with LFs over a plain one", "a\tb\tc", "x\ny\tw", {"xy", "w", "c"}},
        {"plain line over one with LFs", "a\n\tb\n\tc", "x", {"x", "b", "c"}},
        {"wide row over a narrow one", "a\tb\tc", std::string(300, 'x'), {std::string(300, 'x'), "b", "c"}},
        {"narrow row over a wide one",
         "a\t" + std::string(300, 'b') + "\tc",
         "x",
         {"x", std::string(300, 'b'), "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTable table;
        table.SetRowFromLine(2, c.First);
        table.SetRowFromLine(2, c.Second);
        EXPECT_EQ(RowCells(table, 2, 3), c.Row);
    }
}

// Cells written before a shorter line keep their columns: "total" at column 4 survives a
// three-field line, and column 3 stays empty.
TEST(LogTableTest, LineOverWrittenCellsReplacesOnlyItsFields) {
    LogTable table;
    table.SetCell(0, 2, "old0");
    table.SetCell(1, 2, "old1");
    table.SetCell(4, 2, "total");
    table.SetRowFromLine(2, "a\tb\tc");
    EXPECT_EQ(RowCells(table, 2, 5), (std::vector<std::string>{"a", "b", "c", "", "total"}));

    // A computed total written after the line replaces the field at its position.
    table.SetRowFromLine(3, "a\tb\tc\td\tfield");
    table.SetCell(4, 3, "3.875");
    EXPECT_EQ(RowCells(table, 3, 5), (std::vector<std::string>{"a", "b", "c", "d", "3.875"}));
}

// Many owned texts of many sizes, so the table's storage grows through several blocks; each cell
// must still read back its own text.
TEST(LogTableTest, KeepsManyWrittenTextsOfAnySize) {
    // Eight columns over 4000 rows, plus a large text in column 9 of every 600th row; rows 0, 600
    // up to 3600 give row/600 from 0 to 6, one for each of the seven bigSizes.
    LogTable table;
    // The sizes sit on either side of 0xFFFF and of 1 MiB, plus one of 3 MiB.
    const std::size_t bigSizes[] = {
        0xFFFE, 0xFFFF, 0x10000, (std::size_t{1} << 20) - 8, std::size_t{1} << 20, (std::size_t{1} << 20) + 1,
        3 << 20};
    auto textOf = [](int col, int row) {
        // Lengths run from 0 to 399 and the row number is appended, so texts differ between rows;
        // for column 3, row 5: (393 + 85) % 400 = 78 copies of 'i', then "5".
        const std::size_t length = static_cast<std::size_t>((col * 131 + row * 17) % 400);
        return std::string(length, static_cast<char>('a' + (col + row) % 26)) + std::to_string(row);
    };
    for (int row = 0; row < 4000; ++row) {
        for (int col = 0; col < 8; ++col) {
            table.SetCell(col, row, textOf(col, row));
        }
        if (row % 600 == 0) {
            const std::size_t size = bigSizes[static_cast<std::size_t>(row / 600)];
            table.SetCell(9, row, std::string(size, 'B'));
        }
    }
    for (int row = 0; row < 4000; ++row) {
        for (int col = 0; col < 8; ++col) {
            ASSERT_EQ(table.Cell(col, row), textOf(col, row)) << "column " << col << ", row " << row;
        }
        if (row % 600 == 0) {
            const std::size_t size = bigSizes[static_cast<std::size_t>(row / 600)];
            ASSERT_EQ(table.Cell(9, row), std::string(size, 'B')) << "row " << row;
        }
    }
}

// A fresh table's first text may be larger than 0xFFFF or 1 MiB; a small text and an empty one
// written after it still read back.
TEST(LogTableTest, FirstWrittenTextMayBeLarge) {
    for (std::size_t size : {std::size_t{0xFFFF}, std::size_t{1} << 20, (std::size_t{1} << 20) + 100}) {
        SCOPED_TRACE(size);
        LogTable table;
        table.SetCell(0, 0, std::string(size, 'q'));
        table.SetCell(1, 0, "small");
        table.SetCell(2, 0, "");
        EXPECT_EQ(table.Cell(0, 0), std::string(size, 'q'));
        EXPECT_EQ(table.Cell(1, 0), "small");
        EXPECT_EQ(table.Cell(2, 0), "");
    }
}

// Texts are kept in blocks of 1 MiB; a text that fills one exactly leaves no room, and an empty text
// written next must not be placed past its end.
TEST(LogTableTest, KeepsAnEmptyTextWrittenRightAfterAFullBlock) {
    const std::size_t block = std::size_t{1} << 20;
    const struct {
        const char* Name;
        std::vector<std::string> Before;
    } cases[] = {
        // A text of this length takes 8 bytes more for its length.
        {"first block", {std::string(block - 8, 'x')}},
        {"later block", {"a", std::string(block - 8, 'x')}},
    };
    // Writes the texts of Before to columns 0 onward, then an empty text in the next column and
    // "next" after that; the empty cell must still read empty after "next" is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTable table;
        int col = 0;
        for (const std::string& text : c.Before) {
            table.SetCell(col++, 0, text);
        }
        table.SetCell(col, 0, "");
        EXPECT_EQ(table.Cell(col, 0), "");
        table.SetCell(col + 1, 0, "next");
        EXPECT_EQ(table.Cell(col, 0), "");
        EXPECT_EQ(table.Cell(col + 1, 0), "next");
        // col - 1 is the column of the last Before text, which must be intact.
        EXPECT_EQ(table.Cell(col - 1, 0), c.Before.back());
    }
}

// Past its budget the table refuses to grow with EOutOfMemory, whichever store would grow, and keeps
// everything written before intact.
TEST(LogTableTest, RefusesToGrowPastItsBudget) {
    // The wide line has 2000 TABs, so its "x" is in column 2000; the narrow line's column 1 is
    // "2".
    const std::string narrow = "1\t2\t3";
    const std::string wide = std::string(2000, '\t') + "x";
    const struct {
        const char* Name;
        std::function<void(LogTable&, int)> Write;
        const char* Column1;
        const char* Column2000;
    } cases[] = {
        {"narrow rows", [&](LogTable& table, int row) { table.SetRowFromLine(row, narrow); }, "2", ""},
        {"wide rows", [&](LogTable& table, int row) { table.SetRowFromLine(row, wide); }, "", "x"},
        {"written cells", [](LogTable& table, int row) { table.SetCell(1, row, "a written text"); },
         "a written text", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTable table;
        // 256 << 10 is a limit of 262144 bytes.
        table.Budget().SetLimit(std::size_t{256} << 10);
        int written = 0;
        try {
            // Writes row after row until the budget throws; written ends as the number of complete
            // rows, since the increment does not run when Write throws.
            for (; written < 1000000; ++written) {
                c.Write(table, written);
            }
            ADD_FAILURE() << "wrote a million rows within 256 KB";
        } catch (const EOutOfMemory& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Out of memory: reading this file would take more than 1 MB");
        }
        EXPECT_LE(table.Budget().Used(), table.Budget().Limit());
        ASSERT_GT(written, 0);
        // The first and the last complete rows read back their values, while the refused row
        // `written` has neither of the checked columns.
        for (int row : {0, written - 1}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(table.Cell(1, row), c.Column1);
            EXPECT_EQ(table.Cell(2000, row), c.Column2000);
        }
        EXPECT_EQ(table.Cell(1, written), "");
        EXPECT_EQ(table.Cell(2000, written), "");
        // With the limit lifted the refused write succeeds, and Clear gives all used memory back.
        table.Budget().SetLimit(MemoryBudget::Unlimited);
        EXPECT_NO_THROW(c.Write(table, written));
        table.Clear();
        EXPECT_EQ(table.Budget().Used(), 0U);
    }
}

// The rows measured in a text are the lines the reader walks, and the room reserved for them is all
// that writing them takes: no store grows while the rows are written, so none holds an old copy
// beside a new one. Lines holding an LF are the only ones copied, into the arena.
TEST(LogTableTest, MeasuresTheRowsOfATextExactly) {
    // Builds 3000 lines whose lengths vary with i % 37 and i % 300; every third line has a TAB,
    // and every fifth ends in CR alone, the rest in CR LF.
    std::string mixed;
    for (int i = 0; i < 3000; ++i) {
        mixed += std::string(static_cast<std::size_t>(i % 37), 'a') + (i % 3 == 0 ? "\t" : "") +
                 std::string(static_cast<std::size_t>(i % 300), 'b') + (i % 5 == 0 ? "\r" : "\r\n");
    }
    const struct {
        const char* Name;
        std::string Text;
        std::size_t Copied; // bytes of the lines kept without their LFs
    } cases[] = {
        {"empty text", "", 0},
        {"CR LF lines", Repeated("2001\t1\t1\t0.5\r\n", 100), 0},
        {"CR lines", Repeated("2001\t1\t1\r", 100), 0},
        {"last line without its end", "a\tb\r\nc\td", 0},
        {"blank lines", std::string(1000, '\r') + "\r\n\r\n", 0},
        {"LF after a line end begins a line", "a\r\n\nb\r\n\n", 1},
        {"LF as the first character", "\na\tb\r\n", 3},
        {"LF inside lines", Repeated("ab\ncd\tef\r\n", 40), 40 * 7},
        {"lines across chunk borders", Repeated("123456789012345\r", 7) + Repeated("1234567890123456\r\n", 9),
         0},
        {"field of 254 characters", std::string(254, 'x') + "\t" + std::string(254, 'y') + "\r\n", 0},
        {"field of 255 characters", "a\t" + std::string(255, 'x') + "\r\n", 0},
        {"long fields", Repeated(std::string(1000, 'x') + "\t1\r\n", 20), 0},
        {"1024 fields", Repeated(std::string(1023, '\t') + "\r\n", 3), 0},
        {"1025 fields", Repeated(std::string(1024, '\t') + "\r\n", 3), 0},
        {"narrow and wide lines mixed", mixed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case measures the whole text, then reads its lines with TextFile; the measured row
        // count must equal the number of lines read. For "LF inside lines" each "ab\ncd\tef" line
        // is 8 bytes, 7 without its LF, so 40 lines copy 280 bytes.
        const LogTable::RowsNeed need = LogTable::MeasureRows(c.Text);
        TextFile file;
        file.Open(FileBuffer::FromText(c.Text));
        std::vector<std::string_view> lines;
        while (!file.Eof()) {
            lines.push_back(file.ReadRestOfLine());
            file.SkipLine();
        }
        EXPECT_EQ(need.Rows, lines.size());
        EXPECT_EQ(need.CopiedBytes, c.Copied);
        // A large text is measured in pieces of whole lines; the pieces add up to the whole.
        for (std::size_t pieces = 2; pieces <= 8; ++pieces) {
            SCOPED_TRACE(pieces);
            // Measuring in 2 to 8 pieces must give the same value for every RowsNeed field.
            const LogTable::RowsNeed inPieces = LogTable::MeasureRows(c.Text, pieces);
            EXPECT_EQ(inPieces.Rows, need.Rows);
            EXPECT_EQ(inPieces.LengthBytes, need.LengthBytes);
            EXPECT_EQ(inPieces.CopiedBytes, need.CopiedBytes);
            EXPECT_EQ(inPieces.CopiedLines, need.CopiedLines);
            EXPECT_EQ(inPieces.MostFields, need.MostFields);
            EXPECT_EQ(inPieces.LongestLine, need.LongestLine);
        }

        LogTable table;
        // The table holds the file's buffer before rows are written from views into it.
        table.KeepAlive(file.Buffer());
        const int written[] = {0};
        // ReserveRows sets aside the measured need, so Used right after it is the reserved room.
        table.ReserveRows(need, written, 16);
        const std::size_t reserved = table.Budget().Used();
        for (std::size_t row = 0; row < lines.size(); ++row) {
            table.SetRowFromLine(static_cast<int>(row), lines[row]);
        }
        // Only texts that copy nothing are checked for no growth; texts with LFs are left out.
        if (c.Copied == 0) {
            EXPECT_EQ(table.Budget().Used(), reserved) << "a store grew while the rows were written";
        }
    }
}

// A line of very many fields needs a large scratch while it is split; the table does not keep it.
TEST(LogTableTest, GivesBackTheScratchOfAHugeLine) {
    // 999,999 TABs make one million fields; 8 bytes each for the field starts is 8,000,000, below
    // the 12,000,000 limit, while starts plus an equal scratch, 16,000,000, would not fit.
    LogTable table;
    const std::size_t fields = 1000000;
    table.SetRowFromLine(0, std::string(fields - 1, '\t'));
    table.SetRowFromLine(1, "a\tb");
    // The row's own field starts take 8 bytes a field; the scratch as much again.
    EXPECT_LT(table.Budget().Used(), 12 * fields);
    // The last field, at column 999999, is empty, and the later row 1 reads normally.
    EXPECT_EQ(table.Cell(999999, 0), "");
    EXPECT_EQ(table.Cell(1, 1), "b");
}

} // namespace
} // namespace svo
