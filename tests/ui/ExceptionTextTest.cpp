/*
 * Tests CurrentExceptionText on a shared table of thrown values, then checks that RunGuarded shows
 * the same text plus a full stop in one recorded box. The cases cover UTF-8 decoding from both own
 * and standard exceptions, an embedded NUL, a thrown value that is not an exception, and huge
 * texts cut to ShownLineLength plus an ellipsis.
 */
#include "platform/ui/ExceptionText.h"

#include "platform/runtime/BoundedText.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Guard.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace svo {
namespace {

struct ThrownCase {
    const char* Name;
    // Throw is called inside a try block or RunGuarded, so each case's exception is the one being
    // handled.
    std::function<void()> Throw;
    QString Text;
};

// File names and captions come from the user's files and reach the message in UTF-8.
std::vector<ThrownCase> ThrownCases() {
    using namespace std::string_literals;
    return {
        {"own exception, non-ASCII",
         [] { throw EInOutError("Cannot open file \"Ern\xc3\xa4hrung \xe2\x80\x93 2001.Vlf\"", 2); },
         QStringLiteral(u"Cannot open file \"Ern\u00e4hrung \u2013 2001.Vlf\"")},
        {"standard exception, non-ASCII",
         [] {
             throw std::runtime_error("Gr\xc3\xb6\xc3\x9f"
                                      "e \xc2\xb0"
                                      "C");
         },
         QStringLiteral(u"Gr\u00f6\u00dfe \u00b0C")},
        {"own exception with a NUL inside", [] { throw Exception("a\0b"s); }, QString::fromUtf8("a\0b", 3)},
        {"not an exception object", [] { throw 42; }, QStringLiteral("Unknown error")},
        {"own exception with a huge text", [] { throw Exception(std::string(5'000'000, 'x')); },
         QString(ShownLineLength, QLatin1Char('x')) + QChar(0x2026)},
        {"standard exception with a huge text", [] { throw std::runtime_error(std::string(20'000, 'y')); },
         QString(ShownLineLength, QLatin1Char('y')) + QChar(0x2026)},
    };
}

TEST(ExceptionTextTest, TheExceptionBeingHandledBecomesItsTextDecodedAsUtf8) {
    for (const ThrownCase& c : ThrownCases()) {
        SCOPED_TRACE(c.Name);
        QString text;
        try {
            c.Throw();
        } catch (...) {
            text = CurrentExceptionText();
        }
        EXPECT_EQ(text, c.Text);
    }
}

TEST(ExceptionTextTest, TheErrorBoxShowsTheSameText) {
    for (const ThrownCase& c : ThrownCases()) {
        SCOPED_TRACE(c.Name);
        TMessageBoxRecorder recorder;
        RunGuarded(c.Throw);
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].Text, c.Text + QLatin1Char('.'));
    }
}

} // namespace
} // namespace svo
