/*
 * Reads, forces and restores the decimal separator of both the C library's LC_NUMERIC and Qt's
 * default locale; a CurrentNumberFormat taken first lets RestoreNumberFormat undo
 * UsePointAsDecimalSeparator.
 */
#include "platform/ui/DecimalSeparator.h"

#include <clocale>

namespace svo {

char DecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    // A missing or empty decimal point counts as '.'.
    return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

TNumberFormat CurrentNumberFormat() {
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    // A null locale argument only queries; a null answer is recorded as "C".
    return {numeric != nullptr ? numeric : "C", QLocale()};
}

void UsePointAsDecimalSeparator() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

void RestoreNumberFormat(const TNumberFormat& format) {
    std::setlocale(LC_NUMERIC, format.NumericLocale.c_str());
    QLocale::setDefault(format.DefaultLocale);
}

} // namespace svo
