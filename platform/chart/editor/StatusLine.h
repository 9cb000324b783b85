#pragma once

#include "platform/ui/ExceptionText.h"

#include <QLabel>

namespace svo {

// The line under a page's controls that tells what was done or why it was refused. Errors of the
// page's actions end here, so none reaches the event loop and the dialog stays usable.
class TStatusLine : public QLabel {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    void ShowError(const QString& text);
    void ShowDone(const QString& text);
    void Clear();
    bool ShowsError() const { return showsError_; }

    // Runs action; an error that leaves it is shown. Returns whether it ended without one.
    template <typename Action> bool Run(Action&& action) noexcept {
        try {
            action();
            return true;
        } catch (...) {
            ShowError(CurrentExceptionText());
        }
        return false;
    }

private:
    bool showsError_ = false;
};

} // namespace svo
