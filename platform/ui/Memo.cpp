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
    if (inLines_) {
        inLines_ = false;
        QTextCursor(document()).endEditBlock();
    }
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
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (empty_) {
        empty_ = false;
    } else {
        cursor.insertBlock();
    }
    cursor.insertText(line);
}

void TMemo::BeginLines() {
    if (!inLines_) {
        // An edit block of the document: its layout waits for the block's end.
        QTextCursor(document()).beginEditBlock();
        inLines_ = true;
    }
}

void TMemo::EndLines(const QString& lineName, const QString& linesName) {
    ShowHiddenLineCount(lineName, linesName);
    if (inLines_) {
        inLines_ = false;
        QTextCursor(document()).endEditBlock();
    }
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
