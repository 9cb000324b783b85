#include "platform/ui/Memo.h"

#include "platform/ui/LogText.h"

#include <QTextBlock>
#include <QTextCursor>

namespace svo {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TMemo::Clear() {
    clear();
    empty_ = true;
}

void TMemo::AddLine(std::string_view line) {
    AddLine(TextFromLog(line));
}

void TMemo::AddLine(const QString& line) {
    // A document always has one block: the first line goes into it, each further line into a new
    // block, so that empty lines count too.
    if (empty_) {
        setPlainText(line);
        empty_ = false;
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
}

int TMemo::LineCount() const {
    return empty_ ? 0 : document()->blockCount();
}

QString TMemo::Line(int index) const {
    return document()->findBlockByNumber(index).text();
}

} // namespace svo
