/*
 * Checks TMainMenu: the bar sits across the top of its window, pushes the client widget down below
 * it and follows the window's resizes. Its items run their OnClick inside the guard, so an error
 * becomes a message box instead of leaving trigger or Click.
 */
#include "platform/ui/MainMenu.h"
#include "platform/runtime/Exceptions.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace svo {
namespace {

TEST(MainMenuTest, TheBarSitsAboveTheClientAreaAndFollowsTheWindow) {
    QWidget window;
    auto* client = new QWidget(&window);
    auto* control = new QWidget(client);
    control->setGeometry(16, 0, 80, 16);
    auto* bar = new TMainMenu(window, *client);
    bar->AddMenu(QStringLiteral("&File"));
    window.resize(400, 300);
    window.show();
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar->width(), 400);
    EXPECT_GT(bar->height(), 0);
    // The client area takes the rest of the window; with a 24-pixel bar, for example, the client
    // height is 300 - 24 = 276.
    EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 400, 300 - bar->height()));
    // Layout positions count from the client area's corner.
    EXPECT_EQ(control->mapTo(&window, QPoint(0, 0)), QPoint(16, bar->height()));
    window.resize(600, 500);
    EXPECT_EQ(bar->width(), 600);
    EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 600, 500 - bar->height()));
}

TEST(MainMenuTest, AnItemRunsItsHandlerInsideTheGuard) {
    QWidget window;
    QWidget client(&window);
    TMainMenu bar(window, client);
    QMenu* file = bar.AddMenu(QStringLiteral("&File"));
    TMenuItem* open = bar.AddItem(*file, QStringLiteral("&Open"));
    EXPECT_EQ(file->actions().size(), 1);
    EXPECT_EQ(open->text(), QStringLiteral("&Open"));

    int runs = 0;
    open->OnClick = [&runs] {
        ++runs;
        throw EConvertError("'x' is not a valid integer value");
    };
    TMessageBoxRecorder boxes;
    // Both trigger() and Click() run the handler, and each throw is caught and shown, so two boxes
    // result and Click does not throw.
    open->trigger();
    EXPECT_NO_THROW(open->Click());
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(boxes.Boxes().size(), 2U);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("'x' is not a valid integer value."));
}

} // namespace
} // namespace svo
