#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"

#include <QEvent>

namespace svo {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// The adopted windows go while Qt can still destroy widgets.
TApplication::~TApplication() {
    ownedWindows_.clear();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

// Handlers run in the guard already; this catches what an overridden event function lets escape,
// so that nothing unwinds into the event loop.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit) {
        terminated_ = true;
    }
    return QApplication::event(event);
}

TApplication& Application() {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    Q_ASSERT(application != nullptr);
    return *application;
}

void ProcessMessages() {
    Application().ProcessMessages();
}

} // namespace svo
