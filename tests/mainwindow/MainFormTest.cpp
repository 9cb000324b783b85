/*
 * Tests the main window TMainForm through the MainWindowTest fixture: creating it with or without
 * files named on the command line, opening files through File > Open, and checking the caption,
 * memo lines, variable box, chart and view buttons, and the message boxes raised. Message boxes
 * are captured in boxes, and WindowWatcher counts how often the reading window was shown. Most
 * tests run a table of cases in turn, resetting form and clearing boxes between them so no window
 * or message carries over. Other tests cover the locale's decimal point, screen-scaled window
 * sizes, captions and the view buttons' handlers.
 */
#include "MainWindowFixture.h"
#include "WindowWatcher.h"
#include "mainwindow/Moment.h"
#include "mainwindow/SplashFormUnit.h"
#include "platform/runtime/BoundedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/DecimalSeparator.h"
#include "platform/ui/WindowSizing.h"
#include "tests/support/RepeatedText.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace svo::test {
namespace {

// Gives the full path of a named file in the SVO_FIXTURES_DIR folder.
std::string Fixture(const char* name) {
    return std::string(SVO_FIXTURES_DIR) + "/" + name;
}

struct Visibility {
    bool Chart;
    bool Profile;
    bool DryMatter;
    bool Nitrogen;
};

// Controls are read as not hidden rather than visible, so the result holds whether or not the
// window itself is shown.
Visibility VisibilityOf(const TMainForm& form) {
    return {!form.Chart1->isHidden(), !form.ShowAsProfileButton->isHidden(),
            !form.ShowDMDetailsButton->isHidden(), !form.ShowNDetailsButton->isHidden()};
}

// Each control is compared and named on its own, so a failure says which one was wrong.
void ExpectVisibility(const TMainForm& form, const Visibility& expected) {
    const Visibility seen = VisibilityOf(form);
    EXPECT_EQ(seen.Chart, expected.Chart) << "chart";
    EXPECT_EQ(seen.Profile, expected.Profile) << "profile button";
    EXPECT_EQ(seen.DryMatter, expected.DryMatter) << "DM button";
    EXPECT_EQ(seen.Nitrogen, expected.Nitrogen) << "N button";
}

TEST_F(MainWindowTest, StartsEmptyWithoutArguments) {
    Create();
    EXPECT_EQ(form->windowTitle(), QString());
    EXPECT_EQ(form->Memo1->LineCount(), 0);
    EXPECT_EQ(form->VariablesComboBox->Text(), QStringLiteral("None"));
    EXPECT_EQ(form->VariablesComboBox->count(), 0);
    ExpectVisibility(*form, {false, false, false, false});
    // With no file named, the open dialog starts in the current directory.
    EXPECT_EQ(form->OpenDialog1.InitialDir, QDir::currentPath());
    EXPECT_TRUE(form->FirstShow);
    EXPECT_FALSE(form->TooManyParams);
    // The global MainForm must point at the window just created.
    EXPECT_EQ(MainForm, form.get());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Every way a reading can end, at start-up and after File > Open, as the main window then shows it.
TEST_F(MainWindowTest, ReadingStatesFollowTheOutcome) {
    const QString valid = Write("Rain.Vlf", RainLog());
    const QString second = Write("Second.Vlf", RainLog());
    const QString rejected = Write("Bad.Vlf", RejectedLog());
    const QString missing = QString::fromStdString(folder.Path("Missing.Vlf"));
    // The missing path is never written. NoDataLines.Vlf has column names but no data rows, which
    // gives the presentation-error case.
    const QString noData = QString::fromStdString(Fixture("NoDataLines.Vlf"));
    // StartUp names the file on the command line. Open first creates the window with the valid
    // file and then opens Path through the dialog. Cancel does the same with an empty path, so the
    // valid file stays shown.
    enum class Way { StartUp, Open, Cancel };
    const struct {
        const char* Name;
        Way How;
        QString Path;
        // The caption's form depends on the way: start-up writes " : " before the file name, File
        // > Open writes ": ", and a rejected file leaves a caption without any name.
        QString Caption;
        QStringList Memo;
        QString ComboText;
        int ComboItems;
        bool Chart;
        // An entry of "*" accepts any non-empty text, whose caption must then be Show Velmo
        // Output.
        std::vector<QString> Boxes;
    } cases[] = {
        {"accepted at start-up",
         Way::StartUp,
         valid,
         "Show data in Velmo log file : " + valid,
         {"Rain at the test site", "second line"},
         "Rain",
         2,
         true,
         {}},
        {"rejected at start-up",
         Way::StartUp,
         rejected,
         "Show data in Velmo log file",
         {},
         "None",
         0,
         false,
         {rejected + " contains invalid data"}},
        {"reader error at start-up",
         Way::StartUp,
         missing,
         "Show data in Velmo log file : " + missing,
         {},
         "None",
         0,
         false,
         {"*"}},
        {"presentation error at start-up",
         Way::StartUp,
         noData,
         "Show data in Velmo log file : " + noData,
         {"Crop run without output"},
         "WDead",
         10,
         false,
         {"'' is not a valid integer value."}},
        {"accepted after File > Open",
         Way::Open,
         second,
         "Show data in Velmo log file: " + second,
         {"Rain at the test site", "second line"},
         "Rain",
         2,
         true,
         {}},
        {"rejected after File > Open",
         Way::Open,
         rejected,
         "Show Velmo Output",
         {},
         "None",
         0,
         false,
         {rejected + " contains invalid data"}},
        {"reader error after File > Open",
         Way::Open,
         missing,
         "Show data in Velmo log file: " + missing,
         {},
         "",
         0,
         false,
         {"*"}},
        {"cancelled File > Open",
         Way::Cancel,
         QString(),
         "Show data in Velmo log file : " + valid,
         {"Rain at the test site", "second line"},
         "Rain",
         2,
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        // Each case makes its own watcher, so the counts checked below belong to this case alone.
        WindowWatcher<TSplashForm> splashes(&SplashForm);
        if (c.How == Way::StartUp) {
            Create({c.Path});
        } else {
            Create({valid});
            boxes.Clear();
            OpenWithDialog(c.Path);
        }
        EXPECT_EQ(form->windowTitle(), c.Caption);
        EXPECT_EQ(MemoLines(), c.Memo);
        EXPECT_EQ(form->VariablesComboBox->Text(), c.ComboText);
        EXPECT_EQ(form->VariablesComboBox->count(), c.ComboItems);
        EXPECT_EQ(!form->Chart1->isHidden(), c.Chart);
        EXPECT_FALSE(!form->ShowAsProfileButton->isHidden());
        // The ASSERT stops the case before Boxes is indexed whenever the counts differ.
        ASSERT_EQ(boxes.Boxes().size(), c.Boxes.size());
        for (std::size_t i = 0; i < c.Boxes.size(); ++i) {
            const auto& box = boxes.Boxes()[i];
            if (c.Boxes[i] == "*") {
                EXPECT_EQ(box.Caption, QStringLiteral("Show Velmo Output"));
                EXPECT_FALSE(box.Text.isEmpty());
            } else {
                EXPECT_EQ(box.Text, c.Boxes[i]);
                // Only the program's own "contains invalid data" box is captioned Error. Every
                // other expected box carries Show Velmo Output.
                const bool ownBox = box.Text.endsWith(QStringLiteral(" contains invalid data"));
                EXPECT_EQ(box.Caption,
                          ownBox ? QStringLiteral("Error") : QStringLiteral("Show Velmo Output"));
            }
        }
        // The reading window came up for every reading and is gone however it ended.
        EXPECT_EQ(splashes.Shown, c.How == Way::StartUp ? 1 : (c.How == Way::Open ? 2 : 1));
        EXPECT_EQ(splashes.ShownWhileNamed, splashes.Shown);
        EXPECT_EQ(WindowWatcher<TSplashForm>::Alive(), 0);
        EXPECT_EQ(SplashForm, nullptr);
        if (c.How != Way::StartUp) {
            EXPECT_EQ(dialogTitle, QStringLiteral("Open a Velmo Output File"));
        }
        // The form is destroyed at the end of each round, so the next Create starts from nothing.
        form.reset();
    }
}

TEST_F(MainWindowTest, OpenDialogStartsInTheFolderOfTheLastFileNamed) {
    const QString rejected = Write("Bad.Vlf", RejectedLog());
    Create();
    OpenWithDialog(rejected);
    // InitialDir follows the last file named even when that file was rejected. FolderPart's result
    // ends in a slash, which is why "/" is added to the directory the dialog opened with on the
    // cancelled reopen.
    EXPECT_EQ(form->OpenDialog1.InitialDir, FolderPart(rejected));
    OpenWithDialog(QString());
    EXPECT_EQ(dialogDirectory + "/", FolderPart(rejected));

    // A file in a folder that does not exist still sets LogFileName and InitialDir from the name
    // alone.
    Create({QStringLiteral("/no/such/folder/x.Vlf")});
    EXPECT_EQ(form->OpenDialog1.InitialDir, QStringLiteral("/no/such/folder/"));
    EXPECT_EQ(form->LogFileName, QStringLiteral("/no/such/folder/x.Vlf"));
}

// A Linux file name is bytes: the file read is the one whose bytes the command line gave, and its
// name is shown as UTF-8, a byte of no UTF-8 character as U+FFFD.
TEST_F(MainWindowTest, TheCommandLineNamesTheFileByItsBytes) {
    // What a lossy round trip through text would open in place of "run-\xE9\xE8.Vlf".
    folder.Write("run-\xEF\xBF\xBD\xEF\xBF\xBD.Vlf", "Not this one\r\n" + RainLog());
    // folder.Path("") ends in the folder's separator, so appending a shown file name gives the
    // shown path.
    const QString shownFolder = QString::fromStdString(folder.Path(""));
    const QStringList rainMemo{"Rain at the test site", "second line"};
    const struct {
        const char* Name;
        std::string FileName;
        std::string Content;
        QString Shown;
        bool Accepted;
    } cases[] = {
        {"Latin-1 bytes", "run-\xE9\xE8.Vlf", RainLog(), QStringLiteral("run-\uFFFD\uFFFD.Vlf"), true},
        {"blanks", "run with blanks.Vlf", RainLog(), QStringLiteral("run with blanks.Vlf"), true},
        {"UTF-8 letters", "R\xC3\xA9gen \xE6\x97\xA5.Vlf", RainLog(), QStringLiteral("R\u00E9gen \u65E5.Vlf"),
         true},
        {"Latin-1 bytes, rejected file", "bad-\xE9.Vlf", RejectedLog(), QStringLiteral("bad-\uFFFD.Vlf"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        // The path goes to Create as a std::string, so its bytes reach the form as given.
        const std::string path = folder.Write(c.FileName, c.Content);
        Create(std::vector<std::string>{path});
        const QString shownPath = shownFolder + c.Shown;
        EXPECT_EQ(form->LogFileName, shownPath);
        EXPECT_EQ(form->OpenDialog1.InitialDir, shownFolder);
        if (c.Accepted) {
            EXPECT_EQ(form->windowTitle(), "Show data in Velmo log file : " + shownPath);
            EXPECT_EQ(MemoLines(), rainMemo);
            EXPECT_EQ(ComboItems(), (QStringList{"Rain", "Temp"}));
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Show data in Velmo log file"));
            EXPECT_EQ(BoxTexts(), std::vector<QString>{shownPath + " contains invalid data"});
        }
        form.reset();
    }
}

TEST_F(MainWindowTest, OpenDialogHasTheLayoutsSettings) {
    Create();
    QStringList filters;
    QString suffix;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    // The callback records the dialog's filters, default suffix and file mode, then returns false.
    // The test looks only at these recorded settings.
    TOpenDialog::SetAnswer([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        suffix = dialog.defaultSuffix();
        mode = dialog.fileMode();
        return false;
    });
    form->Open1->Click();
    EXPECT_EQ(filters, (QStringList{"Velmo log file (*.Vlf) (*.Vlf)", "Any file (*.*)(*)"}));
    EXPECT_EQ(suffix, QStringLiteral("Tab"));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

// File > Open clears the earlier file before reading: nothing of it shows through a shorter file.
TEST_F(MainWindowTest, OpeningAnotherFileLeavesNothingOfTheEarlierOne) {
    const QString fractions = QString::fromStdString(Fixture("Fractions.Vlf"));
    // Rain.Vlf is a shorter file with a single variable. Anything left over from Fractions.Vlf's
    // eleven variables would show in the memo, the items, the grid or the DM flag.
    const QString rain = Write("Rain.Vlf", "One line\r\n-\r\n" + Line({"year", "month", "mday", "Rain"}) +
                                               Line({"-", "-", "-", "mm"}) + Line({"2001", "1", "1", "4"}) +
                                               Line({"2001", "1", "2", "5"}));
    Create({fractions});
    ExpectVisibility(*form, {true, false, true, true});
    OpenWithDialog(rain);
    EXPECT_EQ(MemoLines(), QStringList{"One line"});
    EXPECT_EQ(ComboItems(), QStringList{"Rain"});
    EXPECT_FALSE(form->Log.HasTotalDM);
    // ColCount 4 counts year, month, mday and Rain. The cells at (4, 2) and (12, 1) must read
    // empty.
    EXPECT_EQ(form->Log.StringGrid1.ColCount(), 4);
    EXPECT_EQ(form->Log.StringGrid1.Cell(4, 2), "");
    EXPECT_EQ(form->Log.StringGrid1.Cell(12, 1), "");
    EXPECT_EQ(form->MainSeries().Count(), 2);
    ExpectVisibility(*form, {true, false, false, false});
}

// What the reader reports shows at once, and a later failure takes none of it back.
TEST_F(MainWindowTest, ReportsShowInTheMemoAndTheButtons) {
    const struct {
        const char* Name;
        std::string Path;
        QStringList Memo;
        QStringList Items;
        Visibility Shown;
        int Boxes;
    } cases[] = {
        {"crop fractions",
         Fixture("Fractions.Vlf"),
         {"Velmo test run: spring wheat", "Fraction totals for both groups"},
         {"WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf", "NStem", "NSOrg", "LAI", "Total DM",
          "Total N"},
         {true, false, true, true},
         0},
        {"profile",
         Fixture("ProfileCrOnly.Vlf"),
         {"Soil water profile"},
         {"Theta (10 cm)", "Theta (20 cm)", "Theta (40 cm)"},
         {true, true, false, false},
         0},
        {"fractions without data lines",
         Fixture("NoDataLines.Vlf"),
         {"Crop run without output"},
         {"WDead", "WLeaf", "WStem", "WSOrg", "NDead", "NLeaf", "NStem", "NSOrg", "Total DM", "Total N"},
         {false, false, false, false},
         1},
    };
    // In the no-data case, the memo and items still show as reported. Plotting then fails with one
    // box, and the chart stays hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        Create({QString::fromStdString(c.Path)});
        EXPECT_EQ(MemoLines(), c.Memo);
        EXPECT_EQ(ComboItems(), c.Items);
        EXPECT_EQ(form->VariablesComboBox->Text(), c.Items.front());
        ExpectVisibility(*form, c.Shown);
        EXPECT_EQ(static_cast<int>(boxes.Boxes().size()), c.Boxes);
    }
}

// A huge line or cell is shown cut, in the memo and in the error box, whichever way the reading ends.
TEST_F(MainWindowTest, HugeLinesAndCellsAreShownCut) {
    const std::string header =
        "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const std::string rows = Line({"2001", "1", "1", "1"}) + Line({"2001", "1", "2", "2"});
    // The expected cut forms are ShownLineLength or QuotedValueLength characters followed by an
    // ellipsis. In the NUL case the NUL characters themselves are kept, cut at the value length.
    const QString cutLine = QString(ShownLineLength, QLatin1Char('w')) + QChar(0x2026);
    const QString cutDigits = QString(QuotedValueLength, QLatin1Char('7')) + QChar(0x2026);
    const QString cutNuls = QString(QuotedValueLength, QChar(0)) + QChar(0x2026);
    const struct {
        const char* Name;
        std::string Content;
        QStringList Memo;
        QString Box; // ending in " contains invalid data" after the path when it starts with a blank
        bool Chart;
    } cases[] = {
        {"accepted file with a huge description line",
         std::string(3'000'000, 'w') + "\r\n" + header + rows,
         {cutLine},
         QString(),
         true},
        {"huge description line without a line end",
         std::string(3'000'000, 'w'),
         {},
         " contains invalid data",
         false},
        {"NUL bytes only", std::string(3'000'000, '\0'), {}, " contains invalid data", false},
        {"huge value cell",
         header + "2001\t1\t1\t" + std::string(3'000'000, '7') + "\r\n",
         {},
         "'" + cutDigits + "' is not a valid floating point value.",
         false},
        {"NUL bytes after valid rows",
         header + rows + std::string(3'000'000, '\0'),
         {},
         "'" + cutNuls + "' is not a valid integer value.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        // Every case rewrites the same file name, so the path inside the expected box text is the
        // same each round.
        const QString path = Write("Huge.Vlf", c.Content);
        Create({path});
        EXPECT_EQ(MemoLines(), c.Memo);
        EXPECT_EQ(!form->Chart1->isHidden(), c.Chart);
        ExpectBoxFor(path, c.Box);
        form.reset();
    }
}

// A file of many description lines shows the first ShownMemoLines and one line that counts the rest,
// whichever way the reading ends; a rejected file leaves the memo empty.
TEST_F(MainWindowTest, ManyDescriptionLinesAreCountedPastTheLimit) {
    const std::string head = "-\r\n" + Line({"year", "month", "mday", "Rain"}) + Line({"-", "-", "-", "mm"});
    const std::string rows = Line({"2001", "1", "1", "1"}) + Line({"2001", "1", "2", "2"});
    // The helper builds count lines of the single letter d, each followed by end, so both CRLF and
    // CR-only endings can be tried.
    const auto lines = [](int count, std::string_view end) {
        // Appended by length: GCC 12 at -O3 sees a false overlap in "d" + std::string.
        std::string line(1, 'd');
        line.append(end);
        return Repeated(line, count);
    };
    // %1 is the hidden count, written with a thousands comma, and %2 is line or lines. The
    // 150,000-line case expects 140,000 counted, which ties that case to ShownMemoLines being
    // 10,000.
    const QString more = QStringLiteral("\u2026 and %1 more description %2, not shown.");
    enum class Way { StartUp, Open };
    const struct {
        const char* Name;
        Way How;
        std::string Content;
        int Shown;       // description lines shown
        QString Counted; // the line after them; empty when there is none
        bool Chart;
        QString Box; // ending in " contains invalid data" after the path when it starts with a blank
    } cases[] = {
        {"exactly the limit",
         Way::StartUp,
         lines(ShownMemoLines, "\r\n") + head + rows,
         ShownMemoLines,
         {},
         true,
         {}},
        {"one past the limit",
         Way::StartUp,
         lines(ShownMemoLines + 1, "\r\n") + head + rows,
         ShownMemoLines,
         more.arg("1", "line"),
         true,
         {}},
        {"many past the limit, CR only",
         Way::StartUp,
         lines(150'000, "\r") + head + rows,
         ShownMemoLines,
         more.arg("140,000", "lines"),
         true,
         {}},
        {"after File > Open",
         Way::Open,
         lines(ShownMemoLines + 7, "\r\n") + head + rows,
         ShownMemoLines,
         more.arg("7", "lines"),
         true,
         {}},
        {"presentation error", Way::StartUp, lines(ShownMemoLines + 3, "\r\n") + head, ShownMemoLines,
         more.arg("3", "lines"), false, "'' is not a valid integer value."},
        {"presentation error after File > Open", Way::Open, lines(ShownMemoLines + 3, "\r\n") + head,
         ShownMemoLines, more.arg("3", "lines"), false, "'' is not a valid integer value."},
        {"rejected: no separator",
         Way::StartUp,
         lines(50'000, "\r\n"),
         0,
         {},
         false,
         " contains invalid data"},
        {"rejected after File > Open",
         Way::Open,
         lines(50'000, "\r\n"),
         0,
         {},
         false,
         " contains invalid data"},
    };
    // The earlier file runs two lines past the limit, so the Open cases can check that its hidden
    // count of 2 is cleared before the new file is counted.
    const QString earlier = Write("Earlier.Vlf", lines(ShownMemoLines + 2, "\r\n") + head + rows);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Write("Many.Vlf", c.Content);
        if (c.How == Way::StartUp) {
            Create({path});
        } else {
            // The earlier file's lines and count are gone before the new file's are counted.
            Create({earlier});
            // This confirms the earlier file's 2 hidden lines were counted, so a wrong count after
            // the open shows a missing reset rather than a lost first count.
            ASSERT_EQ(form->Memo1->HiddenLineCount(), 2);
            boxes.Clear();
            OpenWithDialog(path);
        }
        // The expected memo is Shown lines of "d", followed by the counting line when there is
        // one.
        QStringList expected;
        for (int i = 0; i < c.Shown; ++i) {
            expected.append(QStringLiteral("d"));
        }
        if (!c.Counted.isEmpty()) {
            expected.append(c.Counted);
        }
        EXPECT_EQ(MemoLines(), expected);
        EXPECT_EQ(!form->Chart1->isHidden(), c.Chart);
        ExpectBoxFor(path, c.Box);
        form.reset();
        boxes.Clear();
    }
}

TEST_F(MainWindowTest, AFailingFirstPlotKeepsTheRowsBeforeAndTheChartHidden) {
    const QString path =
        Write("Bad.Vlf", "-\r\n" + Line({"year", "month", "mday", "Rain", "Temp"}) +
                             Line({"-", "-", "-", "mm", "C"}) + Line({"2001", "1", "1", "1", "5"}) +
                             Line({"2001", "1", "2", "2", "5"}) + Line({"2001", "1", "3", "", "5"}) +
                             Line({"2001", "1", "4", "3", "5"}));
    Create({Write("Rain.Vlf", RainLog())});
    OpenWithDialog(path);
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"'' is not a valid floating point value."});
    // The rows before the empty Rain cell are kept, giving 2 points of the 4 rows, and the failure
    // leaves the chart hidden.
    EXPECT_EQ(form->MainSeries().Count(), 2);
    EXPECT_TRUE(form->Chart1->isHidden());
    // A variable whose cells all convert replots into the hidden chart, on the time scale set last.
    form->PlotVariable(QStringLiteral("Temp"));
    EXPECT_EQ(form->MainSeries().Count(), 4);
    EXPECT_TRUE(form->Chart1->isHidden());
}

TEST_F(MainWindowTest, AFileWithoutVariableColumnsShowsItsYearColumn) {
    const QString path =
        Write("Dates.Vlf", "-\r\n" + Line({"year", "month", "mday"}) + Line({"-", "-", "-"}) +
                               Line({"2001", "3", "1"}) + Line({"2001", "3", "9"}));
    // With only date columns, the box has no items, and the plot shows the year column with "-" as
    // its unit.
    Create({path});
    EXPECT_EQ(form->VariablesComboBox->count(), 0);
    EXPECT_FALSE(form->Chart1->isHidden());
    EXPECT_EQ(form->Chart1->Title().Text(), QStringList{"year"});
    EXPECT_EQ(form->Chart1->LeftAxis().TitleCaption(), QStringLiteral("year -"));
}

TEST_F(MainWindowTest, TooManyArgumentsAreReportedAtTheFirstShowingWhichClosesTheWindow) {
    const QString valid = Write("Rain.Vlf", RainLog());
    WindowWatcher<TSplashForm> splashes;
    // Two arguments are too many. Creation only sets the flag: no box is raised, no file is named
    // and no reading window appears. The error box comes with the first show, and the window is
    // gone once events are processed.
    Create({valid, valid});
    EXPECT_TRUE(form->TooManyParams);
    EXPECT_TRUE(boxes.Boxes().empty());
    form->show();
    ASSERT_EQ(boxes.Boxes().size(), 1U);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Error detected in the input file"));
    EXPECT_EQ(boxes.Boxes()[0].Caption, QStringLiteral("Error"));
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(splashes.Shown, 0);
    EXPECT_EQ(form->LogFileName, QString());
    EXPECT_EQ(form->OpenDialog1.InitialDir, QString());

    // The check acts once.
    boxes.Clear();
    form->show();
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainWindowTest, TheDecimalSeparatorIsAPointUntilTheWindowCloses) {
    const QLocale before = QLocale();
    const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    // A German default would give a comma. Creating the window must force a point in QLocale,
    // DecimalSeparator, LC_NUMERIC (read back as "C") and SavedDecimalSeparator. Closing the
    // window must bring back the comma and the C.UTF-8 numeric setting.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string numericSet = std::setlocale(LC_NUMERIC, "C.UTF-8");

    Create({Write("Rain.Vlf", RainLog())});
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(form->SavedDecimalSeparator, '.');
    form->show();
    form->close();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), numericSet);

    // The process's own locale settings are restored, so later tests do not run under the German
    // locale.
    QLocale::setDefault(before);
    std::setlocale(LC_NUMERIC, numericBefore.c_str());
}

// The sizing rule with the factors of the screen the tests run on, and the windows' base sizes.
TEST_F(MainWindowTest, WindowsTakeTheirScaledBaseSize) {
    Create();
    const TScaleFactors factors = PrimaryScreenScaleFactors();
    EXPECT_EQ(form->HeightScale, factors.HeightScale);
    EXPECT_EQ(form->WidthScale, factors.WidthScale);
    // ScaledOuterSize takes the height first, then the width: 735 by 1014 is the main window's
    // base height and width.
    EXPECT_EQ(form->frameGeometry().size(), ScaledOuterSize(factors, 735, 1014));
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    // The controls keep their layout places whatever the window's size.
    EXPECT_EQ(form->Chart1->geometry(), QRect(24, 144, 961, 529));
    EXPECT_EQ(form->VariablesComboBox->geometry(), QRect(704, 16, 289, 24));

    TSplashForm splash;
    EXPECT_EQ(splash.frameGeometry().size(), ScaledOuterSize(factors, 155, 243));
    TMomentForm moment;
    EXPECT_EQ(moment.frameGeometry().size(), ScaledOuterSize(factors, 93, 255));

    const struct {
        QSize Screen;
        QSize Main;
        QSize Splash;
        QSize Moment;
    } screens[] = {
        {{1024, 768}, {1014, 735}, {243, 155}, {255, 93}},
        {{1280, 960}, {1268, 919}, {304, 194}, {319, 116}},
        {{800, 600}, {792, 574}, {190, 121}, {199, 73}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.Screen.width());
        // The rows show the factors are the screen's size over 1024 by 768. At 1280 by 960 both
        // factors are 1.25, so 1014 by 735 becomes 1268 by 919 after rounding. At 800 by 600 the
        // factor is 0.78125, giving 792 by 574.
        const TScaleFactors scaled = ScaleFactorsForScreen(s.Screen);
        EXPECT_EQ(ScaledOuterSize(scaled, 735, 1014), s.Main);
        EXPECT_EQ(ScaledOuterSize(scaled, 155, 243), s.Splash);
        EXPECT_EQ(ScaledOuterSize(scaled, 93, 255), s.Moment);
    }
}

TEST_F(MainWindowTest, TheLayoutHasItsCaptionsAndTheMenuItsItem) {
    Create();
    EXPECT_EQ(form->UnZoomButton->text(), QStringLiteral("&Zoom out"));
    EXPECT_EQ(form->ShowAsProfileButton->text(), QStringLiteral("Show as &profile"));
    EXPECT_EQ(form->ShowDMDetailsButton->text(), QStringLiteral("Show &DM details"));
    EXPECT_EQ(form->ShowNDetailsButton->text(), QStringLiteral("Show &N details"));
    EXPECT_EQ(form->File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(form->Open1->text(), QStringLiteral("&Open"));
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->font().pixelSize(), 13);
    EXPECT_TRUE(form->font().bold());
}

// The view buttons run what the program hands in at creation, on the window; without it they do nothing.
TEST_F(MainWindowTest, ViewButtonsRunTheHandlersGivenAtCreation) {
    Create();
    // Created without handlers, the buttons must do nothing and raise no box.
    for (TButton* button : {form->ShowDMDetailsButton, form->ShowNDetailsButton, form->ShowAsProfileButton}) {
        button->Click();
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    // form holds one window at a time, so the first window is destroyed before the second is made.
    form.reset();

    std::vector<std::pair<std::string, TMainForm*>> calls;
    // record returns a handler that logs its name and the window it was given, so each click can
    // be traced to its button and to the form.
    auto record = [&calls](const char* name) {
        return [&calls, name](TMainForm& window) { calls.emplace_back(name, &window); };
    };
    // The handlers are given in DM, N, profile order, and each case checks that its button ran the
    // handler in its own place.
    form = CreateMainForm({}, {record("DM"), record("N"), record("profile")});
    struct Case {
        const char* Name;
        TButton* Button;
    };
    const Case cases[] = {
        {"DM", form->ShowDMDetailsButton},
        {"N", form->ShowNDetailsButton},
        {"profile", form->ShowAsProfileButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        calls.clear();
        c.Button->Click();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].first, c.Name);
        EXPECT_EQ(calls[0].second, form.get());
    }
}

} // namespace
} // namespace svo::test
