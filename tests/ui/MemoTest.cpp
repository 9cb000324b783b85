#include "platform/ui/Memo.h"

#include "platform/runtime/BoundedText.h"

#include <gtest/gtest.h>

#include <string>

namespace svo {
namespace {

TEST(MemoTest, HoldsTheLinesAddedEmptyOnesIncluded) {
    TMemo memo;
    EXPECT_EQ(memo.LineCount(), 0);
    memo.AddLine(std::string_view(""));
    memo.AddLine(std::string_view("second"));
    memo.AddLine(std::string_view("caf\xE9")); // Latin-1: not UTF-8
    memo.AddLine(std::string_view("caf\xC3\xA9"));
    ASSERT_EQ(memo.LineCount(), 4);
    EXPECT_EQ(memo.Line(0), QString());
    EXPECT_EQ(memo.Line(1), QStringLiteral("second"));
    EXPECT_EQ(memo.Line(2), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(memo.Line(3), QStringLiteral("caf\u00E9"));
    memo.Clear();
    EXPECT_EQ(memo.LineCount(), 0);
    memo.AddLine(QStringLiteral("again"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("again"));
}

// A description line of megabytes (a file with LF line ends is one such line) is shown cut, so that
// the memo lays it out at once.
TEST(MemoTest, ShowsAHugeLineCut) {
    TMemo memo;
    memo.AddLine(std::string_view("first"));
    memo.AddLine(std::string(20'000'000, 'x'));
    memo.AddLine(std::string_view("last"));
    ASSERT_EQ(memo.LineCount(), 3);
    EXPECT_EQ(memo.Line(1), QString(ShownLineLength, QLatin1Char('x')) + QChar(0x2026));
    EXPECT_EQ(memo.Line(2), QStringLiteral("last"));
}

} // namespace
} // namespace svo
