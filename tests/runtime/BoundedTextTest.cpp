/*
 * Checks BoundedText, which keeps at most the given number of characters and appends CutMark only
 * when it cuts. It also checks the conversion errors that quote a cell through it. A UTF-8
 * sequence counts as one character and is kept whole. A byte that begins no complete sequence,
 * such as a Latin-1 byte, a lone lead byte or NUL, also counts as one.
 */
#include "platform/runtime/BoundedText.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <string>

namespace svo {
namespace {

using test::Repeated;

// The cut mark as a std::string, so it can be appended to expected texts.
const std::string Ellipsis(CutMark);

// With a bound of 100, a text of exactly 100 characters comes back unchanged. 99 'a', one two-byte
// character and 'b' make 101 characters, so the cut falls after the two-byte character, which
// stays whole. Two lone lead bytes each followed by x count as two characters, so 60 repeats are
// 120 characters and are cut to 50 repeats.
TEST(BoundedTextTest, CutsPastTheBoundOnACharacterBoundary) {
    const struct {
        const char* Name;
        std::string Text;
        std::string Bounded;
    } cases[] = {
        {"empty", "", ""},
        {"short", "12.5", "12.5"},
        {"exactly the bound", std::string(100, '7'), std::string(100, '7')},
        {"one past the bound", std::string(101, '7'), std::string(100, '7') + Ellipsis},
        {"far past the bound", std::string(100'000, '7'), std::string(100, '7') + Ellipsis},
        {"two-byte characters", Repeated("\xC3\xA9", 150), Repeated("\xC3\xA9", 100) + Ellipsis},
        {"three-byte characters whole", Repeated("\xE2\x82\xAC", 100), Repeated("\xE2\x82\xAC", 100)},
        {"four-byte characters", Repeated("\xF0\x9F\x8C\xBE", 101),
         Repeated("\xF0\x9F\x8C\xBE", 100) + Ellipsis},
        {"a character across the bound kept whole", std::string(99, 'a') + "\xC3\xA9" + "b",
         std::string(99, 'a') + "\xC3\xA9" + Ellipsis},
        {"Latin-1 bytes, one character each", std::string(120, '\xB5'), std::string(100, '\xB5') + Ellipsis},
        {"a lead byte without its continuation is one character", Repeated("\xC3x", 60),
         Repeated("\xC3x", 50) + Ellipsis},
        {"NUL bytes", std::string(150, '\0'), std::string(100, '\0') + Ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BoundedText(c.Text, 100), c.Bounded);
    }
}

// The value a conversion error quotes: whole for any ordinary cell, cut past the bound however long
// the cell, so that the message costs nothing to build or to show.
TEST(BoundedTextTest, ConversionErrorsQuoteLongValuesCut) {
    // Cells of up to 100 characters are quoted whole. Longer ones are cut to 100 characters and
    // the mark, so a 20-million-digit cell or ten million NUL bytes still yield a short quote.
    const std::string integerSuffix = "' is not a valid integer value";
    const std::string floatSuffix = "' is not a valid floating point value";
    const struct {
        const char* Name;
        bool Integer;
        std::string Text;
        std::string Message;
    } cases[] = {
        {"ordinary cell", false, "1,5", "'1,5" + floatSuffix},
        {"cell of the bound's length", false, std::string(99, '1') + "x",
         "'" + std::string(99, '1') + "x" + floatSuffix},
        {"digits one past the bound", false, std::string(101, '9') + "x",
         "'" + std::string(100, '9') + Ellipsis + floatSuffix},
        {"20 MB of digits", false, std::string(20'000'000, '1') + "e999999999",
         "'" + std::string(100, '1') + Ellipsis + floatSuffix},
        {"multi-byte text", false, Repeated("\xC3\xA9", 300),
         "'" + Repeated("\xC3\xA9", 100) + Ellipsis + floatSuffix},
        {"NUL bytes as a year", true, std::string(10'000'000, '\0'),
         "'" + std::string(100, '\0') + Ellipsis + integerSuffix},
        {"blanks before a year", true, std::string(200, ' ') + "x",
         "'" + std::string(100, ' ') + Ellipsis + integerSuffix},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            // Cases that stand for a year go through StrToInt and the others through StrToFloat;
            // both quote the cell under the same bound of 100 characters.
            if (c.Integer) {
                StrToInt(c.Text);
            } else {
                StrToFloat(c.Text);
            }
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

} // namespace
} // namespace svo
