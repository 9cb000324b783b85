#pragma once

#include "platform/runtime/FileBuffer.h"
#include "platform/runtime/LargeMemory.h"
#include "platform/runtime/MemoryBudget.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace svo {

// The table of texts that holds a loaded log: cells by column and row, both from 0; a cell never
// written reads as the empty text. A cell may be written outside the counts and belongs to the table
// once the counts include it; changing a count never clears a cell.
//
// Compact by design, since a log may have millions of rows: a row written from a line of the file
// keeps a pointer to that line in the file's buffer and one byte per field length; only texts the
// table must own (names, computed totals, a line whose LFs had to be dropped) are copied, into an arena.
class LogTable {
public:
    LogTable();
    ~LogTable();
    LogTable(const LogTable&) = delete;
    LogTable& operator=(const LogTable&) = delete;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // A value below 1 becomes 1.
    void SetColCount(long long count);
    void SetRowCount(long long count);

    std::string_view Cell(int col, int row) const;
    // A hint that the cells of row are read soon; code that walks the rows calls it a few rows ahead,
    // since each row's text lies in a different part of memory.
    void PrefetchRow(int row) const;
    // Stores a copy of text.
    void SetCell(int col, int row, std::string_view text);

    // Writes the TAB-separated fields of line into row, field c into column c; LFs are dropped from the
    // fields. The line's text is referenced, not copied: it must lie in a buffer given to KeepAlive.
    // Returns the number of fields (an empty line has one empty field).
    int SetRowFromLine(int row, std::string_view line);
    // Keeps buffer alive as long as cells may point into it (until Clear).
    void KeepAlive(std::shared_ptr<const FileBuffer> buffer);

    // What the lines of a text take once written into rows, as TextFile splits them: CR or CR LF
    // ends a line, the text after the last line end is one more line when not empty.
    struct RowsNeed {
        std::size_t Rows = 0;
        std::size_t LengthBytes = 0; // the field lengths that SetRowFromLine stores
        std::size_t CopiedBytes = 0; // lines kept without their LFs, in the arena
        std::size_t CopiedLines = 0;
        std::size_t MostFields = 0;
        std::size_t LongestLine = 0;
    };
    // One pass over text at memory speed, so that the stores are sized once before a large file is
    // loaded: a store that grew while the rows are written would hold its old copy beside the new one.
    // A large text is measured in pieces of whole lines, each on a core of its own.
    static RowsNeed MeasureRows(std::string_view text);
    // The same in at most pieces pieces (at least one, at most eight), whatever the text's size.
    static RowsNeed MeasureRows(std::string_view text, std::size_t pieces);
    // Room for the rows that need describes and for a written cell of cellBytes in each of them in
    // cellColumns (the computed totals). Raises EOutOfMemory, having reserved nothing, when the
    // budget cannot give it all.
    void ReserveRows(const RowsNeed& need, std::span<const int> cellColumns, std::size_t cellBytes);

    // Every store of the table is charged to its budget before it is allocated, and the owner may
    // charge what it builds beside the table, so that a crafted or corrupt file ends in EOutOfMemory
    // rather than in the system running out of memory. Unlimited until its owner sets a limit.
    MemoryBudget& Budget() { return budget_; }

    // Every cell, inside the counts or not, becomes empty; both counts become 1.
    void Clear();

private:
    struct RowLine {
        const char* Text = nullptr; // the line, or nullptr for a row without one
        std::uint64_t Index = 0;    // where the row's field lengths start in fieldLengths_
    };
    class Arena;

    template <class Vector> void MakeRoom(Vector& items, std::size_t extra);
    template <class Vector> [[gnu::noinline]] void Grow(Vector& items, std::size_t needed);
    template <class Vector> void ReserveExactly(Vector& items, std::size_t count);
    void MakeTabRoom(std::string_view line);
    std::string_view LineCell(const RowLine& line, int col) const;
    std::string_view OwnedCell(std::uint64_t reference) const;
    void ClearOwnedCells(int row, int fromCol, int toCol);

    MemoryBudget budget_; // before the stores charged to it
    // SetRowFromLine's scratch: where the TABs of the line being written are.
    std::vector<std::size_t> tabs_;
    int colCount_ = 1;
    int rowCount_ = 1;
    std::vector<RowLine, LargeAllocator<RowLine>> rowLines_;
    // Per row: a header (field count, narrow or wide) then the field lengths. See LogTable.cpp.
    std::vector<std::uint8_t, LargeAllocator<std::uint8_t>> fieldLengths_;
    // Per column, per row: a reference into the arena of a text the table owns (0: none).
    std::vector<std::vector<std::uint64_t, LargeAllocator<std::uint64_t>>> ownedCells_;
    int lastOwnedRow_ = -1; // no row below it holds an owned cell
    std::unique_ptr<Arena> arena_;
    std::vector<std::shared_ptr<const FileBuffer>> buffers_;
};

} // namespace svo
