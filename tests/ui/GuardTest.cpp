/*
 * Checks RunGuarded and Guarded: an error escaping a handler, of any type, becomes one message box
 * captioned with the application's title, and the program goes on. Cases cover the runtime's own
 * exceptions, a std::exception, a thrown int, slots with and without the signal's arguments, a
 * running event loop and an overridden widget event function.
 */
#include "platform/ui/Guard.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace svo {
namespace {

TEST(GuardTest, ErrorLeavingAHandlerIsShownInThePlatformsBox) {
    struct TCase {
        const char* Name;
        void (*Handler)();
        QString Shown;
    };
    // Each kind of error gives its own text. A message without a closing period gains one, while
    // Out of range. already has one and keeps it single. A thrown non-exception reads Unknown
    // error.
    const TCase cases[] = {
        {"conversion error", [] { static_cast<void>(StrToInt("abc")); },
         QStringLiteral("'abc' is not a valid integer value.")},
        {"input/output error", [] { throw EInOutError("I/O error 2", 2); }, QStringLiteral("I/O error 2.")},
        {"floating-point error", [] { throw EInvalidOp(); },
         QStringLiteral("Invalid floating point operation.")},
        {"standard exception", [] { throw std::runtime_error("Out of range."); },
         QStringLiteral("Out of range.")},
        {"anything else", [] { throw 42; }, QStringLiteral("Unknown error.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMessageBoxRecorder recorder;
        RunGuarded(c.Handler);
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].Text, c.Shown);
        EXPECT_EQ(recorder.Boxes()[0].Caption, Application().Title());
    }
}

TEST(GuardTest, HandlerThatSucceedsShowsNothing) {
    TMessageBoxRecorder recorder;
    bool ran = false;
    RunGuarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(GuardTest, GuardedSlotTakesTheSignalsArgumentsOrNone) {
    TMessageBoxRecorder recorder;
    QPushButton button;
    button.setCheckable(true);
    bool checkedSeen = false;
    int calls = 0;
    // Two guarded slots on one signal: the first takes clicked's checked argument and the second
    // takes none. Since the button is checkable, the click checks it, so checked arrives true.
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     Guarded([&](bool checked) { checkedSeen = checked; }));
    QObject::connect(&button, &QAbstractButton::clicked, &button, Guarded([&] {
        ++calls;
        throw Exception("Axis increment must be >= 0");
    }));
    button.click();
    EXPECT_TRUE(checkedSeen);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].Text, QStringLiteral("Axis increment must be >= 0."));
}

TEST(GuardTest, MessageLoopGoesOnAfterAFailingHandler) {
    TMessageBoxRecorder recorder;
    QEventLoop loop;
    bool laterHandlerRan = false;
    // The first timer throws; the second still runs and quits the loop, which shows that the error
    // did not end loop.exec().
    QTimer::singleShot(0, Guarded([] { throw EConvertError("'1.5' is not a valid integer value"); }));
    QTimer::singleShot(0, Guarded([&] {
                           laterHandlerRan = true;
                           loop.quit();
                       }));
    loop.exec();
    EXPECT_TRUE(laterHandlerRan);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].Text, QStringLiteral("'1.5' is not a valid integer value."));
}

// An overridden event function that lets an error escape is still caught before the event loop.
class TThrowingWidget : public QWidget {
protected:
    void keyPressEvent(QKeyEvent*) override { throw Exception("Invalid argument to time encode"); }
};

TEST(GuardTest, ErrorEscapingAnEventFunctionIsShownAndTheProgramGoesOn) {
    TMessageBoxRecorder recorder;
    TThrowingWidget widget;
    widget.show();
    // Two key presses give two boxes, so the first error was caught before it reached the event
    // loop and the widget kept taking input.
    QTest::keyClick(&widget, Qt::Key_A);
    QTest::keyClick(&widget, Qt::Key_B);
    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_EQ(recorder.Boxes()[1].Text, QStringLiteral("Invalid argument to time encode."));
}

} // namespace
} // namespace svo
