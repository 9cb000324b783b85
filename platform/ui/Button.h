#pragma once

#include "platform/ui/ModalResult.h"

#include <QPushButton>

#include <functional>

namespace svo {

// A push button with a modal result. A click, by the user or from code, first sets the modal result
// of the button's window to the button's own (mrNone included), then runs OnClick.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(const QString& caption = QString(), QWidget* parent = nullptr);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // The button that Escape clicks; Enter clicks the default button (QPushButton::setDefault).
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }

    // Click from code: runs whether or not the button is enabled; an exception from OnClick reaches
    // the caller.
    void Click();

    std::function<void()> OnClick;

private:
    TModalResult modalResult_ = mrNone;
    bool cancel_ = false;
};

// Clicks the button that an accelerator's press is for, at once, and answers whether it did. Qt's own
// animated click lands 100 ms later and swallows the presses made meanwhile, so quick presses of "&Next"
// would step once. The application object routes every shortcut event of every button here.
bool ClickForAccelerator(QObject* receiver, QEvent* event);

} // namespace svo
