/*
 * A wrapping, selectable label that shows either a done message in the default colour or an error
 * in dark red, and remembers which. Clear shows an empty done message.
 */
#include "platform/chart/editor/StatusLine.h"

namespace svo {

TStatusLine::TStatusLine(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TStatusLine::ShowError(const QString& text) {
    showsError_ = true;
    setStyleSheet(QStringLiteral("color: #b00000;"));
    setText(text);
}

void TStatusLine::ShowDone(const QString& text) {
    showsError_ = false;
    setStyleSheet(QString());
    setText(text);
}

void TStatusLine::Clear() {
    ShowDone(QString());
}

} // namespace svo
