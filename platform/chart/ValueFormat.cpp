#include "platform/chart/ValueFormat.h"

#include "platform/runtime/Conversions.h"

#include <algorithm>
#include <cmath>

namespace svo {

namespace {

// The longest integer part written in full; a label that would need more is written in exponent form.
constexpr int MostFixedIntegerDigits = 18;

} // namespace

int FormatDecimals(std::string_view format) {
    const auto point = format.find('.');
    if (point == std::string_view::npos) {
        return 0;
    }
    const auto places = format.substr(point + 1);
    return static_cast<int>(
        std::count_if(places.begin(), places.end(), [](char c) { return c == '#' || c == '0'; }));
}

// Rounds the shortest decimal text of the value rather than the binary value, so 2.0005 with three
// decimals gives 2.001 as a reader of the data expects.
std::string FormatAxisValue(double value, int decimals) {
    if (!std::isfinite(value)) {
        return FloatToStr(value);
    }
    const std::string text = FloatToStr(value);
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) {
        rest.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = rest.find('E'); e != std::string_view::npos) {
        exponent = StrToInt(rest.substr(e + 1));
        rest = rest.substr(0, e);
    }
    // digits with the point after integerDigits of them
    std::string digits;
    int integerDigits = 0;
    bool seenPoint = false;
    for (char c : rest) {
        if (c == '.') {
            seenPoint = true;
        } else {
            digits.push_back(c);
            if (!seenPoint) {
                ++integerDigits;
            }
        }
    }
    integerDigits += exponent;
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return "0";
    }
    // Leading zeros would only shift the point.
    digits.erase(0, firstSignificant);
    integerDigits -= static_cast<int>(firstSignificant);

    const int keep = integerDigits + std::max(decimals, 0);
    if (keep < 0) {
        return "0";
    }
    if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++integerDigits;
            }
        }
    }
    std::string result = negative ? "-" : "";
    if (integerDigits > MostFixedIntegerDigits) {
        // Written in full, such a label is a long row of zeros that crowds the plot area out of the
        // chart; the number format itself writes these magnitudes in exponent form.
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
        }
        result += digits.front();
        if (digits.size() > 1) {
            result += '.';
            result.append(digits, 1);
        }
        result += 'E';
        result += IntToStr(integerDigits - 1);
        return result;
    }
    std::string integerPart;
    std::string fraction;
    if (integerDigits <= 0) {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (integerDigits >= static_cast<int>(digits.size())) {
        integerPart = digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (integerPart.find_first_not_of('0') == std::string::npos && fraction.empty()) {
        return "0";
    }
    result += integerPart;
    if (!fraction.empty()) {
        result += '.';
        result += fraction;
    }
    return result;
}

} // namespace svo
