/*
 * Shows and paints each of the two wait windows, the reading window and the wait-a-moment window,
 * and checks that they share one look: yellow, frameless, kept on top, centred on the primary
 * screen, untitled and without owner. Each window also carries its own fixed label texts.
 */
#include "mainwindow/Moment.h"
#include "mainwindow/SplashFormUnit.h"
#include "platform/ui/ShowAndPaint.h"
#include "platform/ui/WindowSizing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace svo {
namespace {

TEST(WaitWindowTest, YellowFramelessOnTopAndCentredWithTheirLabels) {
    const struct {
        const char* Name;
        std::unique_ptr<TWaitWindow> Window;
        QStringList Labels;
    } cases[] = {
        {"reading window", std::make_unique<TSplashForm>(), {"Reading data . . . .", "Please wait."}},
        {"wait window", std::make_unique<TMomentForm>(), {"Wait a moment please"}},
    };
    // The centre is measured against the primary screen's full geometry, not its available area,
    // so both windows are expected at the same spot relative to the whole screen.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TWaitWindow& window = *c.Window;
        // Each window starts hidden, so the visibility checks that follow prove that ShowAndPaint
        // showed it.
        EXPECT_FALSE(window.isVisible());
        ShowAndPaint(window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::yellow));
        // The frame geometry is used for both the position and the size, so the expected top-left
        // already allows for any frame.
        EXPECT_EQ(window.frameGeometry().topLeft(), CentredPosition(screen, window.frameGeometry().size()));
        QStringList labels;
        // The labels are compared in the order findChildren yields them, so reordering a window's
        // labels fails its case.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            labels.append(label->text());
        }
        EXPECT_EQ(labels, c.Labels);
        EXPECT_TRUE(window.windowTitle().isEmpty());
        // Without owner: the window manager neither hides it with another window nor places it by one.
        EXPECT_EQ(window.windowType(), Qt::Window);
        EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
    }
}

} // namespace
} // namespace svo
