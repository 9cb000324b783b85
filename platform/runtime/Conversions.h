#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace svo {

// Whole number: optional leading blanks, optional sign, digits, nothing after; must fit 32 bits.
bool TryStrToInt(std::string_view text, int& value);
// Raises EConvertError "'%s' is not a valid integer value"; a text over QuotedValueLength characters
// is quoted cut (BoundedText).
int StrToInt(std::string_view text);

// Optional blanks, optional sign, digits with at most one '.', optional exponent, optional blanks.
// '.' is the separator whatever the locale; no "inf", "nan", hex or separators; overflow fails.
bool TryStrToFloat(std::string_view text, double& value);
// Raises EConvertError "'%s' is not a valid floating point value", the text quoted as by StrToInt.
double StrToFloat(std::string_view text);

// Room for any text FloatToChars writes.
inline constexpr std::size_t FloatTextCapacity = 32;

// General format with 15 significant digits: trailing zeros dropped, exponent form ("1.5E-6", "1E15")
// when the decimal exponent is below -5 or at least 15. Writes into buffer, returns the length.
std::size_t FloatToChars(double value, char* buffer);
std::string FloatToStr(double value);

std::string IntToStr(long long value);

} // namespace svo
