#include "platform/ui/Button.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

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

} // namespace svo
