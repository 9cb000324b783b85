#pragma once

#include <QString>

#include <string_view>

namespace svo {

// A text from a log file as the windows show it: UTF-8 when it is valid UTF-8, Latin-1 otherwise, so
// that every byte shows as some character; past ShownLineLength characters cut with "…", so that a
// huge line or cell is cheap to lay out and paint.
QString TextFromLog(std::string_view text);

} // namespace svo
