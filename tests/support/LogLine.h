#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace svo::test {

// One line of TAB-separated fields with its CR LF, as a log file holds it.
std::string Line(std::initializer_list<std::string_view> fields);

} // namespace svo::test
