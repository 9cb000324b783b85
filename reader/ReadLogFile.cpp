#include "reader/ReadLogFile.h"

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

// What a name costs in each list that holds it, in display form (a few characters longer) or as read.
std::size_t NameListEntryBytes(std::size_t length) {
    constexpr std::size_t DisplayGrowth = 8;
    constexpr std::size_t InlineLength = 15; // shorter texts live inside the std::string
    constexpr std::size_t HeapOverhead = 16;
    const std::size_t longest = length + DisplayGrowth;
    return sizeof(std::string) + (longest > InlineLength ? (longest + 1 + HeapOverhead + 15) / 16 * 16 : 0);
}

void ReadNames(TextFile& file, LoadedLog& log) {
    LogTable& grid = log.StringGrid1;
    const int fieldCount = grid.SetRowFromLine(0, file.ReadRestOfLine());
    // Charged before they are built: a names line of nothing but TABs costs far more in the lists
    // than in the file. VariableNames, ColumnNames, SortedColumnNames and Depths hold each at most once.
    std::size_t listBytes = 0;
    for (int c = 0; c < fieldCount; ++c) {
        listBytes += 4 * NameListEntryBytes(grid.Cell(c, 0).size());
    }
    grid.Budget().Charge(listBytes);
    const auto entries = static_cast<std::size_t>(fieldCount);
    // Room for the totals too, so that no list is copied while it grows.
    log.VariableNames.reserve(log.VariableNames.size() + entries + 2);
    log.ColumnNames.reserve(log.ColumnNames.size() + entries + 2);
    log.SortedColumnNames.reserve(log.SortedColumnNames.size() + entries);
    log.Depths.reserve(log.Depths.size() + entries);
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

// Sizes the table for the data lines from the first few, so that a large file is not copied again
// and again while its table grows. The sample is long enough in bytes that a few blank lines at the
// start do not make the table expect a row for nearly every byte.
void ReserveForDataLines(const TextFile& file, LogTable& grid, std::span<const int> totalColumns) {
    constexpr std::size_t SampleLines = 64;
    constexpr std::size_t SampleBytes = 64 << 10;
    TextFile probe = file;
    std::size_t lines = 0;
    std::size_t lengthBytes = 0;
    while ((lines < SampleLines || file.BytesLeft() - probe.BytesLeft() < SampleBytes) && !probe.Eof()) {
        lengthBytes += LogTable::LengthBytes(probe.ReadRestOfLine());
        probe.SkipLine();
        ++lines;
    }
    const std::size_t sampled = file.BytesLeft() - probe.BytesLeft();
    if (lines == 0 || sampled == 0) {
        return;
    }
    // A quarter more than the sample promises, since later lines may be longer.
    const long double scale =
        static_cast<long double>(file.BytesLeft()) / static_cast<long double>(sampled) * 5 / 4;
    const auto rows = static_cast<std::size_t>(static_cast<long double>(lines) * scale) + 16;
    grid.ReserveRows(std::min(rows, file.BytesLeft() + 1),
                     static_cast<std::size_t>(static_cast<long double>(lengthBytes) * scale) + 16,
                     totalColumns);
}

// What one reading may build beside the file itself; the file and this stay within three times the
// file's size and a fixed allowance.
class ReadingLimit {
public:
    ReadingLimit(LogTable& grid, std::size_t fileSize) : budget_(grid.Budget()) {
        constexpr std::size_t Allowance = std::size_t{48} << 20;
        budget_.SetLimit(budget_.Used() + 2 * fileSize + Allowance);
    }
    ~ReadingLimit() { budget_.SetLimit(MemoryBudget::Unlimited); }
    ReadingLimit(const ReadingLimit&) = delete;
    ReadingLimit& operator=(const ReadingLimit&) = delete;

private:
    MemoryBudget& budget_;
};

void ReadOpenLog(TextFile& file, bool& Failed, LoadedLog& log, LogReports& reports) {
    LogTable& grid = log.StringGrid1;
    // Rows point into the file's buffer.
    grid.KeepAlive(file.Buffer());
    const ReadingLimit limit(grid, file.BytesLeft());

    if (!ReadDescription(file, reports)) {
        Failed = true;
        return;
    }
    ReadNames(file, log);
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
    ReserveForDataLines(file, grid, totalColumns);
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
