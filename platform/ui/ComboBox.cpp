#include "platform/ui/ComboBox.h"

#include "platform/ui/Guard.h"

#include <QLineEdit>

namespace svo {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // QComboBox selects the entry that matches the text when editing ends and reports that as a
    // choice; the text must stay as typed, so that reaction goes.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Change(); });
    connect(this, &QComboBox::textActivated, this, [this] { Change(); });
}

void TComboBox::Change() {
    if (OnChange) {
        RunGuarded(OnChange);
    }
}

} // namespace svo
