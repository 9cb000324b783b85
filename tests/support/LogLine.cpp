/*
 * Joins the fields with a TAB between each pair and ends the line with CR LF; both overloads share
 * one template, so a list and a vector give identical text.
 */
#include "tests/support/LogLine.h"

namespace svo::test {
namespace {

template <typename Fields> std::string JoinLine(const Fields& fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            line += '\t';
        }
        first = false;
        line += field;
    }
    return line + "\r\n";
}

} // namespace

std::string Line(std::initializer_list<std::string_view> fields) {
    return JoinLine(fields);
}

std::string Line(const std::vector<std::string>& fields) {
    return JoinLine(fields);
}

} // namespace svo::test
