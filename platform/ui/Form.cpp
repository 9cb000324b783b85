#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowSizing.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

#include <utility>

namespace svo {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

TForm::~TForm() = default;

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
}

TModalResult TForm::ShowModal() {
    return ShowModalOver(nullptr);
}

TModalResult TForm::ShowModal(TForm& openedFrom) {
    return ShowModalOver(&openedFrom);
}

TModalResult TForm::ShowModalOver(TForm* openedFrom) {
    modalResult_ = mrNone;
    showingModal_ = true;
    showingEnded_ = false;
    closeError_ = nullptr;
    // Qt applies a modality only when the window comes on the screen.
    hide();
    setWindowModality(Qt::ApplicationModal);
    SetOpenedFrom(openedFrom);

    // However the showing ends, an error in the close query included, the window leaves the screen.
    struct TEndShowing {
        TForm& Form;
        ~TEndShowing() {
            Application().LeaveModalLoop();
            Form.hide();
            Form.setWindowModality(Qt::NonModal);
            // A window shown again later holds nothing of this showing's opener.
            Form.SetOpenedFrom(nullptr);
            Form.showingModal_ = false;
        }
    };
    Application().EnterModalLoop([this] { EndShowingIfClosing(); });
    TEndShowing endShowing{*this};

    show();
    raise();
    activateWindow();
    for (;;) {
        EndShowingIfClosing();
        if (showingEnded_) {
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (closeError_) {
        std::rethrow_exception(std::exchange(closeError_, nullptr));
    }
    return modalResult_;
}

// Runs between handlers only: at the start of the modal loop and after each event it dispatched.
void TForm::EndShowingIfClosing() {
    // Events that the close query itself sends come back here; they are not between handlers.
    if (showingEnded_ || checkingClose_) {
        return;
    }
    const struct TChecking {
        bool& Flag;
        explicit TChecking(bool& flag) : Flag(flag) { Flag = true; }
        ~TChecking() { Flag = false; }
    } checking(checkingClose_);
    if (Application().Terminated()) {
        modalResult_ = mrCancel;
        showingEnded_ = true;
    } else if (modalResult_ != mrNone) {
        try {
            if (CloseQuery()) {
                if (OnClose) {
                    OnClose();
                }
                showingEnded_ = true;
            } else {
                modalResult_ = mrNone;
            }
        } catch (...) {
            // Reaches the code that showed the window, once the loop has ended.
            closeError_ = std::current_exception();
            showingEnded_ = true;
        }
    }
    if (showingEnded_) {
        // Events still queued in this dispatch find the window gone, as they would after the loop.
        hide();
    }
}

void TForm::Close() {
    if (showingModal_) {
        SetModalResult(mrCancel);
    } else {
        QWidget::close();
    }
}

// X11 window managers keep a window with its owner only when it is a dialog transient for that owner
// (WM_TRANSIENT_FOR), and Qt gives that hint to dialog windows alone. A dialog of no window would be
// transient for the whole program, so it stays an ordinary window.
void TForm::SetOpenedFrom(TForm* openedFrom) {
    const bool dialog = openedFrom != nullptr;
    if (dialog != dialog_) {
        dialog_ = dialog;
        ApplyWindowFlags();
    }
    QWindow* owner = nullptr;
    if (openedFrom != nullptr) {
        openedFrom->winId();
        owner = openedFrom->windowHandle();
    }
    winId();
    windowHandle()->setTransientParent(owner);
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) {
        OnCloseQuery(canClose);
    }
    return canClose;
}

void TForm::SetFrame(TWindowFrame frame) {
    frame_ = frame;
    ApplyWindowFlags();
}

void TForm::SetStayOnTop(bool stayOnTop) {
    stayOnTop_ = stayOnTop;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = dialog_ ? Qt::Dialog : Qt::Window;
    switch (frame_) {
    case TWindowFrame::Sizeable:
        break;
    case TWindowFrame::FixedWithoutButtons:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case TWindowFrame::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    if (stayOnTop_) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    // Qt puts a placed window back by its frame's corner, and before the window is on the screen it
    // takes that corner for the client area's: the window would move by its frame. The client area's
    // place is known.
    const bool placed = testAttribute(Qt::WA_Moved);
    const QRect clientArea = geometry();
    setWindowFlags(flags);
    if (placed) {
        setGeometry(clientArea);
    }
    if (frame_ == TWindowFrame::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    // Before the window is mapped, so that no window manager shows the program's name.
    KeepEmptyCaptionEmpty(*this);
    if (screenCentred_) {
        CentreOnScreen(*this);
    }
    if (OnShow) {
        RunGuarded(OnShow);
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    if (showingModal_) {
        event->ignore();
        SetModalResult(mrCancel);
        return;
    }
    bool closing = false;
    RunGuarded([&] {
        closing = CloseQuery();
        if (closing && OnClose) {
            OnClose();
        }
    });
    if (closing) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) {
        KeepEmptyCaptionEmpty(*this);
    }
}

TButton* TForm::FindResponsiveButton(bool cancel) const {
    for (TButton* button : findChildren<TButton*>()) {
        const bool role = cancel ? button->Cancel() : button->isDefault();
        if (role && button->window() == this && button->isVisible() && button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool escape = key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (escape || enter) {
        if (TButton* button = FindResponsiveButton(escape)) {
            RunGuarded([button] { button->Click(); });
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace svo
