/*
 * Tests that ShowAndPaint makes a window visible and painted, with its content already on the
 * screen, before any queued event or due timer runs, and that it centres a screen-centred window.
 * It also tests TScopedWindow. The scoped window takes ownership of a window and writes the
 * window's address into a caller's pointer. It deletes the window and clears that pointer when the
 * scope ends, whether normally or by an exception, or earlier when Free is called.
 */
#include "platform/ui/ShowAndPaint.h"

#include "platform/runtime/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScopedWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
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
    // The size matches the reading window's base size of 243 x 155, so the window is large enough
    // to hold the label in the screen-grab test.
    TPaintCountingWindow() {
        SetFrame(TWindowFrame::None);
        SetStayOnTop(true);
        resize(243, 155);
    }
    // Raised once per paint event, so a value of at least 1 shows that ShowAndPaint led to a real
    // paint.
    int Paints = 0;

protected:
    // Draws nothing itself; child widgets such as the label below still paint their own area.
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// Work posted before the window comes up waits for the message loop, however it was posted.
TEST(ShowAndPaintTest, WindowIsShownAndPaintedWhilePostedWorkWaits) {
    // Each case queues its callback by a different route, so the test covers every kind of pending
    // work that ShowAndPaint must not run.
    struct TCase {
        const char* Name;
        void (*Post)(bool& ran);
    };
    const TCase cases[] = {
        {"zero-delay single shot", [](bool& ran) { QTimer::singleShot(0, [&ran] { ran = true; }); }},
        {"queued call",
         [](bool& ran) {
             QMetaObject::invokeMethod(
                 QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
         }},
        {"timer already due",
         [](bool& ran) {
             // The 1 ms timer is overdue after the 20 ms sleep, so the case checks that even a due
             // timer is not fired by ShowAndPaint.
             QTimer::singleShot(1, [&ran] { ran = true; });
             QThread::msleep(20);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The callback captures ran by reference; ProcessMessages runs it within this iteration,
        // while ran still exists.
        bool ran = false;
        c.Post(ran);
        TPaintCountingWindow window;

        ShowAndPaint(window);

        EXPECT_TRUE(window.isVisible());
        EXPECT_GE(window.Paints, 1);
        // Still false, so ShowAndPaint did not pump the general event queue; the following
        // ProcessMessages call delivers the callback.
        EXPECT_FALSE(ran);
        ProcessMessages();
        EXPECT_TRUE(ran);
    }
}

// What the screen shows, not only that the window painted: the label's dark text on the light
// background is there before the message loop runs. (A window X11 has not been drawn into reads
// black.)
TEST(ShowAndPaintTest, LabelIsOnTheScreenBeforeTheMessageLoopRuns) {
    TPaintCountingWindow window;
    QLabel label("Reading the file", &window);
    label.setGeometry(20, 50, 200, 40);
    // The label gets an opaque white background and black text, so the gray thresholds below can
    // separate text from background.
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    ShowAndPaint(window);

    // Grabbing the screen reads the pixels that actually reached the window system, not a fresh
    // render of the widget.
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    // The whole label must lie inside the grab; otherwise the counts would cover only part of it
    // and the half-area threshold would be misleading.
    const QRect labelArea = label.geometry().intersected(shot.rect());
    ASSERT_EQ(labelArea, label.geometry());
    int dark = 0;
    int light = 0;
    // Pixels with gray below 96 count as text and those above 224 as background. For the 200 x 40
    // label, more than 4000 pixels must be light and more than 20 must be dark.
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
        for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
            const int gray = qGray(shot.pixel(x, y));
            dark += gray < 96 ? 1 : 0;
            light += gray > 224 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 20) << "no text";
    EXPECT_GT(light, labelArea.width() * labelArea.height() / 2) << "no background";
}

TEST(ShowAndPaintTest, ScreenCentredWindowIsCentredWhenShownAndPainted) {
    TPaintCountingWindow window;
    window.SetScreenCentred(true);
    // The window starts at a known position, so any change from it shows that the centring
    // happened during ShowAndPaint. Only the change is checked, not the exact centre.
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
        // The scoped window is expected to set global while it lives and to reset it to null when
        // it frees the window.
        TPaintCountingWindow* global = nullptr;
        QPointer<TPaintCountingWindow> watched;
        try {
            TScopedWindow<TPaintCountingWindow> window(std::make_unique<TPaintCountingWindow>(), &global);
            // A QPointer becomes null when its object is destroyed, so it detects the deletion
            // without touching freed memory.
            watched = window.Get();
            EXPECT_EQ(global, window.Get());
            ShowAndPaint(*window);
            // catch (...) swallows both kinds of exception, so the checks after the try run for
            // all three cases.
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
    // After an early Free, the second Free and the destructor at the end of the scope find nothing
    // left to delete.
    window.Free();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(global, nullptr);
    EXPECT_EQ(window.Get(), nullptr);
    window.Free();
}

} // namespace
} // namespace svo
