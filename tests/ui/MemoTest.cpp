#include "platform/ui/Memo.h"

#include "platform/runtime/BoundedText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QStringList>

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

// Line i of the memo tests' many lines: each differs, so that a line out of place shows.
std::string NumberedLine(int i) {
    return "line " + std::to_string(i);
}

// Lines past the limit are counted, not shown; one line after the shown ones tells how many.
TEST(MemoTest, ShowsTheFirstLinesAndCountsTheRest) {
    const struct {
        const char* Name;
        long long Added;
        QString Last; // the last line once the count is shown
    } cases[] = {
        {"a few lines", 3, "line 2"},
        {"exactly the limit", ShownMemoLines, "line 9999"},
        {"one past the limit", ShownMemoLines + 1, "… and 1 more line, not shown."},
        {"two past the limit", ShownMemoLines + 2, "… and 2 more lines, not shown."},
        {"millions", 2'500'000, "… and 2,490,000 more lines, not shown."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemo memo;
        // As a reading adds them: laid out once at the end.
        memo.BeginLines();
        for (long long i = 0; i < c.Added; ++i) {
            // Past the limit a line is only counted: the same text does for all of them.
            memo.AddLine(i < ShownMemoLines ? std::string_view(NumberedLine(static_cast<int>(i)))
                                            : std::string_view("hidden"));
        }
        const long long hidden = std::max(0LL, c.Added - ShownMemoLines);
        EXPECT_EQ(memo.HiddenLineCount(), hidden);
        const int shown = static_cast<int>(c.Added - hidden);
        ASSERT_EQ(memo.LineCount(), shown);
        memo.EndLines(QStringLiteral("line"), QStringLiteral("lines"));
        ASSERT_EQ(memo.LineCount(), hidden > 0 ? shown + 1 : shown);
        EXPECT_EQ(memo.Line(0), QStringLiteral("line 0"));
        EXPECT_EQ(memo.Line(shown - 1), QString::fromStdString(NumberedLine(shown - 1)));
        EXPECT_EQ(memo.Line(memo.LineCount() - 1), c.Last);
    }
}

// Lines added one by one, outside BeginLines and EndLines, are limited alike. A later count replaces
// the line that told the earlier one; a cleared memo starts counting anew.
TEST(MemoTest, TheCountLineIsOneAndGoesWithClear) {
    TMemo memo;
    for (int i = 0; i < ShownMemoLines + 5; ++i) {
        memo.AddLine(QStringLiteral("q"));
    }
    memo.ShowHiddenLineCount(QStringLiteral("row"), QStringLiteral("rows"));
    memo.AddLine(std::string_view("more"));
    memo.ShowHiddenLineCount(QStringLiteral("row"), QStringLiteral("rows"));
    ASSERT_EQ(memo.LineCount(), ShownMemoLines + 1);
    EXPECT_EQ(memo.Line(ShownMemoLines - 1), QStringLiteral("q"));
    EXPECT_EQ(memo.Line(ShownMemoLines), QStringLiteral("… and 6 more rows, not shown."));

    memo.Clear();
    EXPECT_EQ(memo.HiddenLineCount(), 0);
    EXPECT_EQ(memo.LineCount(), 0);
    memo.AddLine(std::string_view("after"));
    memo.ShowHiddenLineCount(QStringLiteral("row"), QStringLiteral("rows"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("after"));
    // The limit counts from the clearing too.
    for (int i = 1; i < ShownMemoLines; ++i) {
        memo.AddLine(std::string_view("x"));
    }
    memo.AddLine(std::string_view("past"));
    memo.ShowHiddenLineCount(QStringLiteral("row"), QStringLiteral("rows"));
    EXPECT_EQ(memo.Line(ShownMemoLines), QStringLiteral("… and 1 more row, not shown."));
}

// The lines kept are cut as ever: a huge last kept line stays cheap to show.
TEST(MemoTest, TheLastShownLineIsCutLikeAnyOther) {
    TMemo memo;
    for (int i = 1; i < ShownMemoLines; ++i) {
        memo.AddLine(std::string_view("x"));
    }
    memo.AddLine(std::string(ShownLineLength + 1, 'w'));
    memo.AddLine(std::string(20'000'000, 'h'));
    memo.ShowHiddenLineCount(QStringLiteral("line"), QStringLiteral("lines"));
    ASSERT_EQ(memo.LineCount(), ShownMemoLines + 1);
    EXPECT_EQ(memo.Line(ShownMemoLines - 1), QString(ShownLineLength, QLatin1Char('w')) + QChar(0x2026));
    EXPECT_EQ(memo.Line(ShownMemoLines), QStringLiteral("… and 1 more line, not shown."));
}

} // namespace
} // namespace svo
