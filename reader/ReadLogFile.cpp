#include "reader/ReadLogFile.h"

#include "platform/runtime/AvailableMemory.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TextFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <vector>

namespace svo {

bool SplitProfileName(std::string_view name, std::string& variable, std::string& depth) {
    std::string text(name);
    const auto at = text.find("@ ");
    if (at != std::string::npos) {
        text.erase(at, 2);
    }
    const auto blank = text.find(' ');
    if (blank == std::string::npos) {
        return false;
    }
    variable = text.substr(0, blank);
    depth = text.substr(blank + 1);
    const auto minus = depth.find('-');
    if (minus != std::string::npos) {
        depth.erase(minus, 1);
    }
    return true;
}

std::string ProfileDisplayName(std::string_view variable, std::string_view depth) {
    std::string display(variable);
    display += " (";
    display += depth;
    display += " cm)";
    return display;
}

namespace {

// The next character that is neither CR nor LF; more becomes false at the end of the file.
void ReadNonBreakChar(TextFile& file, char& c, bool& more) {
    for (;;) {
        if (file.Eof()) {
            more = false;
            return;
        }
        c = file.ReadChar();
        if (c != CR && c != LF) {
            return;
        }
    }
}

// The description block and the separator line; false when the file is rejected.
bool ReadDescription(TextFile& file, LogReports& reports) {
    for (;;) {
        char first = 0;
        bool more = true;
        ReadNonBreakChar(file, first, more);
        if (!more) {
            return false;
        }
        if (first == '-') {
            if (file.Eof()) {
                return false;
            }
            file.SkipLine();
            return true;
        }
        // The first character lies right before the rest of its line in the buffer.
        const std::string_view rest = file.ReadRestOfLine();
        file.SkipLine();
        reports.DescriptionLineRead(std::string_view(rest.data() - 1, rest.size() + 1));
    }
}

bool IsDateName(std::string_view name) {
    return name == "year" || name == "month" || name == "mday" || name == "hour";
}

// What a name of length characters costs in a list that holds it.
std::size_t NameEntryBytes(std::size_t length) {
    constexpr std::size_t InlineLength = 15; // shorter texts live inside the std::string
    constexpr std::size_t HeapOverhead = 16;
    return sizeof(std::string) + (length > InlineLength ? (length + 1 + HeapOverhead + 15) / 16 * 16 : 0);
}

// Calls visit with each field of line until it returns false.
template <class Visit> void ForEachField(std::string_view line, Visit visit) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(TAB, start);
        if (!visit(
                line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)) ||
            tab == std::string_view::npos) {
            return;
        }
        start = tab + 1;
    }
}

// What the names of a names line take once read: the lists, the table's row of names, and for a
// profile file each display name and depth. Found before any of it is built.
// Counting stops past limit.
std::size_t NamesBytes(std::string_view line, std::size_t limit) {
    bool hasVariable = false;
    bool allProfile = true;
    ForEachField(line, [&](std::string_view field) {
        if (!IsDateName(field)) {
            hasVariable = true;
            allProfile = field.find('@') != std::string_view::npos;
        }
        return allProfile;
    });
    const bool profile = hasVariable && allProfile;
    // A display name is a few characters longer than the name as read.
    constexpr std::size_t DisplayGrowth = 8;
    constexpr std::size_t OwnedCellBytes = 64; // a column's own vector of references and its entry
    std::size_t bytes = 16;
    ForEachField(line, [&](std::string_view field) {
        const std::size_t length =
            field.size() - static_cast<std::size_t>(std::count(field.begin(), field.end(), LF));
        const std::size_t shown = profile ? length + DisplayGrowth : length;
        // Three lists reserve an entry for every name; each holds the name's text, the variables
        // only those that are no date name.
        bytes += 3 * sizeof(std::string) +
                 (IsDateName(field) ? 2 : 3) * (NameEntryBytes(shown) - sizeof(std::string));
        if (profile) {
            bytes += NameEntryBytes(length) + OwnedCellBytes + shown;
        }
        // Row 0 holds the names' lengths, and the TABs are found with a scratch of one entry each.
        bytes += 8 + sizeof(std::size_t);
        return bytes <= limit;
    });
    return bytes;
}

