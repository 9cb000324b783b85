/*
 * Tests TSpinEdit with simulated keys and mouse clicks. They cover stepping and clamping at the
 * bounds, how text is read as a value, key filtering and change events. They also cover when an
 * out-of-range typed value is pulled back into range: on focus loss, but not on disable or Enter.
 * The fixture puts the field and a line edit that can take the focus into a shown, activated
 * window. It records the value seen by each OnChange call in values, in order.
 */
#include "platform/ui/SpinEdit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace svo {
namespace {

// The profile window's delay field: 0 to 999 in steps of 50, beside another control that can take
// the focus; each change event records the value it saw.
class TSpinEditTest : public testing::Test {
protected:
    TSpinEditTest() {
        spin.SetMinValue(0);
        spin.SetMaxValue(999);
        spin.SetIncrement(50);
        spin.SetValue(0);
        spin.setGeometry(10, 10, 80, 24);
        other.setGeometry(10, 50, 80, 24);
        // Value is read inside the handler, so values holds every value the field passed through.
        // Clearing the text records 0, because empty text reads as the minimum.
        spin.OnChange = [this] { values.push_back(spin.Value()); };
        window.show();
        window.activateWindow();
        // Activation can fail; tests that need real focus changes assert windowActive before
        // relying on them.
        windowActive = QTest::qWaitForWindowActive(&window);
        spin.setFocus();
    }

    // Selecting everything and pressing Delete empties the field through key events, which is
    // itself a change. That is why 0 is the first recorded value in the change-event test.
    void TypeReplacing(const QString& text) {
        spin.selectAll();
        QTest::keyClick(&spin, Qt::Key_Delete);
        QTest::keyClicks(&spin, text);
    }

    QWidget window;
    TSpinEdit spin{&window};
    QLineEdit other{&window};
    std::vector<int> values;
    bool windowActive = false;
};

// Counts from first by step, upward or downward depending on the sign of step, while still within
// last, then appends end. For example, Expected(50, 950, 50, 999) gives the 19 values 50 to 950
// followed by 999.
std::vector<int> Expected(int first, int last, int step, int end) {
    std::vector<int> sequence;
    for (int value = first; step > 0 ? value <= last : value >= last; value += step) {
        sequence.push_back(value);
    }
    sequence.push_back(end);
    return sequence;
}

TEST_F(TSpinEditTest, UpAndDownKeysWalkTheRangeInIncrementsAndStopAtTheBounds) {
    std::vector<int> up;
    // Twenty presses reach 999 and the twenty-first checks that the bound holds. Going down from
    // 999 keeps the offset, so the values run 949, 899 and so on to 49, then clamp to 0.
    for (int press = 0; press < 21; ++press) {
        QTest::keyClick(&spin, Qt::Key_Up);
        up.push_back(spin.Value());
    }
    // 50, 100, ..., 950, 999, and a press at the bound changes nothing.
    std::vector<int> expectedUp = Expected(50, 950, 50, 999);
    expectedUp.push_back(999);
    EXPECT_EQ(up, expectedUp);

    std::vector<int> down;
    for (int press = 0; press < 21; ++press) {
        QTest::keyClick(&spin, Qt::Key_Down);
        down.push_back(spin.Value());
    }
    std::vector<int> expectedDown = Expected(949, 49, -50, 0);
    expectedDown.push_back(0);
    EXPECT_EQ(down, expectedDown);
    EXPECT_EQ(spin.Text(), QStringLiteral("0"));
}

TEST_F(TSpinEditTest, ArrowButtonsStepLikeTheKeys) {
    // The option describes a spin box with both arrows enabled, so the style returns the arrow
    // rectangles in the field's own coordinates.
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect upArrow =
        spin.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &spin);
    const QRect downArrow =
        spin.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, &spin);
    // 900 + 50 = 950, then 950 + 50 = 1000, which clamps to 999; one step down from 999 gives 949.
    spin.SetValue(900);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, upArrow.center());
    QTest::mouseClick(&spin, Qt::LeftButton, {}, upArrow.center());
    EXPECT_EQ(spin.Value(), 999);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, downArrow.center());
    EXPECT_EQ(spin.Value(), 949);
}

