#include "platform/ui/ShowAndPaint.h"

#include <QBackingStore>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace svo {

namespace {

// Long enough for a window manager to map a window; short enough that a screen which never shows
// it (a hidden desktop) costs little.
constexpr int MappingWaitMilliseconds = 500;

// Hands Qt the exposures the window system has already queued, and nothing else: a focus change or
// a close request could run a handler, and posted calls and timers wait in another queue.
void DeliverQueuedExposures() {
    using Queue = QWindowSystemInterfacePrivate;
    while (Queue::WindowSystemEvent* event = Queue::peekWindowSystemEvent(Queue::Expose)) {
        QGuiApplicationPrivate::processWindowSystemEvent(event);
        Queue::removeWindowSystemEvent(event); // deletes it
    }
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// On X11 Qt hears of the exposure only from its message loop. Asks the server instead whether the
// window is mapped (a window manager maps it a little later) and draws the window straight into it;
// Qt paints it again when the loop runs.
void PaintOnX11(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window.windowHandle();
    if (x11 == nullptr || handle == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const QDeadlineTimer deadline(MappingWaitMilliseconds);
    while (!Viewable(connection, id)) {
        if (deadline.hasExpired()) {
            return;
        }
        QThread::msleep(5);
    }
    QBackingStore store(handle);
    const QRect rect(QPoint(), window.size());
    store.resize(rect.size());
    store.beginPaint(rect);
    window.render(store.paintDevice());
    store.endPaint();
    store.flush(rect);
}

} // namespace

void ShowAndPaint(QWidget& window) {
    window.show();
    window.raise();
    DeliverQueuedExposures();
    if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
        window.repaint();
    } else {
        PaintOnX11(window);
    }
}

} // namespace svo
