/*
 * Tests the main window's view buttons: the two crop-fraction buttons open the details view, and
 * the profile button opens the profile view under the wait window. Each test opens a main form,
 * with ViewButtonHandlers, on a log written to a temporary folder. Each view is modal, so
 * WhenShown polls with a zero-interval timer until the view is showing, reads what the test
 * checks, and closes the view so that the click can return.
 */
#include "views/ViewButtons.h"
#include "LoadedText.h"
#include "TempFolder.h"
#include "mainwindow/Main.h"
#include "mainwindow/Moment.h"
#include "platform/chart/Chart.h"
#include "platform/ui/Button.h"
#include "tests/support/MessageBoxRecorder.h"
#include "views/Details.h"
#include "views/Profile.h"

#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace svo {
namespace {

using test::Line;

// A crop log whose columns must show both crop-fraction buttons. Its two data rows give two points
// per series.
std::string CropAndProfileLog() {
    return "Crop\r\n-----\r\n" +
           Line({"year", "month", "mday", "WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf", "NStem",
                 "NSOrg"}) +
           Line({"-", "-", "-", "kg", "kg", "kg", "kg", "g", "g", "g", "g"}) +
           Line({"2001", "1", "1", "1", "2", "3", "4", "0.1", "0.2", "0.3", "0.4"}) +
           Line({"2002", "1", "1", "2", "3", "4", "5", "0.2", "0.3", "0.4", "0.5"});
}

// A soil log with two Theta columns at depths, which must show the profile button.
std::string ProfileLog() {
    return "Soil\r\n-----\r\n" + Line({"year", "month", "mday", "Theta @ -10", "Theta @ -20"}) +
           Line({"-", "-", "-", "m3/m3", "m3/m3"}) + Line({"2001", "1", "1", "0.3", "0.2"}) +
           Line({"2001", "1", "2", "0.25", "0.15"});
}

// Runs act on the first window that satisfies ready once it is shown modally.
class WhenShown {
public:
    // ready is polled on every timer tick until it returns true. act then runs once, because the
    // timer is stopped first.
    explicit WhenShown(std::function<bool()> ready, std::function<void()> act) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, ready, act] {
            if (ready()) {
                timer_.stop();
                act();
            }
        });
        timer_.start();
    }

private:
    // Owned by the object, so polling ends when it goes out of scope.
    QTimer timer_;
};

class ViewButtonsTest : public ::testing::Test {
protected:
    // Destroys the main form in the destructor body, before any member, including the folder
    // holding its file.
    ~ViewButtonsTest() override { form.reset(); }

    TMainForm& Open(const std::string& content) {
        // Writes the log into the temporary folder and opens the main form on that file.
        form = CreateMainForm({folder.Write("view.Vlf", content)}, ViewButtonHandlers());
        return *form;
    }

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
};

TEST_F(ViewButtonsTest, CropFractionButtonsOpenTheirVariantOnTheMainWindowsFile) {
    TMainForm& main = Open(CropAndProfileLog());
    struct Case {
        const char* Name;
        TButton* Button;
        const char* CaptionPrefix;
    };
    const Case cases[] = {
        {"dry matter", main.ShowDMDetailsButton, "Dry Matter of crop fractions in file: "},
        {"nitrogen", main.ShowNDetailsButton, "Nitrogen content of crop fractions in file: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Button->isHidden());
        QString caption;
        int points = 0;
        QSize outer;
        QWindow* owner = nullptr;
        WhenShown whenShown([] { return DetailsForm != nullptr && DetailsForm->ShowingModal(); },
                            [&] {
                                caption = DetailsForm->windowTitle();
                                owner = DetailsForm->windowHandle()->transientParent();
                                points = DetailsForm->Series4->Count();
                                outer = DetailsForm->frameGeometry().size();
                                DetailsForm->BackButton->click();
                            });
        c.Button->click();
        EXPECT_EQ(caption, QString::fromLatin1(c.CaptionPrefix) + main.LogFileName);
        EXPECT_EQ(points, 2);
        // The expected size is the 1012 by 726 design size, scaled by the main window's scale
        // factors.
        EXPECT_EQ(outer, QSize(ScaledLength(main.WidthScale, 1012), ScaledLength(main.HeightScale, 726)));
        // The window manager minimises and restores the view with the main window.
        EXPECT_EQ(owner, main.windowHandle());
        EXPECT_EQ(DetailsForm, nullptr);
    }
}

TEST_F(ViewButtonsTest, ProfileIsPreparedUnderTheWaitWindowWhichGoesBeforeItIsShown) {
    TMainForm& main = Open(ProfileLog());
    ASSERT_FALSE(main.ShowAsProfileButton->isHidden());
    bool waitWindowWhilePreparing = false;
    bool waitWindowOwned = true;
    bool waitWindowWhenShown = true;
    QString caption;
    QWindow* owner = nullptr;
    // Runs in the wait window's one processing of pending messages, before the profile exists.
    QTimer::singleShot(0, [&] {
        waitWindowWhilePreparing = MomentForm != nullptr && MomentForm->isVisible();
        // Stays false unless the wait window is visible and also has a transient parent; the test
        // expects it to have none.
        waitWindowOwned =
            waitWindowWhilePreparing && MomentForm->windowHandle()->transientParent() != nullptr;
    });
    WhenShown whenShown([] { return ProfileForm != nullptr && ProfileForm->ShowingModal(); },
                        [&] {
                            // The wait window must be gone by the time the profile is showing.
                            waitWindowWhenShown = MomentForm != nullptr;
                            caption = ProfileForm->windowTitle();
                            owner = ProfileForm->windowHandle()->transientParent();
                            ProfileForm->ReturnButton->click();
                        });
    main.ShowAsProfileButton->click();
    EXPECT_TRUE(waitWindowWhilePreparing);
    EXPECT_FALSE(waitWindowOwned);
    EXPECT_FALSE(waitWindowWhenShown);
    EXPECT_EQ(caption, QStringLiteral("Profile data in file: ") + main.LogFileName);
    EXPECT_EQ(owner, main.windowHandle());
    EXPECT_EQ(ProfileForm, nullptr);
    EXPECT_EQ(MomentForm, nullptr);
}

TEST_F(ViewButtonsTest, AFailedPreparationIsReportedAndLeavesTheMainWindowAsItWas) {
    TMainForm& main = Open(ProfileLog());
    // A profile cell that the reader did not plot, spoiled after the reading.
    main.Log.StringGrid1.SetCell(4, 3, "bad");
    TMessageBoxRecorder boxes;
    main.ShowAsProfileButton->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The message box shows the exception text with a full stop. Neither the wait window nor the
    // profile may remain, and the profile button stays visible.
    EXPECT_EQ(boxes.Boxes().front().Text, QStringLiteral("'bad' is not a valid floating point value."));
    EXPECT_EQ(MomentForm, nullptr);
    EXPECT_EQ(ProfileForm, nullptr);
    EXPECT_FALSE(main.ShowAsProfileButton->isHidden());
}

} // namespace
} // namespace svo
