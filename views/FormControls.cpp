/*
 * Creates named labels and line edits as children of a form at fixed places, and changes label
 * text. Each label is resized to its text every time, so its width follows the caption while its
 * top left corner stays put.
 */
#include "views/FormControls.h"

#include "platform/ui/Label.h"

#include <QLineEdit>

namespace svo {

TLabel* MakeLabel(QWidget* form, const char* name, const char* caption, QPoint position) {
    auto* label = new TLabel(QString::fromLatin1(caption), form);
    label->setObjectName(QString::fromLatin1(name));
    label->move(position);
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* form, const char* name, QRect geometry) {
    auto* edit = new QLineEdit(form);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

void SetLabelText(TLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
}

} // namespace svo
