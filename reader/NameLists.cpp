/*
 * Looks up names in a NameList by linear search, either byte for byte or with only the ASCII
 * letters A to Z folded to lower case. Both lookups return the index of the first match or -1.
 */
#include "reader/NameLists.h"

#include <algorithm>

namespace svo {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size check must come first, since this std::equal reads as many characters of b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

int IndexOfExact(const NameList& list, std::string_view name) {
    auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int IndexOfIgnoringCase(const NameList& list, std::string_view name) {
    auto found = std::find_if(list.begin(), list.end(),
                              [name](const std::string& entry) { return EqualsIgnoringCase(entry, name); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace svo
