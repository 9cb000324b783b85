#pragma once

#include <QPlainTextEdit>

#include <string_view>

namespace svo {

// The most lines a memo shows. Lines added past them are counted, not kept, so that a file of
// millions of short lines costs no more to show than one of ten thousand.
inline constexpr int ShownMemoLines = 10'000;

// A multi-line text box holding lines; read-only where the layout says so, with a vertical scroll
// bar that is always there.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    // Empties the memo, its count of lines not shown included.
    void Clear();
    // Appends one line; a log file's bytes are shown as TextFromLog decodes them. Past ShownMemoLines
    // the line is only counted.
    void AddLine(std::string_view line);
    void AddLine(const QString& line);

    // The lines added past ShownMemoLines.
    long long HiddenLineCount() const;
    // When lines were not shown: one more line after the shown ones that says how many, calling them
    // lineName (one) or linesName (more), or brings that line up to date. Cheap however many lines
    // were counted; called once the lines have been added.
    void ShowHiddenLineCount(const QString& lineName, const QString& linesName);

    // Lines added between these two are laid out once, at EndLines, not each on its own: ten
    // thousand lines of different texts then take milliseconds instead of seconds. EndLines shows
    // the count of lines not shown as ShowHiddenLineCount does; it must follow BeginLines however
    // the adding ends, and before the memo is painted or cleared.
    void BeginLines();
    void EndLines(const QString& lineName, const QString& linesName);

    int LineCount() const;
    QString Line(int index) const;

private:
    void Append(const QString& line);

    bool empty_ = true;
    int shown_ = 0;
    long long hidden_ = 0;
    bool countShown_ = false;
    bool inLines_ = false;
};

} // namespace svo
