/*
 * Checks that TStatusLine::Run reports a failing action on the line. Run returns false, ShowsError
 * turns true, and the text is the exception's message with its bytes read as UTF-8, or "Unknown
 * error" when the thrown value is not an exception object. An action that succeeds makes Run
 * return true and leaves a message set earlier by ShowDone unchanged.
 */
#include "platform/chart/editor/StatusLine.h"

#include "platform/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace svo {
namespace {

TEST(StatusLineTest, AnErrorLeavingAnActionIsShownDecodedAsUtf8) {
    const struct {
        const char* Name;
        std::function<void()> Action;
        QString Shown;
    } cases[] = {
        {"own exception", [] { throw Exception("Could not write \"/tmp/\xc3\xa9t\xc3\xa9.svg\""); },
         QStringLiteral(u"Could not write \"/tmp/\u00e9t\u00e9.svg\"")},
        {"standard exception",
         [] {
             throw std::runtime_error("\xce\xbc"
                                      "m too small");
         },
         QStringLiteral(u"\u03bcm too small")},
        {"not an exception object", [] { throw 42; }, QStringLiteral("Unknown error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh status line, so an error shown by one case cannot satisfy the
        // next case's checks.
        TStatusLine status;
        EXPECT_FALSE(status.Run(c.Action));
        EXPECT_TRUE(status.ShowsError());
        EXPECT_EQ(status.text(), c.Shown);
    }
}

TEST(StatusLineTest, AnActionThatSucceedsLeavesTheLineAlone) {
    TStatusLine status;
    status.ShowDone(QStringLiteral("Saved."));
    EXPECT_TRUE(status.Run([] {}));
    EXPECT_FALSE(status.ShowsError());
    EXPECT_EQ(status.text(), QStringLiteral("Saved."));
}

} // namespace
} // namespace svo
