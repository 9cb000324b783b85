#include "platform/ui/OpenDialog.h"
#include "TempFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace svo {
namespace {

class OpenDialogTest : public ::testing::Test {
protected:
    ~OpenDialogTest() override { TOpenDialog::SetAnswer({}); }

    // The program's filter and default extension, starting in the test's folder.
    void UseTheProgramsSettings() {
        dialog.Filter = QStringLiteral("Velmo log file (*.Vlf) |*.Vlf|Any file (*.*)|*.*");
        dialog.DefaultExt = QStringLiteral("Tab");
        dialog.InitialDir = QString::fromStdString(folder.Path(""));
    }

    // The dialog's name field, where a user types a name.
    static QLineEdit* NameField(QFileDialog& shown) {
        auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(name, nullptr);
        return name;
    }

    TOpenDialog dialog;
    TempFolder folder;
};

TEST_F(OpenDialogTest, FilterEntriesBecomeNameFilters) {
    const struct {
        const char* Filter;
        QStringList Expected;
    } cases[] = {
        {"Log file (*.Vlf) |*.Vlf|Any file (*.*)|*.*", {"Log file (*.Vlf) (*.Vlf)", "Any file (*.*)(*)"}},
        {"Texts|*.txt;*.Tab", {"Texts(*.txt *.Tab)"}},
        {"Texts or anything|*.txt;*.*", {"Texts or anything(*.txt *)"}},
        {"", {}},
        {"Text without patterns", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        dialog.Filter = QString::fromLatin1(c.Filter);
        EXPECT_EQ(dialog.NameFilters(), c.Expected);
    }
}

TEST_F(OpenDialogTest, TheDialogShowsTheSettingsAndReturnsTheChoice) {
    const QString existing = QString::fromStdString(folder.Write("a.Vlf", "x"));
    dialog.Title = QStringLiteral("Open a file");
    dialog.Filter = QStringLiteral("Log file (*.Vlf) |*.Vlf|Any file (*.*)|*.*");
    dialog.DefaultExt = QStringLiteral("Tab");
    dialog.InitialDir = QString::fromStdString(folder.Path(""));
    QString title;
    QString directory;
    QString selectedFilter;
    TOpenDialog::SetAnswer([&](QFileDialog& shown) {
        title = shown.windowTitle();
        directory = shown.directory().absolutePath();
        selectedFilter = shown.selectedNameFilter();
        EXPECT_EQ(shown.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(shown.defaultSuffix(), QStringLiteral("Tab"));
        shown.selectFile(existing);
        return true;
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, existing);
    EXPECT_EQ(title, QStringLiteral("Open a file"));
    EXPECT_EQ(directory, QDir(QString::fromStdString(folder.Path(""))).absolutePath());
    // The first entry, shown without its patterns.
    EXPECT_EQ(selectedFilter, QStringLiteral("Log file (*.Vlf)"));

    // Cancelled: the earlier choice stays.
    TOpenDialog::SetAnswer([](QFileDialog&) { return false; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, existing);
}

// The names that the dialog's list shows once it has read the folder and holds wanted.
QStringList ListedNames(QFileDialog& shown, const QStringList& wanted) {
    auto* list = shown.findChild<QListView*>(QStringLiteral("listView"));
    EXPECT_NE(list, nullptr);
    if (list == nullptr) {
        return {};
    }
    QStringList names;
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        names.clear();
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            names.append(list->model()->index(row, 0, root).data().toString());
        }
        names.sort();
        if (names == wanted) {
            break;
        }
    }
    return names;
}

TEST_F(OpenDialogTest, AnyFileListsAndChoosesANameWithoutADot) {
    folder.Write("a.Vlf", "x");
    folder.Write("notes.txt", "x");
    const QString run42 = QString::fromStdString(folder.Write("run42", "x"));
    UseTheProgramsSettings();
    TOpenDialog::SetAnswer([&](QFileDialog& shown) {
        shown.show();
        auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        EXPECT_NE(types, nullptr);
        if (types == nullptr) {
            return false;
        }
        // The entries read as the filter gives them.
        QStringList entries;
        for (int i = 0; i < types->count(); ++i) {
            entries.append(types->itemText(i));
        }
        EXPECT_EQ(entries, QStringList({"Velmo log file (*.Vlf)", "Any file (*.*)"}));
        EXPECT_EQ(ListedNames(shown, {"a.Vlf"}), QStringList({"a.Vlf"}));

        // The user picks "Any file (*.*)" and then the file without a dot.
        types->setCurrentIndex(1);
        emit types->activated(1);
        const QStringList all{"a.Vlf", "notes.txt", "run42"};
        EXPECT_EQ(ListedNames(shown, all), all);
        EXPECT_EQ(types->currentText(), QStringLiteral("Any file (*.*)"));
        auto* list = shown.findChild<QListView*>(QStringLiteral("listView"));
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                           Qt::DisplayRole, QStringLiteral("run42"));
        EXPECT_EQ(found.size(), 1);
        if (found.size() != 1) {
            return false;
        }
        list->setCurrentIndex(found.first());
        shown.hide();
        return true;
    });
    ASSERT_TRUE(dialog.Execute());
    // Chosen as it is: the default extension is for a typed name of a file that does not exist.
    EXPECT_EQ(dialog.FileName, run42);
}

// A name typed without an extension gets the default one, unless only the name as typed is a file.
TEST_F(OpenDialogTest, ATypedNameWithoutADotIsTakenAsItIsWhenOnlyThatFileExists) {
    folder.Write("a.Vlf", "x");
    folder.Write("run42", "x");
    folder.Write("data.Tab", "x");
    folder.Write("both", "x");
    folder.Write("both.Tab", "x");
    UseTheProgramsSettings();
    const struct {
        const char* Typed;
        const char* Chosen;
    } cases[] = {
        {"run42", "run42"},   {"a.Vlf", "a.Vlf"},   {"data", "data.Tab"},
        {"both", "both.Tab"}, {"@/run42", "run42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TOpenDialog::SetAnswer([&](QFileDialog& shown) {
            auto* name = NameField(shown);
            if (name == nullptr) {
                return false;
            }
            shown.show();
            // "@" stands for the folder shown.
            name->setText(QString::fromLatin1(c.Typed).replace(u'@', shown.directory().absolutePath()));
            // A file that is not found is reported in a box; it is closed and tells the failure.
            QTimer::singleShot(0, &shown, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << box->text().toStdString();
                    box->reject();
                }
            });
            QTest::keyClick(name, Qt::Key_Return);
            return shown.result() == QDialog::Accepted;
        });
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, QString::fromStdString(folder.Path(c.Chosen)));
    }
}