void ReadNames(TextFile& file, LoadedLog& log, std::size_t fileSize) {
    LogTable& grid = log.StringGrid1;
    const std::string_view namesLine = file.ReadRestOfLine();
    // A column costs about a hundred bytes whatever its name is, so a names line of nothing but TABs
    // takes a hundred times its size: the one part of a file whose memory is bounded by the file's
    // size rather than by the machine's.
    constexpr std::size_t NamesAllowance = std::size_t{48} << 20;
    const std::size_t namesLimit = 4 * fileSize + NamesAllowance;
    const std::size_t namesBytes = NamesBytes(namesLine, namesLimit);
    if (namesBytes > namesLimit) {
        ThrowOutOfMemory(namesLimit);
    }
    grid.Budget().Charge(namesBytes);
    const int fieldCount = grid.SetRowFromLine(0, namesLine);
    const auto entries = static_cast<std::size_t>(fieldCount);
    // Room for the totals too, so that no list is copied while it grows.
    log.VariableNames.reserve(log.VariableNames.size() + entries + 2);
    log.ColumnNames.reserve(log.ColumnNames.size() + entries + 2);
    log.SortedColumnNames.reserve(log.SortedColumnNames.size() + entries);
    for (int c = 0; c < fieldCount; ++c) {
        const std::string name(grid.Cell(c, 0));
        if (name == "hour") {
            log.HasHour = true;
        }
        if (!IsDateName(name)) {
            log.VariableNames.push_back(name);
        }
        log.ColumnNames.push_back(name);
        log.SortedColumnNames.push_back(name);
    }
    file.SkipLine();
    grid.SetColCount(fieldCount);
}

bool IsProfileFile(const LoadedLog& log) {
    if (log.VariableNames.empty()) {
        return false;
    }
    for (const std::string& name : log.VariableNames) {
        if (name.find('@') == std::string::npos) {
            return false;
        }
    }
    return true;
}

void GiveProfileNames(LoadedLog& log, LogReports& reports) {
    LogTable& grid = log.StringGrid1;
    log.Depths.reserve(log.Depths.size() + static_cast<std::size_t>(grid.ColCount()));
    bool first = true;
    for (int c = 0; c < grid.ColCount(); ++c) {
        std::string variable;
        std::string depth;
        if (!SplitProfileName(grid.Cell(c, 0), variable, depth)) {
            continue;
        }
        grid.SetCell(c, 0, ProfileDisplayName(variable, depth));
        log.Depths.push_back(depth);
        if (first) {
            log.FirstProfileColumn = c;
            log.ProfileVariable = variable;
            first = false;
        }
    }
    for (NameList* list : {&log.VariableNames, &log.ColumnNames}) {
        for (std::string& name : *list) {
            std::string variable;
            std::string depth;
            if (SplitProfileName(name, variable, depth)) {
                name = ProfileDisplayName(variable, depth);
            }
        }
    }
    reports.ProfileFileFound();
}

bool GroupIsComplete(const LoadedLog& log, const std::string_view (&names)[4]) {
    for (std::string_view name : names) {
        if (IndexOfIgnoringCase(log.SortedColumnNames, name) < 0) {
            return false;
        }
    }
    return true;
}

void AddTotalColumn(LoadedLog& log, std::string_view totalName) {
    LogTable& grid = log.StringGrid1;
    log.ColumnNames.emplace_back(totalName);
    log.VariableNames.emplace_back(totalName);
    grid.SetCell(grid.ColCount(), 0, totalName);
    grid.SetColCount(static_cast<long long>(grid.ColCount()) + 1);
}

// A complete group with the table columns of its four fractions and of its added total.
struct FractionGroup {
    std::array<int, 4> Fractions{};
    int Total = 0;
};

FractionGroup FindGroup(const LoadedLog& log, const std::string_view (&names)[4],
                        std::string_view totalName) {
    FractionGroup group;
    for (std::size_t i = 0; i < 4; ++i) {
        group.Fractions[i] = log.FractionColumnOf(names[i]);
    }
    group.Total = log.ColumnOf(totalName);
    return group;
}

// The four units must agree exactly; the total gets them.
bool UnitsAgree(LogTable& grid, const FractionGroup& group) {
    const std::string_view unit = grid.Cell(group.Fractions[0], 1);
    for (std::size_t i = 1; i < 4; ++i) {
        if (grid.Cell(group.Fractions[i], 1) != unit) {
            return false;
        }
    }
    grid.SetCell(group.Total, 1, std::string(unit));
    return true;
}

