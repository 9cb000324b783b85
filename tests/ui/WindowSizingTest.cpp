/*
 * Tests the window-sizing helpers. Scale factors are the screen size divided by a 1024 x 768
 * reference, and scaled lengths round halves to the even neighbour. The tests also cover centring,
 * which truncates half the spare space, and the sizing and placement of a TForm's outer frame for
 * each frame kind.
 */
#include "platform/ui/WindowSizing.h"
#include "platform/ui/Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>

namespace svo {
namespace {

// A window's outer size on the 1024 x 768 reference screen, given height first, unlike QSize.
struct TWindowBase {
    const char* Name;
    int Height;
    int Width;
};

constexpr TWindowBase MainWindow{"main window", 735, 1014};
constexpr TWindowBase CropFractionWindow{"crop-fraction window", 726, 1012};
constexpr TWindowBase ProfileWindow{"profile window", 730, 901};
constexpr TWindowBase ReadingWindow{"reading window", 155, 243};
constexpr TWindowBase WaitWindow{"wait window", 93, 255};

struct TSizingCase {
    QSize Screen;
    TWindowBase Window;
    int Height;
    int Width;
};

TEST(WindowSizingTest, OuterSizesFollowTheScreenWithHalvesGoingToTheEvenPixel) {
    // At 800 x 600 both factors are 0.78125, so 735 becomes 574.2, giving 574, and 1014 becomes
    // 792.2, giving 792. At 1152 x 864 the factor is 1.125, so 726 becomes 816.75, giving 817.
    const TSizingCase cases[] = {
        // At 1024 x 768 every window has its base size.
        {{1024, 768}, MainWindow, 735, 1014},
        {{1024, 768}, CropFractionWindow, 726, 1012},
        {{1024, 768}, ProfileWindow, 730, 901},
        {{1024, 768}, ReadingWindow, 155, 243},
        {{1024, 768}, WaitWindow, 93, 255},
        // 918.75 and 1267.5 -> 1268; 912.5 -> 912; 907.5 -> 908.
        {{1280, 960}, MainWindow, 919, 1268},
        {{1280, 960}, ProfileWindow, 912, 1126},
        {{1280, 960}, CropFractionWindow, 908, 1265},
        // 1138.5 -> 1138.
        {{1152, 864}, CropFractionWindow, 817, 1138},
        {{800, 600}, MainWindow, 574, 792},
        // The height factor 4/3 is not exact in binary: 206.67 -> 207, 124.0 stays 124.
        {{1280, 1024}, ReadingWindow, 207, 304},
        {{1280, 1024}, WaitWindow, 124, 319},
    };
    for (const TSizingCase& sizing : cases) {
        SCOPED_TRACE(std::to_string(sizing.Screen.width()) + " x " + std::to_string(sizing.Screen.height()) +
                     ", " + sizing.Window.Name);
        // Height and width are scaled separately, each by its own factor.
        const QSize outer =
            ScaledOuterSize(ScaleFactorsForScreen(sizing.Screen), sizing.Window.Height, sizing.Window.Width);
        EXPECT_EQ(outer.height(), sizing.Height);
        EXPECT_EQ(outer.width(), sizing.Width);
    }
}

TEST(WindowSizingTest, ScaledLengthRoundsHalvesToTheEvenNeighbour) {
    struct TCase {
        long double Scale;
        int Base;
        int Expected;
    };
    // 0.5 x 1 = 0.5 rounds to 0, and 0.5 x 3 = 1.5 rounds to 2. 0.5 x 5 = 2.5 also rounds to 2,
    // and 1.25 x 6 = 7.5 rounds to 8. 0.75 is not a half, so it rounds to the nearer integer, 1.
    const TCase cases[] = {
        {0.5L, 1, 0}, {0.5L, 3, 2}, {0.5L, 5, 2}, {0.5L, 7, 4}, {1.25L, 2, 2}, {1.25L, 6, 8}, {0.75L, 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.Scale)) + " x " + std::to_string(c.Base));
        EXPECT_EQ(ScaledLength(c.Scale, c.Base), c.Expected);
    }
}

