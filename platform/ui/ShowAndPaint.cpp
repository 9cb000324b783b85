#include "platform/ui/ShowAndPaint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace svo {

namespace {

// Long enough for a window manager to map a window; short enough that a screen which never shows
// it (a hidden desktop) costs little.
constexpr int ExposureWaitMilliseconds = 500;

} // namespace

void ShowAndPaint(QWidget& window) {
    window.show();
    window.raise();
    // Qt paints only a window that the window system has exposed, and the exposure arrives as an
    // event. Only that kind of event is let through here: no user input and no timer runs a handler
    // while the window comes up.
    const QDeadlineTimer deadline(ExposureWaitMilliseconds);
    while (window.windowHandle() != nullptr && !window.windowHandle()->isExposed() &&
           !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    }
    window.repaint();
}

} // namespace svo
