#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowSizing.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace svo {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

TForm::~TForm() = default;

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    // The modal loop may be waiting for a message; it must look at the new result.
    if (showingModal_) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->wakeUp();
        }
    }
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    showingModal_ = true;
    setWindowModality(Qt::ApplicationModal);

    // However the showing ends, an error in the close query included, the window leaves the screen.
    struct TEndShowing {
        TForm& Form;
        ~TEndShowing() {
            Form.hide();
            Form.setWindowModality(Qt::NonModal);
            Form.showingModal_ = false;
        }
    } endShowing{*this};

    show();
    raise();
    activateWindow();
    for (;;) {
        if (Application().Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone) {
            if (CloseQuery()) {
                if (OnClose) {
                    OnClose();
                }
                break;
            }
            modalResult_ = mrNone;
        }
        // One pass of the loop is one dispatch of pending messages; handlers run inside it, so the
        // checks above happen only between handlers.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return modalResult_;
}

void TForm::Close() {
    if (showingModal_) {
        SetModalResult(mrCancel);
    } else {
        QWidget::close();
    }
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
    Qt::WindowFlags flags = Qt::Window;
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
    setWindowFlags(flags);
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
