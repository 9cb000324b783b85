/*
 * Finds table columns by name: totals are searched from the end, and fractions fall back to a
 * case-insensitive match.
 */
#include "reader/LoadedLog.h"

#include <algorithm>

namespace svo {

int LoadedLog::ColumnOf(std::string_view name) const {
    const bool addedTotal = (HasTotalDM && name == TotalDMName) || (HasTotalN && name == TotalNName);
    if (addedTotal) {
        // The totals are appended after every column of the file.
        auto found = std::find(ColumnNames.rbegin(), ColumnNames.rend(), name);
        // A reverse match at index k gives rend - found = k + 1, so k; no match leaves found at
        // rend, giving -1.
        return static_cast<int>(ColumnNames.rend() - found) - 1;
    }
    return IndexOfExact(ColumnNames, name);
}

int LoadedLog::FractionColumnOf(std::string_view name) const {
    const int exact = IndexOfExact(ColumnNames, name);
    return exact >= 0 ? exact : IndexOfIgnoringCase(ColumnNames, name);
}

} // namespace svo