void WriteTotal(LogTable& grid, const FractionGroup& group, int row) {
    double sum = 0;
    for (int col : group.Fractions) {
        sum += StrToFloat(grid.Cell(col, row));
    }
    char text[FloatTextCapacity];
    grid.SetCell(group.Total, row, std::string_view(text, FloatToChars(sum, text)));
}

// What the reading may take: what the machine can give it now. The columns of the names line are
// bounded by the file's size as well (ReadNames).
class ReadingLimit {
public:
    explicit ReadingLimit(LogTable& grid) : budget_(grid.Budget()) {
        budget_.SetLimit(budget_.Used() + UsableMemory());
    }
    ~ReadingLimit() { budget_.SetLimit(MemoryBudget::Unlimited); }
    ReadingLimit(const ReadingLimit&) = delete;
    ReadingLimit& operator=(const ReadingLimit&) = delete;

private:
    MemoryBudget& budget_;
};

// A computed total as text: the sum of four values with 15 significant digits at most, and mostly
// far fewer; the arena grows block by block if the texts are longer.
constexpr std::size_t TotalTextBytes = 12;

void ReadOpenLog(TextFile& file, bool& Failed, LoadedLog& log, LogReports& reports) {
    LogTable& grid = log.StringGrid1;
    // Rows point into the file's buffer.
    grid.KeepAlive(file.Buffer());
    const std::size_t fileSize = file.BytesLeft();
    const ReadingLimit limit(grid);

    if (!ReadDescription(file, reports)) {
        Failed = true;
        return;
    }
    ReadNames(file, log, fileSize);
    if (IsProfileFile(log)) {
        GiveProfileNames(log, reports);
    }
    if (GroupIsComplete(log, DryMatterFractionNames)) {
        AddTotalColumn(log, TotalDMName);
        log.HasTotalDM = true;
    }
    if (GroupIsComplete(log, NitrogenFractionNames)) {
        AddTotalColumn(log, TotalNName);
        log.HasTotalN = true;
    }

    const int unitCount = grid.SetRowFromLine(1, file.ReadRestOfLine());
    file.SkipLine();
    FractionGroup dryMatter;
    FractionGroup nitrogen;
    if (log.HasTotalDM) {
        dryMatter = FindGroup(log, DryMatterFractionNames, TotalDMName);
        if (!UnitsAgree(grid, dryMatter)) {
            Failed = true;
            return;
        }
        grid.SetColCount(static_cast<long long>(unitCount) + 1);
    }
    if (log.HasTotalN) {
        nitrogen = FindGroup(log, NitrogenFractionNames, TotalNName);
        if (!UnitsAgree(grid, nitrogen)) {
            Failed = true;
            return;
        }
        grid.SetColCount(static_cast<long long>(unitCount) + (log.HasTotalDM ? 2 : 1));
    }

    std::vector<int> totalColumns;
    if (log.HasTotalDM) {
        totalColumns.push_back(dryMatter.Total);
    }
    if (log.HasTotalN) {
        totalColumns.push_back(nitrogen.Total);
    }
    // Every row's store sized at once, before the first row is written.
    grid.ReserveRows(LogTable::MeasureRows(file.Rest()), totalColumns, TotalTextBytes);
    int row = 2;
    while (!file.Eof()) {
        if (row == INT_MAX) {
            throw EListError(row);
        }
        grid.SetRowFromLine(row, file.ReadRestOfLine());
        file.SkipLine();
        if (log.HasTotalDM) {
            WriteTotal(grid, dryMatter, row);
            reports.TotalDMComputed();
        }
        if (log.HasTotalN) {
            WriteTotal(grid, nitrogen, row);
            reports.TotalNComputed();
        }
        ++row;
    }
    file.Close();
    grid.SetRowCount(row);

    reports.LastLineRead();
    Failed = false;
}

} // namespace

void ReadLogFile(const std::string& path, bool& Failed, LoadedLog& log, LogReports& reports) {
    log.HasHour = false;
    TextFile file;
    file.Open(path);
    ReadOpenLog(file, Failed, log, reports);
}

void ReadLogFile(std::shared_ptr<const FileBuffer> content, bool& Failed, LoadedLog& log,
                 LogReports& reports) {
    log.HasHour = false;
    TextFile file;
    file.Open(std::move(content));
    ReadOpenLog(file, Failed, log, reports);
}

} // namespace svo
