#include "platform/ui/OpenDialog.h"
#include "TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace svo {
namespace {

class OpenDialogTest : public ::testing::Test {
protected:
    ~OpenDialogTest() override { TOpenDialog::SetAnswer({}); }

    TOpenDialog dialog;
    TempFolder folder;
};

TEST_F(OpenDialogTest, FilterEntriesBecomeNameFilters) {
    const struct {
        const char* Filter;
        QStringList Expected;
    } cases[] = {
        {"Log file (*.Vlf) |*.Vlf|Any file (*.*)|*.*", {"Log file (*.Vlf) (*.Vlf)", "Any file (*.*)(*.*)"}},
        {"Texts|*.txt;*.Tab", {"Texts(*.txt *.Tab)"}},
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
