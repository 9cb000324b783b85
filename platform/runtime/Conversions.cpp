#include "platform/runtime/Conversions.h"

#include "platform/runtime/BoundedText.h"
#include "platform/runtime/Exceptions.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace svo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text, const char* rest) {
    std::string message = "'";
    message += BoundedText(text, QuotedValueLength);
    message += '\'';
    message += rest;
    return message;
}

} // namespace

bool TryStrToInt(std::string_view text, int& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) {
        return false;
    }
    long long magnitude = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            return false;
        }
    }
    if (!negative && magnitude > INT_MAX) {
        return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

int StrToInt(std::string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value)) {
        throw EConvertError(Quoted(text, " is not a valid integer value"));
    }
    return value;
}

namespace {

// Past the run of digits at p, eight bytes at a time.
const char* SkipDigits(const char* p, const char* end) {
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0;
    while (end - p >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, p, sizeof eight);
        // Each byte is 0x30 to 0x39: its high nibble is 3, and adding 6 leaves it 3.
        if (((eight & HighNibbles) | (((eight + 0x0606060606060606) & HighNibbles) >> 4)) !=
            0x3333333333333333) {
            break;
        }
        p += 8;
    }
    while (p < end && IsDigit(*p)) {
        ++p;
    }
    return p;
}

// The decimal exponent of the first significant digit, plus one ("123.4" 3, "0.05" -1), for texts
// already known to be numbers.
long long LeadingExponent(const char* number, const char* end) {
    long long position = 0; // digits before the point seen so far, then minus the zeros after it
    bool afterPoint = false;
    for (const char* p = number; p < end && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (*p != '0') {
            if (afterPoint) {
                return position;
            }
            return SkipDigits(p, end) - p;
        } else if (afterPoint) {
            --position;
        }
    }
    return 0;
}

} // namespace

bool TryStrToFloat(std::string_view text, double& value) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ') {
        ++p;
    }
    while (end > p && end[-1] == ' ') {
        --end;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Validate the syntax ourselves (from_chars would also take "inf", "nan" and more), gathering the
    // digits on the way while they fit 64 bits.
    const char* number = p;
    std::uint64_t mantissa = 0;
    // A cell may hold billions of digits: count them in the width of the text.
    std::size_t digitCount = 0;
    const auto gatherDigits = [&] {
        while (p < end && IsDigit(*p) && digitCount < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            ++digitCount;
            ++p;
        }
        // Only a run longer than the mantissa holds goes on; a short number stops above.
        if (digitCount >= 19) {
            const char* after = SkipDigits(p, end);
            digitCount += static_cast<std::size_t>(after - p);
            p = after;
        }
    };
    gatherDigits();
    const std::size_t integerDigits = digitCount;
    if (p < end && *p == '.') {
        ++p;
        gatherDigits();
    }
    if (digitCount == 0) {
        return false;
    }
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end) {
            return false;
        }
        for (; p < end; ++p) {
            if (!IsDigit(*p)) {
                return false;
            }
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (*p - '0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (p != end) {
        return false;
    }

    double magnitude = 0;
    const long long scale = exponent - static_cast<long long>(digitCount - integerDigits);
    // A whole number up to 2^53 and a power of ten up to 22 are both exact in a double, so one
    // multiplication or division gives the correctly rounded result; everything else goes the long way.
    if (digitCount <= 19 && mantissa <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const auto m = static_cast<double>(mantissa);
        magnitude = scale >= 0 ? m * Powers[scale] : m / Powers[-scale];
    } else {
        auto [stop, error] = std::from_chars(number, end, magnitude, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // Only the far ends of the range get here: beyond the largest double fails, below the
            // smallest is 0.
            if (exponent + LeadingExponent(number, end) > 0) {
                return false;
            }
            magnitude = 0;
        } else if (error != std::errc() || stop != end) {
            return false;
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

double StrToFloat(std::string_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) {
        throw EConvertError(Quoted(text, " is not a valid floating point value"));
    }
    return value;
}

namespace {

// Splits a scientific text "d.ddde±x" into its digits (no point) and decimal exponent.
void SplitScientific(const char* begin, const char* end, char* digits, int& digitCount, int& exponent) {
    digitCount = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            digits[digitCount++] = *p;
        }
    }
    exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
}

} // namespace

