#pragma once

#include "platform/runtime/FileBuffer.h"
#include "reader/LoadedLog.h"

#include <memory>
#include <string>
#include <string_view>

namespace svo {

// What the reader tells the main window while it reads, in file order.
class LogReports {
public:
    virtual ~LogReports() = default;
    // A description line has been read (its text without the line end).
    virtual void DescriptionLineRead(std::string_view line) = 0;
    // The names line shows a profile file; the names have their display form.
    virtual void ProfileFileFound() = 0;
    // "Total DM" has been computed for a data line; then likewise "Total N".
    virtual void TotalDMComputed() = 0;
    virtual void TotalNComputed() = 0;
    // The last line has been read, the file closed and the row count set: present the file.
    virtual void LastLineRead() = 0;
};

// Reads the log file at path into log. Failed becomes true when the file is rejected (no separator
// line, nothing after its '-', or disagreeing units of a crop-fraction group) and false when the whole
// call, presentation included, succeeds. I/O and conversion errors propagate as exceptions; whatever
// was loaded before them stays. The caller empties log's table and lists first.
void ReadLogFile(const std::string& path, bool& Failed, LoadedLog& log, LogReports& reports);
// The same for a file already in memory.
void ReadLogFile(std::shared_ptr<const FileBuffer> content, bool& Failed, LoadedLog& log,
                 LogReports& reports);

// The display form of a profile column name ("Theta @ -10" -> "Theta (10 cm)"): with the first "@ "
// taken out, the text before the first blank, " (", the rest with its first '-' removed, " cm)".
// Returns false (and leaves the outputs alone) when no blank remains.
bool SplitProfileName(std::string_view name, std::string& variable, std::string& depth);
std::string ProfileDisplayName(std::string_view variable, std::string_view depth);

} // namespace svo
