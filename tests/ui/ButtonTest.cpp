/*
 * Tests how a TButton's click drives its window. The click sets the window's modal result from the
 * button before OnClick runs, and it ends a modal window. A handler's error is shown in a box when
 * the user clicked, but passes to the caller when code clicked. The tests also cover Escape, Enter
 * and Alt accelerators. Keyboard tests build a shown window whose focused edit receives the keys,
 * and a recorder catches the error boxes.
 */
#include "platform/ui/Button.h"

#include "platform/runtime/Exceptions.h"
#include "platform/ui/Form.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace svo {
namespace {

TEST(ButtonTest, ClickSetsTheWindowsModalResultToTheButtonsOwnBeforeItsHandler) {
    struct TCase {
        const char* Name;
        TModalResult Before;
        TModalResult ButtonResult;
    };
    // The second case shows that a button without a result resets the window's cancel to none
    // rather than leaving it.
    const TCase cases[] = {
        {"button with ok", mrNone, mrOk},
        {"button without a result clears the window's", mrCancel, mrNone},
        {"button with cancel", mrOk, mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form;
        TButton button(QStringLiteral("&Zoom out"), &form);
        button.SetModalResult(c.ButtonResult);
        std::optional<TModalResult> seenByHandler;
        // The handler reads the result during the click, which proves the result was set before
        // OnClick ran.
        button.OnClick = [&] { seenByHandler = form.ModalResult(); };
        form.SetModalResult(c.Before);
        button.Click();
        ASSERT_TRUE(seenByHandler.has_value());
        EXPECT_EQ(*seenByHandler, c.ButtonResult);
        EXPECT_EQ(form.ModalResult(), c.ButtonResult);
    }
}

TEST(ButtonTest, ClickFromCodeOnAModalWindowEndsItWithTheButtonsResult) {
    TForm form;
    TButton ok(QStringLiteral("OK"), &form);
    ok.SetModalResult(mrOk);
    // A zero-delay timer fires only once ShowModal's loop is running, so the click happens while
    // the window is modal.
    QTimer::singleShot(0, &form, [&] { ok.Click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST(ButtonTest, CancelThenZoomOutOrderNeedsTheResultSetAfterTheClick) {
    // Cancel's handler clicks a button without a result from code and then sets cancel; the other
    // order would leave the window open.
    TForm form;
    TButton zoomOut(QStringLiteral("&Zoom out"), &form);
    TButton cancel(QStringLiteral("&Cancel"), &form);
    int zoomOuts = 0;
    zoomOut.OnClick = [&] { ++zoomOuts; };
    cancel.OnClick = [&] {
        // zoomOut has no result, so its Click sets the window's result to none; the cancel set
        // after it is the one that stays.
        zoomOut.Click();
        form.SetModalResult(mrCancel);
    };
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(&cancel, Qt::LeftButton); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(zoomOuts, 1);
}

TEST(ButtonTest, UserClickRunsTheHandlerInsideTheGuard) {
    TMessageBoxRecorder recorder;
    TForm form;
    TButton button(QStringLiteral("&Run"), &form);
    button.SetModalResult(mrOk);
    // The thrown text has no full stop; the recorded box text gains one.
    button.OnClick = [] { throw Exception("Invalid argument to time encode"); };
    form.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The result is still set even though the handler threw, because it is set before the handler
    // runs.
    EXPECT_EQ(form.ModalResult(), mrOk);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].Text, QStringLiteral("Invalid argument to time encode."));
}

TEST(ButtonTest, ClickFromCodePassesTheHandlersErrorToTheCaller) {
    TButton button;
    button.OnClick = [] { throw EInvalidOp(); };
    // A click from code shows no box, so no recorder is installed and the exception reaches
    // EXPECT_THROW.
    EXPECT_THROW(button.Click(), EInvalidOp);
}

// A window with an edit that holds the focus, and optionally a cancel and a default button.
struct TKeyWindow {
    TForm Form;
    QLineEdit Edit{&Form};
    TButton CancelButton{QStringLiteral("&Cancel"), &Form};
    TButton DefaultButton{QStringLiteral("&Go"), &Form};
    int CancelClicks = 0;
    int DefaultClicks = 0;

    // Both buttons always exist; the flags decide whether they act as cancel or default. The
    // window is shown and activated and the edit is focused, so key presses reach the edit as a
    // user's would.
    TKeyWindow(bool hasCancel, bool hasDefault, bool buttonsEnabled) {
        CancelButton.SetCancel(hasCancel);
        CancelButton.SetModalResult(mrCancel);
        CancelButton.OnClick = [this] { ++CancelClicks; };
        DefaultButton.setDefault(hasDefault);
        DefaultButton.SetModalResult(mrOk);
        DefaultButton.OnClick = [this] { ++DefaultClicks; };
        CancelButton.setEnabled(buttonsEnabled);
        DefaultButton.setEnabled(buttonsEnabled);
        Form.show();
        Form.activateWindow();
        Edit.setFocus();
    }
};

TEST(ButtonTest, EscapeAndEnterPressOnlyTheCancelAndDefaultButtons) {
    struct TCase {
        const char* Name;
        bool HasCancel;
        bool HasDefault;
        bool Enabled;
        Qt::Key Key;
        int CancelClicks;
        int DefaultClicks;
        TModalResult Result;
    };
    // The disabled cases set both flags, so only the disabled state can explain why nothing is
    // clicked.
    const TCase cases[] = {
        {"escape without a cancel button", false, false, true, Qt::Key_Escape, 0, 0, mrNone},
        {"enter without a default button", false, false, true, Qt::Key_Return, 0, 0, mrNone},
        {"keypad enter without a default button", false, false, true, Qt::Key_Enter, 0, 0, mrNone},
        {"escape with a cancel button", true, false, true, Qt::Key_Escape, 1, 0, mrCancel},
        {"enter with a default button", false, true, true, Qt::Key_Return, 0, 1, mrOk},
        {"escape with only a default button", false, true, true, Qt::Key_Escape, 0, 0, mrNone},
        {"enter with only a cancel button", true, false, true, Qt::Key_Return, 0, 0, mrNone},
        {"escape with a disabled cancel button", true, true, false, Qt::Key_Escape, 0, 0, mrNone},
        {"enter with a disabled default button", true, true, false, Qt::Key_Return, 0, 0, mrNone},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKeyWindow window(c.HasCancel, c.HasDefault, c.Enabled);
        // Keys go to the edit, not to the buttons, so the window itself must route Escape and
        // Enter.
        QTest::keyClick(&window.Edit, c.Key);
        EXPECT_EQ(window.CancelClicks, c.CancelClicks);
        EXPECT_EQ(window.DefaultClicks, c.DefaultClicks);
        EXPECT_EQ(window.Form.ModalResult(), c.Result);
    }
}

TEST(ButtonTest, EnterOnAFocusedButtonThatIsNotDefaultDoesNothing) {
    TKeyWindow window(false, false, true);
    window.CancelButton.setFocus();
    // Return is sent to the focused button itself, which is neither default nor cancel, and it
    // must not be clicked.
    QTest::keyClick(&window.CancelButton, Qt::Key_Return);
    EXPECT_EQ(window.CancelClicks, 0);
    EXPECT_EQ(window.Form.ModalResult(), mrNone);
}

TEST(ButtonTest, EveryPressOfAnAcceleratorClicksOnceAndAtOnce) {
    TForm form;
    QLineEdit edit(&form);
    TButton next(QStringLiteral("&Next"), &form);
    QPushButton save(QStringLiteral("&Save..."), &form);
    QCheckBox grid(QStringLiteral("&Grid"), &form);
    TButton disabled(QStringLiteral("&Off"), &form);
    TButton apply(QStringLiteral("&Apply"), &form);
    TButton axis(QStringLiteral("&Axis"), &form);
    disabled.setEnabled(false);
    int nextClicks = 0;
    int saveClicks = 0;
    int gridToggles = 0;
    int disabledClicks = 0;
    int sharedClicks = 0;
    next.OnClick = [&] { ++nextClicks; };
    QObject::connect(&save, &QPushButton::clicked, [&] { ++saveClicks; });
    QObject::connect(&grid, &QCheckBox::toggled, [&] { ++gridToggles; });
    disabled.OnClick = [&] { ++disabledClicks; };
    apply.OnClick = [&] { ++sharedClicks; };
    axis.OnClick = [&] { ++sharedClicks; };
    form.show();
    form.activateWindow();
    // Alt shortcuts are matched in the active window, so the test waits for it before pressing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct TCase {
        const char* Name;
        Qt::Key Key;
        // Count points at the counter the press should move; a PerPress of 0 means the counter
        // must stay still.
        const int* Count;
        int PerPress;
    };
    const TCase cases[] = {
        {"a window's button", Qt::Key_N, &nextClicks, 1},
        {"a plain Qt button, as the chart editor has them", Qt::Key_S, &saveClicks, 1},
        {"a check box toggles once per press", Qt::Key_G, &gridToggles, 1},
        {"a disabled button", Qt::Key_O, &disabledClicks, 0},
        {"an accelerator that two buttons share clicks neither", Qt::Key_A, &sharedClicks, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Focus goes back to the edit before each case, because a shared accelerator moves it onto
        // a button.
        edit.setFocus();
        const int before = *c.Count;
        // No event is processed between the presses: each click has happened when its press returns.
        for (int press = 1; press <= 4; ++press) {
            // A delay of 0 adds no wait around the key, so the check right after sees only what
            // the press itself did.
            QTest::keyClick(&form, c.Key, Qt::AltModifier, 0);
            EXPECT_EQ(*c.Count - before, press * c.PerPress) << "press " << press;
        }
    }
    // Four toggles leave the box unchecked, as it started.
    EXPECT_FALSE(grid.isChecked());
    // The shared accelerator moved the focus between its buttons, as Qt does.
    EXPECT_TRUE(apply.hasFocus() || axis.hasFocus());
}

} // namespace
} // namespace svo
