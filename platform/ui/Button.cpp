#include "platform/ui/Button.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QShortcutEvent>

namespace svo {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QAbstractButton::clicked, this, [this] { RunGuarded([this] { Click(); }); });
}

void TButton::Click() {
    if (auto* form = qobject_cast<TForm*>(window())) {
        form->SetModalResult(modalResult_);
    }
    if (OnClick) {
        OnClick();
    }
}

bool ClickForAccelerator(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Shortcut) {
        return false;
    }
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
    // An accelerator that several buttons share only moves the focus among them, as Qt does it.
    if (button == nullptr || !button->isEnabled() || shortcut.isAmbiguous() ||
        shortcut.key() != button->shortcut()) {
        return false;
    }
    // A check box takes the focus as it would from the mouse.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) {
        button->setFocus(Qt::ShortcutFocusReason);
    }
    button->click();
    return true;
}

} // namespace svo
