#pragma once

#include <QMargins>

class QWidget;

namespace svo {

// Frame and caption bar that the desktop puts around a top-level window, known before the window is
// on the screen. On X11 a window manager adds them only when it maps the window, so it is asked for
// them (within half a second); elsewhere, and without a window manager, Qt's own figure.
QMargins ExpectedFrameMargins(QWidget& window);

// Shows the window's empty caption as an empty caption bar: on X11 Qt gives the window manager the
// program's name in its place.
void KeepEmptyCaptionEmpty(QWidget& window);

} // namespace svo
