/*
 * Scales windows from a base size to the primary screen, by the screen's ratio to 1024 by 768, and
 * sizes and places them by their outer frame, caption bar included. Each outer length becomes a
 * client length by taking off the expected frame margins before the widget is sized. Each position
 * is moved by the left and top margins, so that the frame's corner lands on the point asked for.
 * ApplySizingRule sets the height first and then the width; each setter keeps the other client
 * dimension as it currently is.
 */
#include "platform/ui/WindowSizing.h"

#include "platform/ui/WindowFrame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace svo {

namespace {

QSize PrimaryScreenSize() {
    // With no primary screen, QSize() is -1 by -1, and that size reaches the scale factors and the
    // centring.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}

QSize FrameExtent(QWidget& window) {
    const QMargins margins = ExpectedFrameMargins(window);
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void SetClientSize(QWidget& window, QSize size) {
    // A frame larger than the length asked for would give a negative client size; it is held at
    // zero.
    size = size.expandedTo(QSize(0, 0));
    // A window whose minimum equals its maximum has a fixed size, which resize cannot change;
    // setFixedSize moves both bounds to the new size.
    if (window.minimumSize() == window.maximumSize()) {
        window.setFixedSize(size);
    } else {
        window.resize(size);
    }
}

} // namespace

TScaleFactors ScaleFactorsForScreen(QSize screenSize) {
    return {static_cast<long double>(screenSize.height()) / 768.0L,
            static_cast<long double>(screenSize.width()) / 1024.0L};
}

TScaleFactors PrimaryScreenScaleFactors() {
    return ScaleFactorsForScreen(PrimaryScreenSize());
}

// Example: 1.5 × 5 = 7.5, below 7 is odd, so 8; 2.5 gives below 2, even, so 2; 1.25 × 300 = 375
// exactly.
int ScaledLength(long double scale, int baseLength) {
    const long double product = scale * static_cast<long double>(baseLength);
    const long double below = std::floor(product);
    const long double fraction = product - below;
    long double rounded = below;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0.0L)) {
        rounded = below + 1.0L;
    }
    return static_cast<int>(rounded);
}

QSize ScaledOuterSize(const TScaleFactors& factors, int baseHeight, int baseWidth) {
    // QSize takes the width first, so the base width pairs with WidthScale even though the height
    // comes first in the arguments.
    return {ScaledLength(factors.WidthScale, baseWidth), ScaledLength(factors.HeightScale, baseHeight)};
}

QPoint CentredPosition(QSize screenSize, QSize windowSize) {
    return {(screenSize.width() - windowSize.width()) / 2, (screenSize.height() - windowSize.height()) / 2};
}

void SetOuterHeight(QWidget& window, int height) {
    // Example: outer height 600 with top margin 30 and bottom margin 5 gives a client height of
    // 565.
    SetClientSize(window, {window.width(), height - FrameExtent(window).height()});
}

void SetOuterWidth(QWidget& window, int width) {
    SetClientSize(window, {width - FrameExtent(window).width(), window.height()});
}

void ApplySizingRule(QWidget& window, const TScaleFactors& factors, int baseHeight, int baseWidth) {
    const QSize outer = ScaledOuterSize(factors, baseHeight, baseWidth);
    SetOuterHeight(window, outer.height());
    SetOuterWidth(window, outer.width());
}

void PlaceFrameAt(QWidget& window, QPoint topLeft) {
    // Qt learns the frame only once the window is on the screen; until then its own move() would
    // put the client area where the frame belongs.
    const QMargins margins = ExpectedFrameMargins(window);
    window.setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), window.size()));
}

void PlaceAtTopLeft(QWidget& window) {
    PlaceFrameAt(window, {0, 0});
}

void CentreOnScreen(QWidget& window) {
    const QMargins margins = ExpectedFrameMargins(window);
    // The outer size is the client size grown by the margins, so the whole frame is centred, not
    // the client area.
    const QSize outer = window.size().grownBy(margins);
    PlaceFrameAt(window, CentredPosition(PrimaryScreenSize(), outer));
}

} // namespace svo
