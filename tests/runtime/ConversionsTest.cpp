/*
 * Tests the conversions between text and numbers, and the texts that the runtime's exceptions
 * carry. Each table-driven test runs every case under SCOPED_TRACE. It checks the throwing form
 * (StrToInt, StrToFloat) and the Try form together, and a rejected text must leave the Try form's
 * output untouched. Two seeded random tests compare StrToFloat with std::from_chars, and check
 * that FloatToStr output reads back within 15 significant digits. ZerosThen builds a text of
 * billions of digits from repeated mappings of one small memory file, so a digit count past
 * INT_MAX costs no real memory.
 */
#include "platform/runtime/Conversions.h"
#include "platform/runtime/BoundedText.h"
#include "platform/runtime/Exceptions.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace svo {
namespace {

// Name labels the case in the failure trace, and Value is the int that Text must give.
struct IntCase {
    const char* Name;
    std::string Text;
    int Value;
};

// The accepted shape is leading spaces only, at most one sign, and then decimal digits with any
// number of leading zeros, inside the int range.
TEST(StrToIntTest, AcceptsWholeNumbers) {
    const IntCase cases[] = {
        {"zero", "0", 0},
        {"plain", "12", 12},
        {"leading blank", " 12", 12},
        {"several leading blanks", "    7", 7},
        {"plus sign", "+5", 5},
        {"minus sign", "-5", -5},
        {"blanks before the sign", "  -5", -5},
        {"minus zero", "-0", 0},
        {"leading zeros", "03", 3},
        {"more leading zeros than int digits", "000000000000000000042", 42},
        {"largest", "2147483647", INT_MAX},
        {"smallest", "-2147483648", INT_MIN},
        {"year", "1990", 1990},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StrToInt(c.Text), c.Value);
        // The value starts at -99, which no case expects, so a Try that returned true without
        // writing would fail the next check.
        int value = -99;
        EXPECT_TRUE(TryStrToInt(c.Text, value));
        EXPECT_EQ(value, c.Value);
    }
}

struct RejectedCase {
    const char* Name;
    std::string Text;
};

TEST(StrToIntTest, RejectsTextsThatAreNoWholeNumber) {
    // The NUL case splits its literal as "1\0" "2", because "1\02" would read \02 as one octal
    // escape; the length 3 keeps the embedded NUL in the string.
    const RejectedCase cases[] = {
        {"empty", ""},
        {"blank only", " "},
        {"trailing blank", "12 "},
        {"blank inside", "1 2"},
        {"blank after sign", "- 1"},
        {"sign only", "+"},
        {"minus only", "-"},
        {"two signs", "+-1"},
        {"double minus", "--1"},
        {"decimal point", "1.0"},
        {"exponent", "1e3"},
        {"decimal comma", "1,5"},
        {"thousands separator", "1,000"},
        {"hex with 0x", "0x10"},
        {"hex with dollar", "$10"},
        {"trailing letter", "12a"},
        {"leading letter", "a12"},
        {"one above the largest", "2147483648"},
        {"one below the smallest", "-2147483649"},
        {"far too large", "99999999999999999999"},
        {"infinity", "inf"},
        {"tab before", "\t12"},
        {"NUL inside", std::string("1\0"
                                   "2",
                                   3)},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The value 77 is a sentinel: after a false result it must still be 77, so TryStrToInt
        // writes its output only on success.
        int value = 77;
        EXPECT_FALSE(TryStrToInt(c.Text, value));
        EXPECT_EQ(value, 77) << "a rejected text must leave the value alone";
        try {
            StrToInt(c.Text);
            ADD_FAILURE() << "no error for '" << c.Text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + c.Text + "' is not a valid integer value");
        }
    }
}

struct FloatCase {
    const char* Name;
    std::string Text;
    double Value;
};

// The accepted shape is spaces on both sides, an optional sign, digits with an optional point on
// either side of them, and an optional e or E exponent with its own sign. Each Value literal is
// compiled to its nearest double, so exact equality is expected.
TEST(StrToFloatTest, AcceptsDecimalNumbers) {
    const FloatCase cases[] = {
        {"zero", "0", 0},
        {"whole", "12", 12},
        {"fraction", "1.5", 1.5},
        {"negative", "-1.5", -1.5},
        {"plus sign", "+1.5", 1.5},
        {"no digit before the point", ".5", 0.5},
        {"no digit after the point", "5.", 5},
        {"exponent", "1.5E3", 1500},
        {"lower-case exponent", "1.5e3", 1500},
        {"exponent with plus", "1.5E+3", 1500},
        {"negative exponent", "1.5E-3", 0.0015},
        {"exponent with leading zero", "1e05", 100000},
        {"exponent on a whole number", "2E0", 2},
        {"blanks on both sides", " 1.5E3 ", 1500},
        {"several blanks", "   7   ", 7},
        {"leading zeros", "0001.25", 1.25},
        {"many digits", "3.14159265358979323846264338327950288", 3.141592653589793},
        {"largest double", "1.7976931348623157e308", DBL_MAX},
        {"smallest normal", "2.2250738585072014e-308", DBL_MIN},
        {"smallest denormal", "4.9e-324", 4.9406564584124654e-324},
        {"big mantissa small exponent", "100000e-5", 1},
        {"tiny mantissa big exponent", "0.00001e310", 1e305},
        {"zero with huge exponent", "0e999", 0},
        {"negative zero", "-0", 0},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The comparison is exact, and -0.0 == 0 holds, so the "negative zero" case passes
        // whichever sign the parser gives zero.
        EXPECT_EQ(StrToFloat(c.Text), c.Value);
        double value = -99;
        EXPECT_TRUE(TryStrToFloat(c.Text, value));
        EXPECT_EQ(value, c.Value);
    }
}

