#pragma once

#include "platform/runtime/Conversions.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"
#include "tests/support/LogLine.h"
#include "tests/support/MemoryAxis.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace svo::test {

// The reports as the main window gets them, each with what the table showed at that moment. With an
// axis, the last-line report presents the file as the main window does: the time scale, the first plot
// (every data row's date and first variable converted), then the time axis.
class Recorder : public LogReports {
public:
    explicit Recorder(LoadedLog& log) : log_(log) {}

    std::vector<std::string> Memo;
    std::vector<std::string> Events;
    MemoryAxis* Axis = nullptr;

    void DescriptionLineRead(std::string_view line) override {
        Memo.emplace_back(line);
        Events.push_back("Description " + std::string(line));
    }
    void ProfileFileFound() override {
        const LogTable& grid = log_.StringGrid1;
        Events.push_back("Profile " + std::string(grid.Cell(log_.FirstProfileColumn, 0)) + ", unit '" +
                         std::string(grid.Cell(log_.FirstProfileColumn, 1)) + "'");
    }
    void TotalDMComputed() override {
        const int row = 2 + dryMatterReports_++;
        const LogTable& grid = log_.StringGrid1;
        Events.push_back("Total DM " + std::string(grid.Cell(log_.ColumnOf(TotalDMName), row)) +
                         ", Total N '" +
                         std::string(log_.HasTotalN ? grid.Cell(log_.ColumnOf(TotalNName), row) : "") + "'");
    }
    void TotalNComputed() override {
        const int row = 2 + nitrogenReports_++;
        Events.push_back("Total N " + std::string(log_.StringGrid1.Cell(log_.ColumnOf(TotalNName), row)));
    }
    void LastLineRead() override {
        Events.push_back("Last line, rows " + std::to_string(log_.StringGrid1.RowCount()));
        if (Axis != nullptr) {
            Present();
        }
    }

private:
    void Present() {
        const TimeScaleChoice choice = ChooseTimeScale(log_);
        int column = log_.VariableNames.empty() ? 0 : log_.ColumnOf(log_.VariableNames.front());
        if (column < 0) {
            column = 0;
        }
        for (int row = 2; row < log_.StringGrid1.RowCount(); ++row) {
            TimeCoordinate(choice.Scale, log_.HasHour, ReadRowDate(log_, row));
            StrToFloat(log_.StringGrid1.Cell(column, row));
        }
        SetTimeAxis(log_, choice, *Axis);
        Events.emplace_back("Presented");
    }

    LoadedLog& log_;
    int dryMatterReports_ = 0;
    int nitrogenReports_ = 0;
};

// One reading with everything the main window keeps, as the callers leave it before the call.
struct Reading {
    LoadedLog Log;
    Recorder Reports{Log};
    bool Failed = false;

    // Reads text as the whole file.
    void Read(std::string_view text) {
        Failed = false;
        ReadLogFile(FileBuffer::FromText(text), Failed, Log, Reports);
    }
    void ReadPath(const std::string& path) {
        Failed = false;
        ReadLogFile(path, Failed, Log, Reports);
    }

    std::string Cell(int col, int row) const { return std::string(Log.StringGrid1.Cell(col, row)); }
    std::vector<std::string> Row(int row, int columns) const {
        std::vector<std::string> cells;
        for (int col = 0; col < columns; ++col) {
            cells.push_back(Cell(col, row));
        }
        return cells;
    }
    std::vector<std::string> Row(int row) const { return Row(row, Log.StringGrid1.ColCount()); }
};

// What an earlier file left in the main window's time-axis fields.
inline void SetEarlierTimeAxisFields(LoadedLog& log) {
    log.TimeScale = 1;
    log.TimeAxisMin = 1980;
    log.TimeAxisMax = 1990;
    log.TimeAxisIncrement = 1;
    log.MonthSuffix = " ( earlier month )";
    log.DaySuffix = " ( earlier day )";
    log.HourSuffix = " ( earlier hour )";
}

} // namespace svo::test
