#include "platform/ui/OpenDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <utility>

namespace svo {

namespace {

class TFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Qt adds the default extension to every typed name without a dot, so that "run42" becomes
    // "run42.Tab" and is not found. Such a file is taken as it is when there is none with the
    // extension.
    //
    // Qt also adds it to the name of a folder in the folder shown ("exp1"), which it then looks for
    // as "exp1.Tab"; it takes a name as a folder only relative to the process's own folder. A typed
    // folder is entered as one picked from the list is, also when a file of its name with the
    // extension exists: the extension is for files, and that file is still opened by its full name.
    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name != nullptr && !name->text().isEmpty() && !name->text().contains(u'"')) {
            const QFileInfo typed(directory().filePath(name->text()));
            if (typed.isDir()) {
                setDirectory(QDir::cleanPath(typed.absoluteFilePath()));
                name->clear();
                // The completions offered for the typed name go with it, also those that the
                // completer would offer again once the folder entered has been read.
                if (QCompleter* completer = name->completer(); completer != nullptr) {
                    completer->setCompletionPrefix(QString());
                    completer->popup()->hide();
                }
                return;
            }
            if (!defaultSuffix().isEmpty() && !name->text().contains(u'.') && typed.isFile() &&
                !QFileInfo::exists(typed.filePath() + u'.' + defaultSuffix())) {
                setDefaultSuffix(QString());
            }
        }
        QFileDialog::accept();
    }
};

TOpenDialog::TAnswer& Answer() {
    static TOpenDialog::TAnswer answer;
    return answer;
}

} // namespace

TOpenDialog::TAnswer TOpenDialog::SetAnswer(TAnswer answer) {
    return std::exchange(Answer(), std::move(answer));
}

QStringList TOpenDialog::NameFilters() const {
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // "*.*" means every file, as users know it; Qt would leave out the names without a dot.
            if (pattern == QStringLiteral("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        // Qt reads the patterns from the last parentheses; with the details hidden it shows only the
        // text before them, which is the entry's own text.
        filters.append(parts[i] + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

bool TOpenDialog::Execute(QWidget* parent) {
    TFileDialog dialog(parent, Title);
    // The same dialog everywhere, also where no desktop portal answers.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters());
    if (!dialog.nameFilters().isEmpty()) {
        dialog.selectNameFilter(dialog.nameFilters().first());
    }
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setDirectory(InitialDir.isEmpty() ? QDir::currentPath() : InitialDir);

    const bool accepted = Answer() ? Answer()(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted) {
        return false;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return false;
    }
    FileName = chosen.first();
    return true;
}

} // namespace svo