TEST_F(TSpinEditTest, TextThatIsNotAnIntegerHasTheMinimumValue) {
    struct TCase {
        const char* Text;
        int Value;
    };
    // Text that is not an integer reads as 0. Integers outside the range are kept as they are, for
    // example 5000 and -20. The text 99999999999 overflows an int and reads as 0. A leading plus
    // sign and leading zeros are accepted.
    const TCase cases[] = {
        {"", 0},   {"-", 0},       {"+", 0},     {"1.5", 0}, {"50.", 0},         {"150", 150},
        {"+7", 7}, {"5000", 5000}, {"-20", -20}, {"007", 7}, {"99999999999", 0}, {"1-2", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        spin.SetText(QString::fromUtf8(c.Text));
        EXPECT_EQ(spin.Value(), c.Value);
    }
}

TEST_F(TSpinEditTest, TypingAcceptsOnlyDigitsSignsAndThePoint) {
    // Letters are dropped but digits, the point and the signs are kept in the order typed,
    // wherever they stand.
    TypeReplacing(QStringLiteral("1a.b5-+x"));
    EXPECT_EQ(spin.Text(), QStringLiteral("1.5-+"));
}

TEST_F(TSpinEditTest, EveryChangeOfTheTextFiresTheChangeEvent) {
    TypeReplacing(QStringLiteral("120"));
    QTest::keyClick(&spin, Qt::Key_Up);
    spin.SetValue(5);
    // Typing records 1, 12 and 120; Up adds 50 to give 170; SetValue fires the event as well.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 12, 120, 170, 5}));
}

TEST_F(TSpinEditTest, LeavingTheFieldPutsAValueOutsideTheRangeOnTheNearerBound) {
    struct TCase {
        const char* Typed;
        const char* TextAfterwards;
        int ValueWhileTyped;
        int ValueAfterwards;
    };
    // Leaving the field clamps an integer outside the range to the nearer bound. Text that does
    // not parse is left as it is and keeps the value 0.
    const TCase cases[] = {
        {"5000", "999", 5000, 999}, {"-20", "0", -20, 0}, {"300", "300", 300, 300},
        {"1.5", "1.5", 0, 0},       {"-", "-", 0, 0},     {"", "", 0, 0},
    };
    // The focus-out behaviour needs real focus changes, which need an active window.
    ASSERT_TRUE(windowActive);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        spin.setFocus();
        TypeReplacing(QString::fromUtf8(c.Typed));
        EXPECT_EQ(spin.Value(), c.ValueWhileTyped);
        // Cleared so that only events caused by the focus change are counted.
        values.clear();
        other.setFocus();
        EXPECT_EQ(spin.Text(), QString::fromUtf8(c.TextAfterwards));
        EXPECT_EQ(spin.Value(), c.ValueAfterwards);
        // A change event fires only when clamping actually changed the value.
        if (c.ValueWhileTyped != c.ValueAfterwards) {
            EXPECT_EQ(values, std::vector<int>{c.ValueAfterwards});
        } else {
            EXPECT_TRUE(values.empty());
        }
    }
}

TEST_F(TSpinEditTest, DisablingTheFocusedFieldKeepsATypedValueOutsideTheRange) {
    ASSERT_TRUE(windowActive);
    spin.setFocus();
    TypeReplacing(QStringLiteral("5000"));
    values.clear();
    // Disabling takes the focus away but, unlike moving the focus to another control, neither
    // clamps the value nor fires a change event.
    spin.setEnabled(false);
    ASSERT_FALSE(spin.hasFocus());
    EXPECT_EQ(spin.Text(), QStringLiteral("5000"));
    EXPECT_EQ(spin.Value(), 5000);
    EXPECT_TRUE(values.empty());
    spin.setEnabled(true);
}

TEST_F(TSpinEditTest, EnterLeavesATypedTextAlone) {
    TypeReplacing(QStringLiteral("5000"));
    // Return neither clamps nor reformats the text.
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(spin.Text(), QStringLiteral("5000"));
}

TEST_F(TSpinEditTest, SteppingFromATypedValueOutsideTheRangeLandsWithinIt) {
    struct TCase {
        const char* Typed;
        Qt::Key Key;
        int Value;
    };
    // Steps from an out-of-range value land inside the range rather than one increment away. For
    // example, 5000 with Down gives 999, not 4950. The int extremes step without overflow, and
    // "1.5" reads as 0 and steps up to 50.
    const TCase cases[] = {
        {"5000", Qt::Key_Down, 999},     {"5000", Qt::Key_Up, 999},        {"-70", Qt::Key_Up, 0},
        {"2147483647", Qt::Key_Up, 999}, {"-2147483648", Qt::Key_Down, 0}, {"1.5", Qt::Key_Up, 50},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        TypeReplacing(QString::fromUtf8(c.Typed));
        QTest::keyClick(&spin, c.Key);
        EXPECT_EQ(spin.Value(), c.Value);
    }
}

// A disabled field ignores both the step keys and typed digits.
TEST_F(TSpinEditTest, DisabledFieldIgnoresTheKeys) {
    spin.SetValue(100);
    spin.setEnabled(false);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClicks(&spin, QStringLiteral("7"));
    EXPECT_EQ(spin.Value(), 100);
}

} // namespace
} // namespace svo
