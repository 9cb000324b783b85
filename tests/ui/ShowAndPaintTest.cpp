#include "platform/ui/ShowAndPaint.h"

#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScopedWindow.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace svo {
namespace {

// A borderless, always-on-top window like the reading and wait windows, counting its paints.
class TPaintCountingWindow : public TForm {
public:
    TPaintCountingWindow() {
        SetFrame(TWindowFrame::None);
        SetStayOnTop(true);
        resize(243, 155);
    }
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

TEST(ShowAndPaintTest, WindowIsShownAndPaintedWhileADueTimerWaits) {
    bool timerRan = false;
    QTimer::singleShot(1, [&] { timerRan = true; });
    QThread::msleep(20);
    TPaintCountingWindow window;

    ShowAndPaint(window);

    EXPECT_TRUE(window.isVisible());
    EXPECT_GE(window.Paints, 1);
    EXPECT_FALSE(timerRan);
    ProcessMessages();
    EXPECT_TRUE(timerRan);
}

TEST(ShowAndPaintTest, ScreenCentredWindowIsCentredWhenShownAndPainted) {
    TPaintCountingWindow window;
    window.SetScreenCentred(true);
    window.move(192, 116);
    ShowAndPaint(window);
    EXPECT_NE(window.pos(), QPoint(192, 116));
    EXPECT_GE(window.Paints, 1);
}

// The work either ends normally or raises; the window and its global go either way.
TEST(ScopedWindowTest, WindowIsFreedHoweverTheWorkEnds) {
    struct TCase {
        const char* Name;
        void (*Work)();
    };
    const TCase cases[] = {
        {"work succeeds", [] {}},
        {"work raises an error of the program", [] { throw EInOutError("I/O error 2", 2); }},
        {"work raises another error", [] { throw std::bad_alloc(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaintCountingWindow* global = nullptr;
        QPointer<TPaintCountingWindow> watched;
        try {
            TScopedWindow<TPaintCountingWindow> window(std::make_unique<TPaintCountingWindow>(), &global);
            watched = window.Get();
            EXPECT_EQ(global, window.Get());
            ShowAndPaint(*window);
            c.Work();
        } catch (...) {
        }
        EXPECT_TRUE(watched.isNull());
        EXPECT_EQ(global, nullptr);
    }
}

TEST(ScopedWindowTest, FreeingEarlyLeavesNothingForTheEndOfTheScope) {
    TPaintCountingWindow* global = nullptr;
    TScopedWindow<TPaintCountingWindow> window(std::make_unique<TPaintCountingWindow>(), &global);
    QPointer<TPaintCountingWindow> watched = window.Get();
    window.Free();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(global, nullptr);
    EXPECT_EQ(window.Get(), nullptr);
    window.Free();
}

} // namespace
} // namespace svo
