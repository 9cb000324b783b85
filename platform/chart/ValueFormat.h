#pragma once

#include <string>
#include <string_view>

namespace svo {

// The decimals of a label format such as "####.###": the digit places after the point, 0 without
// a point.
int FormatDecimals(std::string_view format);

// value rounded half away from zero to at most `decimals` decimals, trailing zeros and a bare point
// dropped, no thousands separator, '.' as the separator, never "-0".
std::string FormatAxisValue(double value, int decimals);

} // namespace svo
