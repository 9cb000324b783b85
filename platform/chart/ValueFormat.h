#pragma once

#include <string>
#include <string_view>

namespace svo {

// The decimals of a label format such as "####.###": the digit places after the point, 0 without
// a point.
int FormatDecimals(std::string_view format);

// value rounded half away from zero to at most `decimals` decimals, trailing zeros and a bare point
// dropped, no thousands separator, '.' as the separator, never "-0". A value that so rounded has more
// than 18 digits before the point is written in exponent form with at most 15 significant digits
// instead: "1E18", "-2.5E60", "1.79769313486232E308".
std::string FormatAxisValue(double value, int decimals);

} // namespace svo
