/*
 * Every report does nothing, so a subclass overrides only the reports it watches.
 */
#include "tests/support/SilentReports.h"

namespace svo {

void SilentReports::DescriptionLineRead(std::string_view) {}
void SilentReports::ProfileFileFound() {}
void SilentReports::TotalDMComputed() {}
void SilentReports::TotalNComputed() {}
void SilentReports::LastLineRead() {}

} // namespace svo