TEST(WindowSizingTest, CentringDropsTheFractionOfHalfTheRemainingSpace) {
    struct TCase {
        const char* Name;
        QSize Screen;
        QSize Window;
        QPoint Expected;
    };
    // The position is half of screen minus window, with the fraction dropped. (1024 - 243) / 2 =
    // 390.5 gives 390, and (768 - 155) / 2 = 306.5 gives 306. A window 803 wide on an 800-wide
    // screen gives -1.5, which becomes -1, so the fraction is dropped toward zero.
    const TCase cases[] = {
        {"reading window at 1024 x 768", {1024, 768}, {243, 155}, {390, 306}},
        {"wait window at 1024 x 768 (337.5 -> 337)", {1024, 768}, {255, 93}, {384, 337}},
        {"window as large as the screen", {800, 600}, {800, 600}, {0, 0}},
        {"window wider than the screen", {800, 600}, {803, 100}, {-1, 250}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CentredPosition(c.Screen, c.Window), c.Expected);
    }
}

TEST(WindowSizingTest, PrimaryScreenFactorsDivideByTheReferenceScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const TScaleFactors factors = PrimaryScreenScaleFactors();
    // Compared exactly, so the factor must be this very long double division.
    EXPECT_EQ(factors.HeightScale, static_cast<long double>(screen.height()) / 768.0L);
    EXPECT_EQ(factors.WidthScale, static_cast<long double>(screen.width()) / 1024.0L);
}

TEST(WindowSizingTest, SizingRuleSetsTheOuterSizeOfAWindow) {
    struct TCase {
        const char* Name;
        TWindowFrame Frame;
    };
    const TCase cases[] = {
        {"sizeable", TWindowFrame::Sizeable},
        {"fixed", TWindowFrame::FixedWithoutButtons},
        {"borderless", TWindowFrame::None},
    };
    // Whatever the frame kind, the outer frame after show is 1268 x 919 at 1280 x 960, so the
    // sizing rule must allow for the decoration's size.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form;
        form.SetFrame(c.Frame);
        ApplySizingRule(form, ScaleFactorsForScreen({1280, 960}), MainWindow.Height, MainWindow.Width);
        // Placed before show; the outer corner must still be at the origin once the window is
        // shown.
        PlaceAtTopLeft(form);
        form.show();
        EXPECT_EQ(form.frameGeometry().size(), QSize(1268, 919));
        EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
    }
}

// Without a window manager the frame is Qt's own; the frame's corner goes where it is asked, before and
// after the window is shown.
TEST(WindowSizingTest, PlacesTheOuterFrameAtThePoint) {
    struct TCase {
        const char* Name;
        TWindowFrame Frame;
        QPoint Place;
    };
    const TCase cases[] = {
        {"sizeable at the top-left corner", TWindowFrame::Sizeable, {0, 0}},
        {"fixed at the go-to-date dialog's place", TWindowFrame::FixedWithoutButtons, {235, 155}},
        {"borderless", TWindowFrame::None, {235, 155}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form;
        form.SetFrame(c.Frame);
        // The scale factor at 1024 x 768 is 1, so the outer size stays 541 x 304.
        ApplySizingRule(form, ScaleFactorsForScreen({1024, 768}), 304, 541);
        PlaceFrameAt(form, c.Place);
        // Checked before show as well as after, since the frame corner must be right in both
        // states.
        EXPECT_EQ(form.frameGeometry().topLeft(), c.Place);
        form.show();
        EXPECT_EQ(form.frameGeometry(), QRect(c.Place, QSize(541, 304)));
    }
}

TEST(WindowSizingTest, ScreenCentredWindowIsCentredWhenShown) {
    TForm form;
    form.SetFrame(TWindowFrame::None);
    form.SetScreenCentred(true);
    ApplySizingRule(form, ScaleFactorsForScreen({1024, 768}), WaitWindow.Height, WaitWindow.Width);
    // The explicit move must not prevail; after show the window sits at the centre of the real
    // primary screen. Its size there is 255 x 93, because the scale factor is 1.
    form.move(192, 116);
    form.show();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(form.frameGeometry().topLeft(), CentredPosition(screen, {255, 93}));
}

} // namespace
} // namespace svo
