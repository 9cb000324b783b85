#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace svo {

// Window scale factors: screen height / 768 and screen width / 1024, in extended precision.
struct TScaleFactors {
    long double HeightScale = 1.0L;
    long double WidthScale = 1.0L;
};

TScaleFactors ScaleFactorsForScreen(QSize screenSize);
// From the primary screen's size in pixels.
TScaleFactors PrimaryScreenScaleFactors();

// scale × baseLength to the nearest whole pixel, a half going to the even pixel.
int ScaledLength(long double scale, int baseLength);

// Outer size (frame included) of a window with the given base size.
QSize ScaledOuterSize(const TScaleFactors& factors, int baseHeight, int baseWidth);

// Top-left corner that centres a window on a screen, each coordinate (screen - window) div 2, the
// fraction dropped.
QPoint CentredPosition(QSize screenSize, QSize windowSize);

// Outer height and width of a top-level widget, frame and caption bar included.
void SetOuterHeight(QWidget& window, int height);
void SetOuterWidth(QWidget& window, int width);

// The sizing rule of every window's creation: outer height, then outer width, from the base size.
void ApplySizingRule(QWidget& window, const TScaleFactors& factors, int baseHeight, int baseWidth);

// Puts the outer frame's top-left corner at the point of the screen.
void PlaceFrameAt(QWidget& window, QPoint topLeft);
// Top := 0, then left := 0, for the outer frame.
void PlaceAtTopLeft(QWidget& window);
// Centres the window's outer frame on the primary screen.
void CentreOnScreen(QWidget& window);

} // namespace svo
