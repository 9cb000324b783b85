#pragma once

#include <QLocale>

#include <string>

namespace svo {

// The process decimal separator: the one the C library's LC_NUMERIC and Qt's default locale use.
// The program's own conversions never depend on it; it matters to code that formats by the locale.
struct TNumberFormat {
    std::string NumericLocale;
    QLocale DefaultLocale;
};

char DecimalSeparator();
TNumberFormat CurrentNumberFormat();
// Makes '.' the separator of both.
void UsePointAsDecimalSeparator();
void RestoreNumberFormat(const TNumberFormat& format);

} // namespace svo
