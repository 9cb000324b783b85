#include "platform/ui/Application.h"

#include "platform/ui/Button.h"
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

void TApplication::EnterModalLoop(std::function<void()> betweenHandlers) {
    modalLoops_.push_back({dispatchDepth_, std::move(betweenHandlers)});
}

void TApplication::LeaveModalLoop() {
    modalLoops_.pop_back();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ++dispatchDepth_;
    // Handlers run in the guard already; this catches what an overridden event function lets
    // escape, so that nothing unwinds into the event loop.
    try {
        handled = ClickForAccelerator(receiver, event) || QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    --dispatchDepth_;
    if (!modalLoops_.empty() && modalLoops_.back().DispatchDepth == dispatchDepth_) {
        // Copied: the check may end the loop that registered it.
        const std::function<void()> betweenHandlers = modalLoops_.back().BetweenHandlers;
        betweenHandlers();
    }
    return handled;
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit) {
        terminated_ = true;
    }
    return QApplication::event(event);
}

TApplication& Application() {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        qFatal("The windows need the program's application object, svo::TApplication");
    }
    return *application;
}

void ProcessMessages() {
    Application().ProcessMessages();
}

} // namespace svo