// The rejections cover infinity and NaN spellings, hex, type suffixes, any separator, a tab (only
// spaces count as blanks) and every text whose value overflows a double, such as 1.8e308 or a 1
// followed by 400 zeros.
TEST(StrToFloatTest, RejectsTextsThatAreNoNumber) {
    const RejectedCase cases[] = {
        {"empty", ""},
        {"blank only", "   "},
        {"sign only", "+"},
        {"minus only", "-"},
        {"point only", "."},
        {"exponent without mantissa", "e5"},
        {"point and exponent only", ".e5"},
        {"exponent without digits", "1e"},
        {"exponent sign without digits", "1e+"},
        {"exponent minus without digits", "1e-"},
        {"blank inside the exponent", "1e 5"},
        {"blank before the exponent", "1 e5"},
        {"fraction in the exponent", "1e5.5"},
        {"two points", "1.2.3"},
        {"decimal comma", "1,5"},
        {"thousands comma", "1,000.5"},
        {"thousands blank", "1 000"},
        {"thousands apostrophe", "1'000"},
        {"two signs", "+-1"},
        {"double plus", "++1"},
        {"blank after sign", "- 1"},
        {"trailing text", "1e5 x"},
        {"suffix f", "1.5f"},
        {"suffix d", "1d"},
        {"letters", "abc"},
        {"inf", "inf"},
        {"INF", "INF"},
        {"minus inf", "-inf"},
        {"infinity", "infinity"},
        {"nan", "nan"},
        {"NaN", "NaN"},
        {"hex", "0x1A"},
        {"hex float", "0x1p3"},
        {"overflow", "1e400"},
        {"negative overflow", "-1e400"},
        {"just beyond the largest double", "1.8e308"},
        {"overflow by many digits", "1" + std::string(400, '0')},
        {"overflow by a huge exponent", "1e99999999999999999999"},
        {"tab after", "1.5\t"},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        double value = 77;
        EXPECT_FALSE(TryStrToFloat(c.Text, value));
        EXPECT_EQ(value, 77) << "a rejected text must leave the value alone";
        try {
            StrToFloat(c.Text);
            ADD_FAILURE() << "no error for '" << c.Text << "'";
        } catch (const EConvertError& error) {
            // Longer texts are quoted cut: BoundedTextTest.
            if (c.Text.size() <= QuotedValueLength) {
                EXPECT_EQ(error.Message(), "'" + c.Text + "' is not a valid floating point value");
            }
        }
    }
}

// Every accepted text gives the double nearest to its decimal value, however many digits it has and
// wherever its point and exponent put them.
TEST(StrToFloatTest, GivesTheNearestDouble) {
    // The fixed seed gives the same 50000 texts on every run, so a failure can be reproduced.
    std::uint64_t state = 12345;
    // next advances a 64-bit state with wrapping unsigned arithmetic and returns bits 33 and up,
    // modulo bound. The bound must not be zero, and every call here passes at least 1.
    auto next = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % bound;
    };
    for (int i = 0; i < 50000; ++i) {
        std::string digits;
        // Even rounds make 1 to 15 digits and odd rounds 1 to 25, which is more digits than a
        // double holds exactly, so the rounding of long mantissas is tested.
        const std::uint64_t count = 1 + next(i % 2 == 0 ? 15 : 25);
        for (std::uint64_t d = 0; d < count; ++d) {
            digits += static_cast<char>('0' + next(10));
        }
        // One text in four gets 1 to 3 extra leading zeros.
        std::string text = next(4) == 0 ? std::string(1 + next(3), '0') + digits : digits;
        // Two texts in three get a point at any position from 0 to size, so both ".123" and "123."
        // occur.
        if (next(3) != 0) {
            text.insert(next(text.size() + 1), 1, '.');
        }
        // Half of the texts get an exponent from -40 to 39, written with e or E at random.
        if (next(2) == 0) {
            text += (next(2) == 0 ? "e" : "E") + std::to_string(static_cast<long long>(next(80)) - 40);
        }
        SCOPED_TRACE(text);
        double expected = 0;
        // std::from_chars is the reference. The two ASSERTs make sure the generated text is one
        // that it accepts completely, so any mismatch below lies in TryStrToFloat.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(error, std::errc());
        ASSERT_EQ(end, text.data() + text.size());
        double value = -1;
        ASSERT_TRUE(TryStrToFloat(text, value));
        EXPECT_EQ(value, expected);
        // Negating the text must give exactly the negated value, so the sign has to be applied
        // after rounding, with no rounding of its own.
        ASSERT_TRUE(TryStrToFloat("-" + text, value));
        EXPECT_EQ(value, -expected);
    }
}

