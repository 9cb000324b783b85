/*
 * Drives TForm through modal showings, close queries, close requests, errors raised in handlers,
 * window frames and owners. Each test queues its steps on zero-delay timers, so they run inside
 * the loop that ShowModal starts. The fixture's OnCloseQuery logs the modal result at each query.
 * It takes its answer from the front of a queue and leaves canClose untouched once the queue is
 * empty. The last test runs in a child process through EXPECT_EXIT, since ending the application
 * cannot be undone in the test process.
 */
#include "platform/ui/Form.h"

#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svo {
namespace {

// A modal window whose close query is recorded and answered from a script of answers.
class TModalFormTest : public testing::Test {
protected:
    TModalFormTest() {
        // The result is recorded before answering, so a test can see which modal result prompted
        // each query. With no answers left, canClose keeps the value the form passed in.
        form.OnCloseQuery = [this](bool& canClose) {
            closeQueries.push_back(form.ModalResult());
            if (!answers.empty()) {
                canClose = answers.front();
                answers.erase(answers.begin());
            }
        };
    }

    // Runs step once the modal loop is running.
    void Then(std::function<void()> step) { QTimer::singleShot(0, &form, std::move(step)); }

    TForm form;
    // Used front first, one answer per close query; false refuses that close.
    std::vector<bool> answers;
    // The modal result seen at each close query, in the order they were asked.
    std::vector<TModalResult> closeQueries;
};

TEST_F(TModalFormTest, ShowingEndsWithTheModalResultOnceTheCloseQueryAllows) {
    bool visibleWhileShown = false;
    // With zero delay the step runs only after ShowModal has shown the window and entered its
    // loop, so it sees the window visible and modal.
    Then([&] {
        visibleWhileShown = form.isVisible() && form.ShowingModal();
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_TRUE(visibleWhileShown);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.ShowingModal());
    // Exactly one close query was asked, and it already saw mrOk set.
    EXPECT_EQ(closeQueries, std::vector<TModalResult>{mrOk});
}

TEST_F(TModalFormTest, WindowStaysWhileNoModalResultIsSet) {
    int handlersRun = 0;
    // Re-queues itself four times, so the loop spins through idle rounds with no modal result set;
    // the fifth run sets mrCancel.
    std::function<void()> idleHandler = [&] {
        ++handlersRun;
        if (handlersRun < 5) {
            Then(idleHandler);
        } else {
            form.SetModalResult(mrCancel);
        }
    };
    Then(idleHandler);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(handlersRun, 5);
    // The idle rounds ask nothing; only setting the result leads to one query.
    EXPECT_EQ(closeQueries.size(), 1u);
}

TEST_F(TModalFormTest, CloseQueryIsAskedOnlyAfterTheRunningHandlerHasReturned) {
    std::vector<std::string> events;
    // Replaces the fixture's handler and gives no answer, yet the showing ends with mrCancel, so
    // leaving canClose alone allows the close.
    form.OnCloseQuery = [&](bool&) { events.push_back("close query"); };
    Then([&] {
        form.SetModalResult(mrCancel);
        // Messages processed inside the handler, as the profile animation does, ask nothing.
        bool nestedRan = false;
        // The nested ProcessMessages runs a queued timer while mrCancel is already set. The
        // expected order shows that the query waits until this handler returns, rather than
        // running inside the nested processing.
        QTimer::singleShot(0, [&] { nestedRan = true; });
        while (!nestedRan) {
            ProcessMessages();
        }
        events.push_back("handler returns");
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(events, (std::vector<std::string>{"handler returns", "close query"}));
}

TEST_F(TModalFormTest, CloseQueryThatChangesTheWindowIsAskedOnce) {
    TButton zoomOut(QStringLiteral("&Zoom out"), &form);
    int queries = 0;
    // Clicking from code and hiding a control send events while the query runs.
    form.OnCloseQuery = [&](bool&) {
        ++queries;
        // Clicking, setting the result again, toggling and hiding the button all send events while
        // the query runs. A count of one shows that none of them starts a second query.
        zoomOut.Click();
        form.SetModalResult(mrCancel);
        zoomOut.setEnabled(!zoomOut.isEnabled());
        zoomOut.hide();
    };
    Then([&] { form.SetModalResult(mrCancel); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 1);
}

TEST_F(TModalFormTest, RefusalClearsTheModalResultAndTheWindowStays) {
    // The first query is refused and the second allowed.
    answers = {false, true};
    TModalResult afterRefusal = -1;
    bool visibleAfterRefusal = false;
    Then([&] { form.SetModalResult(mrCancel); });
    // Queued after the step that sets mrCancel, so it runs after the refused close. It should find
    // mrNone and a visible window, then set mrOk.
    Then([&] {
        afterRefusal = form.ModalResult();
        visibleAfterRefusal = form.isVisible();
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(afterRefusal, mrNone);
    EXPECT_TRUE(visibleAfterRefusal);
    // Both queries are recorded, each with the result that prompted it.
    EXPECT_EQ(closeQueries, (std::vector<TModalResult>{mrCancel, mrOk}));
}

TEST_F(TModalFormTest, CloseRequestFromTheWindowManagerSetsCancel) {
    struct TCase {
        const char* Name;
        void (*Request)(TForm&);
    };
    // Three routes to a close: the native window's close, QWidget::close called past TForm's own
    // Close, and TForm::Close.
    const TCase cases[] = {
        {"window system close", [](TForm& f) { f.windowHandle()->close(); }},
        {"close event", [](TForm& f) { f.QWidget::close(); }},
        {"close from code", [](TForm& f) { f.Close(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        closeQueries.clear();
        // Reset for each case because the fixture outlives the loop; the first request is refused
        // and the second allowed.
        answers = {false, true};
        bool stayedAfterRefusal = false;
        Then([&] { c.Request(form); });
        Then([&] {
            stayedAfterRefusal = form.isVisible() && form.ModalResult() == mrNone;
            c.Request(form);
        });
        EXPECT_EQ(form.ShowModal(), mrCancel);
        EXPECT_TRUE(stayedAfterRefusal);
        // Whichever route a request takes, the query sees mrCancel already set.
        EXPECT_EQ(closeQueries, (std::vector<TModalResult>{mrCancel, mrCancel}));
    }
}

TEST_F(TModalFormTest, CloseRequestDuringALongHandlerIsCarriedOutWhenItReturns) {
    bool running = false;
    form.OnCloseQuery = [&](bool& canClose) {
        closeQueries.push_back(form.ModalResult());
        // Refuses while the step below is running, and allows once it has finished.
        canClose = !running;
    };
    bool closedWhileRunning = false;
    Then([&] {
        running = true;
        // The native close is delivered by the nested ProcessMessages calls while running is true.
        // Only one query is recorded, and the close ends with mrCancel. So the request is held
        // until the step returns, and then asked when the answer is yes, rather than asked and
        // refused.
        QTimer::singleShot(0, [&] { form.windowHandle()->close(); });
        for (int step = 0; step < 10; ++step) {
            ProcessMessages();
        }
        closedWhileRunning = !form.isVisible();
        running = false;
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(closedWhileRunning);
    EXPECT_EQ(closeQueries, std::vector<TModalResult>{mrCancel});
}

TEST_F(TModalFormTest, ModalResultFromAnEarlierShowingIsForgotten) {
    Then([&] { form.SetModalResult(mrOk); });
    ASSERT_EQ(form.ShowModal(), mrOk);
    bool startedWithoutResult = false;
    Then([&] {
        // Read at the start of the second showing, so it checks that the mrOk from the first
        // showing was not kept.
        startedWithoutResult = form.ModalResult() == mrNone;
        form.SetModalResult(mrCancel);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(startedWithoutResult);
}

TEST_F(TModalFormTest, ErrorInAHandlerIsShownAndTheWindowStays) {
    TMessageBoxRecorder recorder;
    TButton failing(QStringLiteral("&Go"), &form);
    // Thrown from a click handler inside the modal loop. The recorder should hold one box whose
    // text has gained a closing period, and the window stays shown.
    failing.OnClick = [] { throw EConvertError("'x' is not a valid integer value"); };
    bool stillShown = false;
    Then([&] { failing.click(); });
    Then([&] {
        stillShown = form.isVisible();
        form.SetModalResult(mrCancel);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(stillShown);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].Text, QStringLiteral("'x' is not a valid integer value."));
}

TEST_F(TModalFormTest, ErrorInTheCloseQueryEndsTheShowingAndReachesTheCaller) {
    form.OnCloseQuery = [](bool&) { throw Exception("Invalid floating point operation"); };
    Then([&] { form.SetModalResult(mrCancel); });
    // The exception leaves ShowModal itself. Afterwards the window is hidden and no longer modal.
    EXPECT_THROW(form.ShowModal(), Exception);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.ShowingModal());
}

TEST_F(TModalFormTest, OtherWindowsTakeNoInputWhileTheWindowIsModal) {
    struct TCase {
        const char* Name;
        bool ShownBefore;
    };
    const TCase cases[] = {{"hidden window", false}, {"window already shown modelessly", true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm other;
        other.show();
        // True covers a form already shown modelessly before ShowModal; false covers a hidden one.
        form.setVisible(c.ShownBefore);
        bool otherBlocked = false;
        Then([&] {
            // While the form is modal, Qt's activeModalWidget names it, which blocks input to the
            // other window; after the showing it is null again.
            otherBlocked = QApplication::activeModalWidget() == &form;
            form.SetModalResult(mrOk);
        });
        form.ShowModal();
        EXPECT_TRUE(otherBlocked);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(FormTest, ShowHandlerRunsAtEveryShowingBeforeTheWindowIsOnTheScreen) {
    TForm form;
    int showings = 0;
    // Starts true so that a handler that never runs cannot pass. Each run overwrites it with the
    // native window's exposure at that moment.
    bool exposedDuringShow = true;
    form.OnShow = [&] {
        ++showings;
        exposedDuringShow = form.windowHandle() != nullptr && form.windowHandle()->isExposed();
    };
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(showings, 2);
    EXPECT_FALSE(exposedDuringShow);
}

TEST(FormTest, ModelessWindowClosesOnlyWhenItsCloseQueryAllows) {
    TForm form;
    bool allow = false;
    int closeHandlerRuns = 0;
    form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    form.OnClose = [&] { ++closeHandlerRuns; };
    form.show();
    // The refused close leaves the window visible and does not run OnClose.
    form.Close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(closeHandlerRuns, 0);
    allow = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closeHandlerRuns, 1);
}

TEST(FormTest, FramesGiveTheWindowManagerNoTitleBarButtons) {
    struct TCase {
        const char* Name;
        TWindowFrame Frame;
        bool StayOnTop;
        bool Frameless;
        bool CloseButton;
    };
    const TCase cases[] = {
        {"main window", TWindowFrame::Sizeable, false, false, true},
        {"view window", TWindowFrame::FixedWithoutButtons, false, false, false},
        {"wait window", TWindowFrame::None, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form;
        form.SetFrame(c.Frame);
        form.SetStayOnTop(c.StayOnTop);
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_TRUE(form.isWindow());
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.Frameless);
        EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), c.StayOnTop);
        if (!c.CloseButton) {
            // Without a close button the title bar hints must be customized, unless the frame is
            // dropped altogether.
            EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint) || c.Frameless);
            EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
        }
        // Every frame but Sizeable fixes the size by making the minimum and maximum equal.
        EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.Frame != TWindowFrame::Sizeable);
    }
}

// One window shown modally over others in turn, as the go-to-date dialog is over each profile window.
TEST(FormTest, AModalShowingBelongsToTheWindowItWasOpenedFromAndOnlyToIt) {
    TForm first;
    TForm second;
    TForm form;
    // Placed before it has been on the screen, as the sizing rule places every window.
    const QRect placed(235, 155, 300, 200);
    form.setGeometry(placed);
    form.SetFrame(TWindowFrame::FixedWithoutButtons);
    struct TCase {
        const char* Name;
        TForm* OpenedFrom;
    };
    const TCase cases[] = {
        {"opened from a window", &first},
        {"then from another", &second},
        {"then from none", nullptr},
        {"then from the first again", &first},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWindow* owner = nullptr;
        Qt::WindowType type = Qt::Widget; // stays so unless the window was shown
        QRect clientArea;
        bool fixed = false;
        // Queued before each ShowModal, so it samples owner, type, geometry and frame while the
        // window is shown, then sets mrOk to end the showing.
        QTimer::singleShot(0, [&] {
            owner = form.windowHandle()->transientParent();
            type = form.windowType();
            clientArea = form.windowHandle()->geometry();
            fixed = form.minimumSize() == form.maximumSize() &&
                    !form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
            form.SetModalResult(mrOk);
        });
        // Shown from a form, the window becomes a Qt::Dialog owned by that form's native window.
        // Shown from none, it is a plain Qt::Window with no transient parent.
        if (c.OpenedFrom != nullptr) {
            EXPECT_EQ(form.ShowModal(*c.OpenedFrom), mrOk);
            EXPECT_EQ(owner, c.OpenedFrom->windowHandle());
            EXPECT_EQ(type, Qt::Dialog);
        } else {
            EXPECT_EQ(form.ShowModal(), mrOk);
            EXPECT_EQ(owner, nullptr);
            EXPECT_EQ(type, Qt::Window);
        }
        // Becoming a dialog and back neither moves nor resizes the window, nor changes its frame.
        EXPECT_EQ(clientArea, placed);
        EXPECT_TRUE(fixed);
        // Ownership is dropped after every showing, so the next case starts with no owner left
        // from the one before.
        EXPECT_EQ(form.windowHandle()->transientParent(), nullptr);
    }
}

// Death test: the terminating application cannot be undone within this process.
TEST(FormDeathTest, EndingApplicationEndsTheModalShowingWithCancelWithoutAsking) {
    // The threadsafe style re-runs the test binary for the child instead of forking the running
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if Terminate ended the showing with mrCancel and the close query
    // was never asked.
    EXPECT_EXIT(
        {
            TForm form;
            bool asked = false;
            form.OnCloseQuery = [&](bool&) { asked = true; };
            QTimer::singleShot(0, [] { Application().Terminate(); });
            const TModalResult result = form.ShowModal();
            std::exit(result == mrCancel && !asked ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace svo
