#include "tests/support/LogLine.h"

namespace svo::test {

std::string Line(std::initializer_list<std::string_view> fields) {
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

} // namespace svo::test
