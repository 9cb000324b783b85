#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace svo {

// The open-file dialog: only an existing file in an existing folder can be chosen.
class TOpenDialog {
public:
    QString Title;
    // Pairs of a text shown and its patterns, all separated by '|', patterns by ';':
    // "Log file (*.Vlf)|*.Vlf|Any file (*.*)|*.*". The first entry is selected at first. The pattern
    // "*.*" lists every file, also one without a dot in its name.
    QString Filter;
    // Added to a name typed without an extension, unless only the name as typed is a file. A typed
    // name of a folder enters that folder.
    QString DefaultExt;
    // Where the dialog starts; empty: the current directory.
    QString InitialDir;
    // The chosen path after Execute() answered true.
    QString FileName;

    // Shows the dialog modally; false when it was cancelled, and FileName stays.
    bool Execute(QWidget* parent = nullptr);

    // The dialog's name filters in Qt's form, one per entry of Filter.
    QStringList NameFilters() const;

    // For tests: answers in place of the user. It gets the dialog as it would be shown, selects a
    // file in it (QFileDialog::selectFile) and returns whether the user accepted. An empty answer
    // brings the real dialog back; the answer it replaced is returned.
    using TAnswer = std::function<bool(QFileDialog& dialog)>;
    static TAnswer SetAnswer(TAnswer answer);
};

} // namespace svo
