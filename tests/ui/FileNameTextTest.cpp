/*
 * Checks that TextFromFileName turns a file name's raw bytes into display text, and that
 * FileNameFromText gives the same bytes back only when nothing was replaced or cut. Each case
 * lists its bytes, the text expected and whether the round trip holds.
 */
#include "platform/ui/FileNameText.h"

#include "platform/runtime/BoundedText.h"

#include <gtest/gtest.h>

#include <string>

namespace svo {
namespace {

const QChar Ellipsis(0x2026);

// Shown as UTF-8 with U+FFFD for what is no UTF-8; a name that is UTF-8 gives its bytes back.
TEST(FileNameTextTest, ShowsTheBytesAsUtf8AndCutsPastTheLineBound) {
    constexpr std::size_t Bound = ShownLineLength;
    const struct {
        const char* Name;
        std::string Bytes;
        QString Shown;
        bool RoundTrip;
    } cases[] = {
        {"blanks", "/tmp/a run/Rain 1.Vlf", QStringLiteral("/tmp/a run/Rain 1.Vlf"), true},
        {"UTF-8 letters", "/tmp/R\xC3\xA9gen \xE6\x97\xA5.Vlf", QStringLiteral(u"/tmp/R\u00E9gen \u65E5.Vlf"),
         true},
        {"Latin-1 bytes", "/tmp/run-\xE9\xE8.Vlf", QStringLiteral(u"/tmp/run-\uFFFD\uFFFD.Vlf"), false},
        {"Latin-1 byte before a slash", "/tmp/d\xE9/x", QStringLiteral(u"/tmp/d\uFFFD/x"), false},
        {"one past the bound", std::string(Bound + 1, 'x'), QString(Bound, QLatin1Char('x')) + Ellipsis,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TextFromFileName(c.Bytes), c.Shown);
        // The shown text is converted back and compared with the input. U+FFFD and the ellipsis
        // lose the original bytes, so those cases expect false.
        EXPECT_EQ(FileNameFromText(TextFromFileName(c.Bytes)) == c.Bytes, c.RoundTrip);
    }
}

} // namespace
} // namespace svo
