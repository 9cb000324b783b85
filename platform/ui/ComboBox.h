#pragma once

#include <QComboBox>

#include <functional>

namespace svo {

// An editable combo box whose OnChange runs for every choice the user makes from the list and every
// edit the user makes to the text, and never when the program fills the list, selects an entry or
// sets the text. The text stays exactly as the user typed it: no completion, no insertion of typed
// texts into the list, no replacement by a matching entry when editing ends.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setEditText(text); }

    // Runs inside the guard.
    std::function<void()> OnChange;

private:
    void Change();
};

} // namespace svo