// count zeros, then tail, as one read-only text. The zeros are one block of a memory file mapped
// again and again, so a text of billions of digits costs about a megabyte.
class ZerosThen {
public:
    // count must be a whole number of 1 MiB blocks and tail at most one page. For example, a count
    // of 2^31 gives 2048 block mappings followed by one tail page.
    ZerosThen(std::size_t count, std::string_view tail) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        constexpr std::size_t Block = std::size_t{1} << 20;
        if (count % Block != 0 || tail.size() > page) {
            throw std::invalid_argument("ZerosThen: unsupported shape");
        }
        // The file holds the block of zeros, then a page starting with the tail.
        const int file = memfd_create("zeros", 0);
        if (file < 0 || ftruncate(file, static_cast<off_t>(Block + page)) != 0) {
            throw std::system_error(errno, std::generic_category(), "memory file");
        }
        // A shared writable mapping fills the file once. It is unmapped straight away, and the
        // later read-only mappings of the same file see the bytes it wrote.
        void* writable = mmap(nullptr, Block + page, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (writable == MAP_FAILED) {
            throw std::system_error(errno, std::generic_category(), "filling the memory file");
        }
        std::memset(writable, '0', Block);
        std::memcpy(static_cast<char*>(writable) + Block, tail.data(), tail.size());
        munmap(writable, Block + page);
        size_ = count + page;
        // One PROT_NONE range of count plus a page is reserved first, with MAP_NORESERVE, so each
        // MAP_FIXED placement below only replaces part of this reservation and never lands on
        // another mapping.
        void* reserved = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED) {
            throw std::system_error(errno, std::generic_category(), "reserving the text");
        }
        base_ = static_cast<char*>(reserved);
        bool mapped = true;
        // Because of the &&, the first failing mmap stops all later placements, and mapped stays
        // false for the check below.
        auto place = [&](std::size_t at, std::size_t length, std::size_t offset) {
            mapped = mapped && mmap(base_ + at, length, PROT_READ, MAP_SHARED | MAP_FIXED, file,
                                    static_cast<off_t>(offset)) == base_ + at;
        };
        for (std::size_t done = 0; done < count; done += Block) {
            place(done, Block, 0);
        }
        // The tail page maps file offset Block, where the tail is followed by zero bytes from
        // ftruncate. The text view ends at count plus tail.size(), so those bytes lie outside it.
        place(count, page, Block);
        // The descriptor is no longer needed once mapped, because the mappings keep the file's
        // pages.
        close(file);
        if (!mapped) {
            throw std::system_error(errno, std::generic_category(), "mapping the zeros");
        }
        text_ = std::string_view(base_, count + tail.size());
    }
    // A single munmap of the whole reserved range removes every block mapping and the tail page
    // together.
    ~ZerosThen() { munmap(base_, size_); }
    // Copying is deleted because two copies would both unmap the same range.
    ZerosThen(const ZerosThen&) = delete;
    ZerosThen& operator=(const ZerosThen&) = delete;
    std::string_view Text() const { return text_; }

private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
    std::string_view text_;
};

// 2^31 digits are the fewest that overflow an int count; a wrapped count read the text as 0. The
// text is scanned twice, a few seconds, so this is the one case of that size.
TEST(StrToFloatTest, CountsMoreDigitsThanAnIntHolds) {
    // The text is 2^31 zeros followed by "1", 2^31 + 1 characters in all, and it must read as
    // exactly 1.
    const ZerosThen text(std::size_t{1} << 31, "1");
    double value = 77;
    EXPECT_TRUE(TryStrToFloat(text.Text(), value));
    EXPECT_EQ(value, 1);
}

struct FloatTextCase {
    const char* Name;
    double Value;
    const char* Text;
};

