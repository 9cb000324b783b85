#pragma once

#include <QString>
#include <string_view>

namespace svo {

// A text of the log file for the screen: UTF-8 when it is valid UTF-8, Latin-1 otherwise, as the
// chart's axis titles read it.
QString LogText(std::string_view text);

} // namespace svo
