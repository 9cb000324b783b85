#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace svo {

// A list of names in the order they were appended.
using NameList = std::vector<std::string>;

// Index of the first entry equal to name character by character, or -1.
int IndexOfExact(const NameList& list, std::string_view name);
// Index of the first entry equal to name when letter case is ignored, or -1.
int IndexOfIgnoringCase(const NameList& list, std::string_view name);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace svo