// The format has 15 significant digits, with trailing zeros dropped. Decimal exponents -5 to 14
// are written plainly and others as mantissa, E and a signed exponent with no plus sign. For
// example, 999999999999999.9 rounds at 15 digits to 1000000000000000, whose exponent 15 gives
// "1E15".
TEST(FloatToStrTest, WritesGeneralFormatWithFifteenDigits) {
    const FloatTextCase cases[] = {
        {"sum of fractions", 3.875, "3.875"},
        {"binary noise rounded away", 0.1 + 0.2, "0.3"},
        {"exponent form from 1E15", 1e15, "1E15"},
        {"exponent form below 1E-5", 1.5e-6, "1.5E-6"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"one", 1.0, "1"},
        {"negative", -2.5, "-2.5"},
        {"whole number keeps its zeros", 100.0, "100"},
        {"largest fixed exponent", 1e14, "100000000000000"},
        {"fifteen digits fixed", 123456789012345.0, "123456789012345"},
        {"sixteen digits rounded into exponent form", 1234567890123456.0, "1.23456789012346E15"},
        {"rounding carries into exponent form", 999999999999999.9, "1E15"},
        {"smallest fixed exponent", 0.00001, "0.00001"},
        {"fixed with exponent -5", 0.000015, "0.000015"},
        {"negative exponent form", -1e-7, "-1E-7"},
        {"third", 1.0 / 3, "0.333333333333333"},
        {"two thirds rounds up", 2.0 / 3, "0.666666666666667"},
        {"shortest text kept", 2.675, "2.675"},
        {"decimals", 12345.678, "12345.678"},
        {"large exponent", 1e100, "1E100"},
        {"small exponent", 1.5e-300, "1.5E-300"},
        {"largest double", DBL_MAX, "1.79769313486232E308"},
        {"smallest denormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
        {"denormal", 1e-310, "9.99999999999997E-311"},
        {"fifteen significant digits below one", 0.123456789012345, "0.123456789012345"},
        {"sixteen significant digits below one", 0.1234567890123456, "0.123456789012346"},
    };
    for (const FloatTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FloatToStr(c.Value), c.Text);
    }
}

// Whatever the value, the text reads back as the value rounded to 15 digits, and never has more.
TEST(FloatToStrTest, TextReadsBackToFifteenSignificantDigits) {
    // The seed is fixed. Each round's state bits are copied into a double, so signs, exponents and
    // denormals are all reached, and non-finite values and zero are skipped.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const std::uint64_t bits = state;
        double value;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = FloatToStr(value);
        SCOPED_TRACE(text);
        // Every text must fit strictly below FloatTextCapacity.
        ASSERT_LT(text.size(), FloatTextCapacity);
        // Digits count from the first nonzero digit and stop at E, so "0.000015" counts 2 and
        // "1.5E-6" counts 2.
        int digits = 0;
        bool significant = false;
        for (char c : text) {
            if (c == 'E') {
                break;
            }
            if (c >= '1' && c <= '9') {
                significant = true;
            }
            if (significant && c >= '0' && c <= '9') {
                ++digits;
            }
        }
        EXPECT_LE(digits, 15);
        const double back = StrToFloat(text);
        // Below DBL_MIN the read-back lands on a coarser grid of denormals, so the relative bound
        // is checked only for normal values.
        if (std::fabs(value) >= DBL_MIN) {
            // Rounding to 15 digits moves a value by at most half a unit in the 15th digit, 5e-15
            // of the value; the extra 0.01e-15 allows for the read-back's own rounding to a
            // double.
            EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5.01e-15);
        }
    }
}

struct MessageCase {
    const char* Name;
    // The cases store each error as a base Exception copy, so the text must live in the base part
    // and survive that conversion.
    Exception Error;
    const char* Text;
};

// ENOENT gives "File not found" when the folder exists and "Invalid filename" when it doesn't; an
// errno with no text of its own gives "I/O error" and its number.
TEST(ExceptionTest, CarryTheTextsTheUserSees) {
    const MessageCase cases[] = {
        {"floating point", EInvalidOp(), "Invalid floating point operation"},
        {"list index", EListError(5), "List index out of bounds (5)"},
        {"negative list index", EListError(-1), "List index out of bounds (-1)"},
        {"too many open files", InOutErrorFromErrno(EMFILE, "/tmp/x.Vlf"), "Too many open files"},
        {"access denied", InOutErrorFromErrno(EACCES, "/tmp/x.Vlf"), "File access denied"},
        {"other error by number", InOutErrorFromErrno(EIO, "/tmp/x.Vlf"), "I/O error 5"},
        {"missing file", InOutErrorFromErrno(ENOENT, "/tmp/x.Vlf"), "File not found"},
        {"missing folder", InOutErrorFromErrno(ENOENT, "/no-such-folder-here/x.Vlf"), "Invalid filename"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Error.Message(), c.Text);
        // what() must give the same text as Message().
        EXPECT_STREQ(c.Error.what(), c.Text);
    }
}

} // namespace
} // namespace svo
