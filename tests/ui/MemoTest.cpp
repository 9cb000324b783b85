#include "platform/ui/Memo.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace svo
