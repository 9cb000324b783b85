#pragma once

#include "reader/ReadLogFile.h"

#include <string_view>

namespace svo {

// Reports that nobody watches: for readings whose outcome is all that counts (benchmarks, fuzzing).
// A caller that needs one report overrides just that one.
class SilentReports : public LogReports {
public:
    void DescriptionLineRead(std::string_view line) override;
    void ProfileFileFound() override;
    void TotalDMComputed() override;
    void TotalNComputed() override;
    void LastLineRead() override;
};

} // namespace svo
