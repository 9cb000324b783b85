#pragma once

#include "platform/chart/Chart.h"
#include "platform/runtime/FileBuffer.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace svo::test {

// One line of TAB-separated fields with its CR LF.
inline std::string Line(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            line += '\t';
        }
        first = false;
        line += field;
    }
    return line + "\r\n";
}

// A log file read as the main window reads it, time axis included, as the views find it.
class LoadedText : private LogReports {
public:
    explicit LoadedText(std::string_view text) {
        bool failed = false;
        ReadLogFile(FileBuffer::FromText(text), failed, Log, *this);
        if (failed) {
            throw std::runtime_error("the fixture was rejected");
        }
    }

    LoadedLog Log;

private:
    void DescriptionLineRead(std::string_view) override {}
    void ProfileFileFound() override {}
    void TotalDMComputed() override {}
    void TotalNComputed() override {}
    void LastLineRead() override { SetTimeAxis(Log, ChooseTimeScale(Log), chart_.BottomAxis()); }

    TChart chart_;
};

} // namespace svo::test
