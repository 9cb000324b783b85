#include "platform/ui/Memo.h"

#include "platform/ui/LogText.h"

#include <QLocale>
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
    shown_ = 0;
    hidden_ = 0;
    countShown_ = false;
}

void TMemo::AddLine(std::string_view line) {
    // A line past the limit is not even decoded.
    if (shown_ >= ShownMemoLines) {
        ++hidden_;
        return;
    }
    AddLine(TextFromLog(line));
}

void TMemo::AddLine(const QString& line) {
    if (shown_ >= ShownMemoLines) {
        ++hidden_;
        return;
    }
    Append(line);
    ++shown_;
}

void TMemo::Append(const QString& line) {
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

long long TMemo::HiddenLineCount() const {
    return hidden_;
}

void TMemo::ShowHiddenLineCount(const QString& lineName, const QString& linesName) {
    if (hidden_ == 0) {
        return;
    }
    // The count is grouped in thousands as in English, the language of the line.
    const QString text = QStringLiteral("\u2026 and %1 more %2, not shown.")
                             .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(hidden_),
                                  hidden_ == 1 ? lineName : linesName);
    if (!countShown_) {
        Append(text);
        countShown_ = true;
        return;
    }
    QTextCursor cursor(document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

int TMemo::LineCount() const {
    return empty_ ? 0 : document()->blockCount();
}

QString TMemo::Line(int index) const {
    return document()->findBlockByNumber(index).text();
}

} // namespace svo
