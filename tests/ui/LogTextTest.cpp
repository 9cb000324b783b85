/*
 * Checks that TextFromLog decodes log bytes as UTF-8 when they are valid and as Latin-1 otherwise.
 * Text longer than ShownLineLength characters is cut to that many, and an ellipsis is added.
 */
#include "platform/ui/LogText.h"

#include "platform/runtime/BoundedText.h"
#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <string>

namespace svo {
namespace {

using test::Repeated;

const QChar Ellipsis(0x2026);

// The bound counts characters, not bytes. Bound+5 two-byte characters are cut to Bound of them,
// four-byte sequences are kept whole, and in Latin-1 each byte is one character. Only the part
// kept decides the decoding, so a bad byte past the cut still leaves UTF-8.
TEST(LogTextTest, DecodesAndCutsPastTheLineBound) {
    constexpr std::size_t Bound = ShownLineLength;
    const struct {
        const char* Name;
        std::string Text;
        QString Shown;
    } cases[] = {
        {"ASCII", "Rain", QStringLiteral("Rain")},
        {"UTF-8", "caf\xC3\xA9", QStringLiteral(u"caf\u00E9")},
        {"Latin-1", "caf\xE9", QStringLiteral(u"caf\u00E9")},
        {"exactly the bound", std::string(Bound, 'x'), QString(Bound, QLatin1Char('x'))},
        {"one past the bound", std::string(Bound + 1, 'x'), QString(Bound, QLatin1Char('x')) + Ellipsis},
        {"a megabyte", std::string(1 << 20, 'x'), QString(Bound, QLatin1Char('x')) + Ellipsis},
        {"UTF-8 cut on a character boundary", Repeated("\xC3\xA9", Bound + 5),
         QString(Bound, QChar(0xE9)) + Ellipsis},
        {"four-byte UTF-8 kept whole", Repeated("\xF0\x9F\x8C\xBE", Bound + 1),
         QString::fromUtf8(Repeated("\xF0\x9F\x8C\xBE", Bound)) + Ellipsis},
        {"Latin-1 cut by bytes", std::string(Bound + 1, '\xB5'), QString(Bound, QChar(0xB5)) + Ellipsis},
        // Only the part shown decides the decoding.
        {"a Latin-1 byte past the cut", Repeated("\xC3\xA9", Bound) + "\xE9",
         QString(Bound, QChar(0xE9)) + Ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TextFromLog(c.Text), c.Shown);
    }
}

} // namespace
} // namespace svo
