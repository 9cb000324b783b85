#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace svo {

class TLabel;

// The labels and edits the views place on their fixed layouts, each under its name in the layout.
TLabel* MakeLabel(QWidget* form, const char* name, const char* caption, QPoint position);
QLineEdit* MakeEdit(QWidget* form, const char* name, QRect geometry);

// A label shows the whole of its new text: it grows from its top left corner.
void SetLabelText(TLabel& label, const QString& text);

} // namespace svo
