/*
 * Tests when TComboBox fires OnChange. It never fires for changes made by code, and fires once for
 * each user keystroke, arrow move or list choice, carrying the text the box holds at that moment.
 * Typed text must also be kept as typed. The fixture shows a focused editable box with three
 * entries and records the text each change saw.
 */
#include "platform/ui/ComboBox.h"

#include "platform/runtime/Exceptions.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace svo {
namespace {

// A shown variable box with three entries whose change events are recorded with the text they saw.
class TComboBoxTest : public testing::Test {
protected:
    TComboBoxTest() {
        window.resize(300, 100);
        box.setGeometry(10, 10, 200, 24);
        box.addItems({QStringLiteral("WLV"), QStringLiteral("WST"), QStringLiteral("WSO")});
        // Reading Text() inside the handler captures what the box held when the event fired, not
        // afterwards.
        box.OnChange = [this] { changes << box.Text(); };
        window.show();
        window.activateWindow();
        box.setFocus();
    }

    QWidget window;
    TComboBox box{&window};
    QStringList changes;
};

TEST_F(TComboBoxTest, ProgramFillingSelectingAndSettingTheTextFiresNothing) {
    box.clear();
    box.addItem(QStringLiteral("Total DM"));
    box.addItems({QStringLiteral("Total N"), QStringLiteral("LAI")});
    box.setCurrentIndex(2);
    box.setCurrentIndex(0);
    // SetText and setEditText from code are silent too, like filling and selecting.
    box.SetText(QStringLiteral("None"));
    box.setEditText(QStringLiteral("LAI"));
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(TComboBoxTest, EveryKeystrokeOfTheUserFiresWithTheTextSoFar) {
    // Code does the clear, so it fires nothing and the record starts from the typed keys.
    box.lineEdit()->clear();
    QTest::keyClicks(&box, QStringLiteral("WS"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(changes, (QStringList{QStringLiteral("W"), QStringLiteral("WS"), QStringLiteral("W")}));
}

TEST_F(TComboBoxTest, TypedTextStaysAsTypedWhenEditingEnds) {
    struct TCase {
        const char* Name;
        const char* Typed;
        Qt::Key Ending;
    };
    // The cases cover an entry matched only up to letter case, an exact match and a prefix, each
    // ended by Enter or Tab.
    const TCase cases[] = {
        {"entry in other letter case, Enter", "wst", Qt::Key_Return},
        {"exact entry, Enter", "WSO", Qt::Key_Return},
        {"partly typed entry, Tab", "WS", Qt::Key_Tab},
        {"exact entry, Tab", "WLV", Qt::Key_Tab},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        box.setCurrentIndex(0);
        box.setFocus();
        box.lineEdit()->clear();
        changes.clear();
        QTest::keyClicks(&box, QString::fromUtf8(c.Typed));
        QTest::keyClick(&box, c.Ending);
        // Focus leaves the box so that editing ends before the text is read.
        box.clearFocus();
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.Typed));
        // There is one change per typed letter, and none for Enter, Tab or the loss of focus.
        EXPECT_EQ(changes.size(), static_cast<qsizetype>(std::strlen(c.Typed)));
        // Enter adds no item and moves no selection, even for a matching entry.
        EXPECT_EQ(box.count(), 3);
        EXPECT_EQ(box.currentIndex(), 0);
    }
}

TEST_F(TComboBoxTest, EveryChoiceFromTheListFires) {
    box.showPopup();
    QAbstractItemView* list = box.view();
    // The click lands on the centre of row 1 in the popup's viewport and chooses WST, so the popup
    // has to be opened again for the next choice.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(changes, QStringList{QStringLiteral("WST")});

    box.showPopup();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(changes, (QStringList{QStringLiteral("WST"), QStringLiteral("WSO")}));
}

TEST_F(TComboBoxTest, ChoosingWithTheArrowKeysFires) {
    box.setCurrentIndex(0);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(changes, (QStringList{QStringLiteral("WST"), QStringLiteral("WSO"), QStringLiteral("WST")}));
}

TEST_F(TComboBoxTest, ErrorInTheChangeHandlerIsShownAndTheBoxKeepsWorking) {
    TMessageBoxRecorder recorder;
    box.OnChange = [this] {
        changes << box.Text();
        // Each throw shows one box and the next keystroke still fires, giving two records for two
        // letters.
        throw EConvertError("'W' is not a valid floating point value");
    };
    box.lineEdit()->clear();
    QTest::keyClicks(&box, QStringLiteral("WL"));
    EXPECT_EQ(changes, (QStringList{QStringLiteral("W"), QStringLiteral("WL")}));
    EXPECT_EQ(recorder.Boxes().size(), 2u);
}

} // namespace
} // namespace svo
