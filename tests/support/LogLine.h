#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace svo::test {

// One line of TAB-separated fields with its CR LF, as a log file holds it.
std::string Line(std::initializer_list<std::string_view> fields);
std::string Line(const std::vector<std::string>& fields);

} // namespace svo::test