namespace {

constexpr double Bounds[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                             1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr std::uint64_t Lowest15 = 100'000'000'000'000ULL;
constexpr std::uint64_t Beyond15 = 1'000'000'000'000'000ULL;

// value * 10^power rounded to the nearest whole number, a tie to the even one; exact, since a double
// is a 53-bit integer times a power of two and 10^19 fits 64 bits.
std::uint64_t ScaledAndRounded(std::uint64_t significand, int binaryExponent, int power) {
    static constexpr std::uint64_t TenPowers[] = {1ULL,
                                                  10ULL,
                                                  100ULL,
                                                  1'000ULL,
                                                  10'000ULL,
                                                  100'000ULL,
                                                  1'000'000ULL,
                                                  10'000'000ULL,
                                                  100'000'000ULL,
                                                  1'000'000'000ULL,
                                                  10'000'000'000ULL,
                                                  100'000'000'000ULL,
                                                  1'000'000'000'000ULL,
                                                  10'000'000'000'000ULL,
                                                  100'000'000'000'000ULL,
                                                  1'000'000'000'000'000ULL,
                                                  10'000'000'000'000'000ULL,
                                                  100'000'000'000'000'000ULL,
                                                  1'000'000'000'000'000'000ULL,
                                                  10'000'000'000'000'000'000ULL};
    const unsigned __int128 product = static_cast<unsigned __int128>(significand) * TenPowers[power];
    const int shift = -binaryExponent;
    const unsigned __int128 whole = product >> shift;
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

// The 15 significant digits of a positive value between 1E-5 and 1E15 and its decimal exponent, in
// integer arithmetic; false leaves the value to the general path.
bool FifteenDigits(double value, char* digits, int& exponent) {
    if (!(value >= Bounds[0] && value < Bounds[20])) {
        return false;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
    // floor(log10(2^x)) = floor(x * 0.30103); the value lies in [2^(x), 2^(x+1)) for x below, so the
    // guess is at most one too low.
    exponent = ((binaryExponent + 52) * 78913) >> 18;
    if (exponent < 15 && value >= Bounds[exponent + 6]) {
        ++exponent;
    }
    std::uint64_t mantissa = 0;
    // The bounds are rounded doubles, so the first guess of the exponent may be one off.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int power = 14 - exponent;
        if (power < 0 || power > 19) {
            return false;
        }
        mantissa = ScaledAndRounded(significand, binaryExponent, power);
        if (mantissa == Beyond15) {
            mantissa = Lowest15;
            ++exponent;
        } else if (mantissa > Beyond15) {
            ++exponent;
            continue;
        } else if (mantissa < Lowest15) {
            --exponent;
            continue;
        }
        static constexpr char Pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536"
            "37383940414243444546474849505152535455565758596061626364656667686970717273"
            "7475767778798081828384858687888990919293949596979899";
        // Two independent halves of 7 and 8 digits convert in half the time of one chain.
        auto high = static_cast<std::uint32_t>(mantissa / 100'000'000);
        auto low = static_cast<std::uint32_t>(mantissa % 100'000'000);
        for (int i = 13; i >= 7; i -= 2) {
            const std::uint32_t pair = (low % 100) * 2;
            low /= 100;
            digits[i] = Pairs[pair];
            digits[i + 1] = Pairs[pair + 1];
        }
        for (int i = 5; i >= 1; i -= 2) {
            const std::uint32_t pair = (high % 100) * 2;
            high /= 100;
            digits[i] = Pairs[pair];
            digits[i + 1] = Pairs[pair + 1];
        }
        mantissa = high;
        digits[0] = static_cast<char>('0' + mantissa);
        return true;
    }
    return false;
}

void SlowFifteenDigits(double value, char* digits, int& digitCount, int& exponent) {
    char scientific[40];
    // The shortest round-trip digits are the 15-digit rounding whenever there are at most 15 of them;
    // not so for a denormal, whose few bits let a shorter text round-trip ("5E-324").
    auto shortest =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    SplitScientific(scientific, shortest.ptr, digits, digitCount, exponent);
    if (digitCount > 15 || value < DBL_MIN) {
        auto rounded = std::to_chars(scientific, scientific + sizeof scientific, value,
                                     std::chars_format::scientific, 14);
        SplitScientific(scientific, rounded.ptr, digits, digitCount, exponent);
    }
}

} // namespace

std::size_t FloatToChars(double value, char* buffer) {
    char* out = buffer;
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return 3;
    }
    if (std::signbit(value) && value != 0) {
        *out++ = '-';
        value = -value;
    }
    if (std::isinf(value)) {
        std::memcpy(out, "INF", 3);
        return static_cast<std::size_t>(out + 3 - buffer);
    }
    if (value == 0) {
        *out = '0';
        return 1;
    }
    // At least 15 digits, so that the integer part of a fixed-form number is always there.
    char digits[20];
    int digitCount = 15;
    int exponent = 0;
    if (!FifteenDigits(value, digits, exponent)) {
        SlowFifteenDigits(value, digits, digitCount, exponent);
        std::memset(digits + digitCount, '0', sizeof digits - static_cast<std::size_t>(digitCount));
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }
    const auto count = static_cast<std::size_t>(digitCount);
    if (exponent < -5 || exponent >= 15) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, count - 1);
            out += count - 1;
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent).ptr;
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        std::memcpy(out, digits, whole);
        out += whole;
        if (count > whole) {
            *out++ = '.';
            std::memcpy(out, digits + whole, count - whole);
            out += count - whole;
        }
    } else {
        const auto zeros = static_cast<std::size_t>(-exponent);
        std::memcpy(out, "0.00000", zeros + 1);
        out += zeros + 1;
        std::memcpy(out, digits, count);
        out += count;
    }
    return static_cast<std::size_t>(out - buffer);
}

std::string FloatToStr(double value) {
    char buffer[FloatTextCapacity];
    return std::string(buffer, FloatToChars(value, buffer));
}

std::string IntToStr(long long value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace svo