// A typed name of an existing folder enters it, as picking the folder from the list does: the dialog
// stays open in that folder with the name field emptied. The default extension is for files, so a
// folder wins over a file of its name with the extension; that file is still opened by its full name.
TEST_F(OpenDialogTest, ATypedNameOfAFolderEntersIt) {
    namespace fs = std::filesystem;
    for (const char* sub : {"exp1", "exp.1", "both"}) {
        fs::create_directory(folder.Path(sub));
        folder.Write(std::string(sub) + "/inside.Vlf", "x");
    }
    folder.Write("both.Tab", "x");
    folder.Write("a.Vlf", "x");
    UseTheProgramsSettings();
    const QString start = QDir(dialog.InitialDir).absolutePath();
    const struct {
        const char* Typed;
        const char* Entered; // the folder shown afterwards, empty when the dialog closed
        const char* Chosen;  // the file chosen when the dialog closed
        bool NotFound;       // reported in a box, the dialog stays where it was
    } cases[] = {
        {"exp1", "exp1", "", false},   {"exp.1", "exp.1", "", false},       {"both", "both", "", false},
        {"@/exp1", "exp1", "", false}, {"both.Tab", "", "both.Tab", false}, {"a.Vlf", "", "a.Vlf", false},
        {"missing", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        QString directory;
        QString left;
        QStringList listed;
        bool stayed = false;
        bool completions = false;
        QString box;
        TOpenDialog::SetAnswer([&](QFileDialog& shown) {
            auto* name = NameField(shown);
            if (name == nullptr) {
                return false;
            }
            shown.show();
            shown.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
            name->setFocus();
            // Typed as a user does, with the name field focused: the dialog then leaves what is typed
            // alone. "@" stands for the folder shown.
            const QString typed =
                QString::fromLatin1(c.Typed).replace(u'@', shown.directory().absolutePath());
            QTest::keyClicks(name, typed);
            EXPECT_EQ(name->text(), typed);
            QTimer::singleShot(0, &shown, [&box] {
                if (auto* shownBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box = shownBox->text();
                    shownBox->reject();
                }
            });
            QTest::keyClick(name, Qt::Key_Return);
            stayed = shown.isVisible();
            if (stayed && *c.Entered != '\0') {
                listed = ListedNames(shown, {"inside.Vlf"});
            }
            directory = shown.directory().absolutePath();
            left = name->text();
            completions = name->completer() != nullptr && name->completer()->popup()->isVisible();
            if (stayed) {
                shown.hide();
                return false;
            }
            return shown.result() == QDialog::Accepted;
        });
        const bool accepted = dialog.Execute();
        if (*c.Chosen != '\0') {
            EXPECT_TRUE(accepted);
            EXPECT_FALSE(stayed);
            EXPECT_EQ(dialog.FileName, QString::fromStdString(folder.Path(c.Chosen)));
            EXPECT_TRUE(box.isEmpty()) << box.toStdString();
        } else if (c.NotFound) {
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(box.contains(QStringLiteral("not found"))) << box.toStdString();
            EXPECT_EQ(directory, start);
        } else {
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(box.isEmpty()) << box.toStdString();
            EXPECT_EQ(directory, start + u'/' + QString::fromLatin1(c.Entered));
            EXPECT_EQ(listed, QStringList{"inside.Vlf"});
            EXPECT_EQ(left, QString());
            EXPECT_FALSE(completions);
        }
    }
}

TEST_F(OpenDialogTest, WithoutAStartFolderTheDialogStartsInTheCurrentDirectory) {
    QString directory;
    TOpenDialog::SetAnswer([&](QFileDialog& shown) {
        directory = shown.directory().absolutePath();
        return false;
    });
    dialog.Execute();
    EXPECT_EQ(directory, QDir::currentPath());
}

} // namespace
} // namespace svo
