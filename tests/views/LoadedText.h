#pragma once

#include "platform/chart/Chart.h"
#include "platform/runtime/FileBuffer.h"
#include "reader/ReadLogFile.h"
#include "reader/TimeAxis.h"
#include "tests/support/LogLine.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace svo::test {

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
