/*
 * Tests the program's message boxes in two ways. A TMessageBoxRecorder checks caption, text, icon,
 * buttons and default without showing anything. Real QMessageBox windows are read by a zero-delay
 * timer that fires inside the box's modal loop and then answers it. The real-box tests also check
 * the plain-text format, the wrapping of long words, the Yes/No answers and centring on the
 * primary screen.
 */
#include "platform/ui/ErrorBoxes.h"

#include "platform/runtime/BoundedText.h"
#include "platform/ui/Application.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace svo {
namespace {

TEST(ErrorBoxesTest, UnhandledErrorTextEndsInOneFullStop) {
    struct TCase {
        const char* Name;
        const char* Message;
        const char* Shown;
    };
    // Only a final full stop prevents another one being added. A blank or an exclamation mark
    // still gets one, empty text stays empty, and "Reading..." counts because it ends in a stop.
    const TCase cases[] = {
        {"no full stop", "'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"full stop already", "I/O error 2.", "I/O error 2."},
        {"ends in an ellipsis", "Reading...", "Reading..."},
        {"ends in a blank", "Axis ", "Axis ."},
        {"ends in another mark", "Stop!", "Stop!."},
        {"empty", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(UnhandledErrorText(QString::fromUtf8(c.Message)), QString::fromUtf8(c.Shown));
    }
}

TEST(ErrorBoxesTest, RecorderReceivesBothBoxesInsteadOfShowingThem) {
    TMessageBoxRecorder recorder;
    ShowUnhandledError(QStringLiteral("Invalid argument to time encode"));
    ShowErrorBox(QStringLiteral("Error detected in the input file"));

    ASSERT_EQ(recorder.Boxes().size(), 2u);
    const TMessageBoxRecord& unhandled = recorder.Boxes()[0];
    // The unhandled-error box takes the application's title as its caption, while ShowErrorBox
    // uses the fixed caption Error.
    EXPECT_EQ(unhandled.Caption, Application().Title());
    EXPECT_EQ(unhandled.Text, QStringLiteral("Invalid argument to time encode."));
    EXPECT_EQ(unhandled.Icon, QMessageBox::Critical);
    EXPECT_EQ(unhandled.Buttons, QStringList{QStringLiteral("OK")});

    const TMessageBoxRecord& own = recorder.Boxes()[1];
    EXPECT_EQ(own.Caption, QStringLiteral("Error"));
    EXPECT_EQ(own.Text, QStringLiteral("Error detected in the input file"));
    EXPECT_EQ(own.Icon, QMessageBox::Critical);
    EXPECT_EQ(own.Buttons, QStringList{QStringLiteral("OK")});
}

TEST(ErrorBoxesTest, RecorderAnswersAQuestionAsQueuedOrWithItsDefaultNo) {
    TMessageBoxRecorder recorder;
    // Answers are used in order: Yes, No, then Maybe, which matches no button, and the fourth box
    // finds the queue empty. Both of the last two fall back to the default.
    recorder.QueueAnswer(QStringLiteral("&Yes"));
    recorder.QueueAnswer(QStringLiteral("&No"));
    recorder.QueueAnswer(QStringLiteral("Maybe"));
    const QString text = QStringLiteral("chart.svg already exists.\nDo you want to replace it?");
    EXPECT_TRUE(AskYesNo(QStringLiteral("Export chart"), text));
    EXPECT_FALSE(AskYesNo(QStringLiteral("Export chart"), text));
    EXPECT_FALSE(AskYesNo(QStringLiteral("Export chart"), text));
    EXPECT_FALSE(AskYesNo(QStringLiteral("Export chart"), text));

    ASSERT_EQ(recorder.Boxes().size(), 4u);
    const TMessageBoxRecord& question = recorder.Boxes().front();
    EXPECT_EQ(question.Caption, QStringLiteral("Export chart"));
    EXPECT_EQ(question.Text, text);
    EXPECT_EQ(question.Icon, QMessageBox::Warning);
    EXPECT_EQ(question.Buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No")}));
    // Default index 1 is No, so an unanswered question says no.
    EXPECT_EQ(question.DefaultButton, 1);
}

TEST(ErrorBoxesTest, RecorderGivesTheBoxesBackWhenItEnds) {
    {
        TMessageBoxRecorder outer;
        {
            TMessageBoxRecorder inner;
            ShowErrorBox(QStringLiteral("inner"));
            EXPECT_EQ(inner.Boxes().size(), 1u);
        }
        // Once inner has ended, the outer sink is back in place and takes this box.
        ShowErrorBox(QStringLiteral("outer"));
        ASSERT_EQ(outer.Boxes().size(), 1u);
        EXPECT_EQ(outer.Boxes()[0].Text, QStringLiteral("outer"));
    }
    // Setting an empty sink returns the one it replaced, which is empty again once both recorders
    // have ended.
    EXPECT_FALSE(SetMessageBoxSink({}));
}

// What the real box showed, read while it is open; OK is then pressed.
struct TSeenBox {
    bool Seen = false;
    QString Caption;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QPoint Position;
    QSize Size;
};

// Once the box is open: notes what it shows, then answers it.
void AnswerWhenTheBoxOpens(TSeenBox& seen, const QObject* context,
                           const std::function<void(QMessageBox& box)>& answer) {
    // The timer is tied to context, so destroying the context before it fires cancels it; the
    // lambda holds seen by reference and a copy of answer.
    QTimer::singleShot(0, context, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If no modal message box is open, Seen stays false, and the tests assert on it.
        if (box == nullptr) {
            return;
        }
        seen.Seen = true;
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Format = box->textFormat();
        seen.Icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.Buttons << button->text();
        }
        seen.Position = box->frameGeometry().topLeft();
        seen.Size = box->frameGeometry().size();
        // The answer runs last, after everything is read, because answering closes the box.
        answer(*box);
    });
}

void PressOkWhenTheBoxOpens(TSeenBox& seen) {
    AnswerWhenTheBoxOpens(seen, QCoreApplication::instance(),
                          [](QMessageBox& box) { box.buttons().front()->click(); });
}

TEST(ErrorBoxesTest, RealBoxesShowCaptionIconTextAndOneOkButton) {
    struct TCase {
        const char* Name;
        void (*Show)();
        QString Caption;
        QString Text;
    };
    const TCase cases[] = {
        {"unhandled error", [] { ShowUnhandledError(QStringLiteral("I/O error 5")); }, Application().Title(),
         QStringLiteral("I/O error 5.")},
        {"program's error box", [] { ShowErrorBox(QStringLiteral("Error detected in the input file")); },
         QStringLiteral("Error"), QStringLiteral("Error detected in the input file")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSeenBox seen;
        // The answer is queued before Show, because Show blocks in the box's own loop until the
        // timer answers it.
        PressOkWhenTheBoxOpens(seen);
        c.Show();
        ASSERT_TRUE(seen.Seen);
        EXPECT_EQ(seen.Caption, c.Caption);
        EXPECT_EQ(seen.Text, c.Text);
        EXPECT_EQ(seen.Icon, QMessageBox::Critical);
        EXPECT_EQ(seen.Buttons, QStringList{QStringLiteral("OK")});
    }
}

// Yes is the one answer that says yes: Enter, Escape and closing the box say No.
TEST(ErrorBoxesTest, RealQuestionIsAnsweredByItsButtonsAndDefaultsToNo) {
    const struct {
        const char* Name;
        void (*Answer)(QMessageBox& box);
        bool Yes;
    } cases[] = {
        {"Yes clicked", [](QMessageBox& box) { box.buttons().at(0)->click(); }, true},
        {"No clicked", [](QMessageBox& box) { box.buttons().at(1)->click(); }, false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"closed", [](QMessageBox& box) { box.close(); }, false},
    };
    // The markup and the line break must appear literally, because the box uses plain text.
    const QString text = QStringLiteral("<b>chart.svg</b> already exists.\nDo you want to replace it?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSeenBox seen;
        // A fresh context for each case means a timer left over when no box opened is dropped with
        // it instead of firing in the next case.
        QObject timers;
        AnswerWhenTheBoxOpens(seen, &timers, c.Answer);
        EXPECT_EQ(AskYesNo(QStringLiteral("Export chart"), text), c.Yes);
        ASSERT_TRUE(seen.Seen);
        EXPECT_EQ(seen.Caption, QStringLiteral("Export chart"));
        EXPECT_EQ(seen.Text, text);
        EXPECT_EQ(seen.Format, Qt::PlainText);
        EXPECT_EQ(seen.Icon, QMessageBox::Warning);
        EXPECT_EQ(seen.Buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }
}

// A long word, such as a long path or a quoted value cut at its bound, wraps instead of running past
// the box's edge; the text is shown unchanged.
TEST(ErrorBoxesTest, RealBoxesShowLongWordsWhole) {
    // QuotedValueLength sevens and an ellipsis form one long word with no blank to break at.
    const QString cutDigits = QString(QuotedValueLength, QLatin1Char('7')) + QChar(0x2026);
    const struct {
        const char* Name;
        QString Text;
    } cases[] = {
        {"ordinary message", QStringLiteral("'1,5' is not a valid floating point value.")},
        {"quoted value cut", "'" + cutDigits + "' is not a valid floating point value."},
        {"wide letters", "'" + QString(QuotedValueLength, QLatin1Char('W')) + QChar(0x2026) +
                             "' is not a valid integer value."},
        {"long path",
         "/home/user/" + QString(20, QLatin1Char('d')).repeated(8) + "/Run.Vlf contains invalid data"},
        {"characters beyond 16 bits", QString::fromUtf8(QByteArray("\xF0\x9F\x8C\xBE").repeated(70))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString shown;
        int labelWidth = 0;
        int textWidth = 0;
        QTimer::singleShot(0, [&] {
            // The label is found by the object name QMessageBox gives its text label.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const auto* label =
                box == nullptr ? nullptr : box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label == nullptr) {
                return;
            }
            shown = label->text();
            labelWidth = label->contentsRect().width();
            // Measures the width the text needs when word-wrapped within the label; a word that
            // cannot break would come out wider than the label.
            textWidth = label->fontMetrics()
                            .boundingRect(QRect(0, 0, labelWidth, 10'000), Qt::TextWordWrap, shown)
                            .width();
            box->buttons().front()->click();
        });
        ShowErrorBox(c.Text);
        // Zero-width spaces are dropped before the comparison, so breaks added that way still
        // count as showing the text unchanged.
        EXPECT_EQ(shown.remove(QChar(0x200B)), c.Text);
        EXPECT_GT(labelWidth, 0);
        EXPECT_LE(textWidth, labelWidth);
    }
}

// A quoted cell that looks like markup is shown as the file has it, not rendered as rich text.
TEST(ErrorBoxesTest, RealBoxesShowMarkupAsTyped) {
    const QString text = QStringLiteral("'<b>1</b><img src=\"x.png\">' is not a valid floating point value.");
    const struct {
        const char* Name;
        void (*Show)(const QString&);
    } cases[] = {
        {"unhandled error", [](const QString& message) { ShowUnhandledError(message); }},
        {"program's error box", [](const QString& message) { ShowErrorBox(message); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSeenBox seen;
        PressOkWhenTheBoxOpens(seen);
        c.Show(text);
        ASSERT_TRUE(seen.Seen);
        EXPECT_EQ(seen.Text, text);
        // Both paths force plain text, so the tags and the image reference appear as characters.
        EXPECT_EQ(seen.Format, Qt::PlainText);
    }
}

TEST(ErrorBoxesTest, ProgramsErrorBoxIsCentredOnTheScreen) {
    TSeenBox seen;
    PressOkWhenTheBoxOpens(seen);
    ShowErrorBox(QStringLiteral("Error detected in the input file"));
    ASSERT_TRUE(seen.Seen);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The leftover space is halved with integer division: a 300-wide box on a 1920-wide screen
    // sits at x 810.
    EXPECT_EQ(seen.Position.x(), (screen.width() - seen.Size.width()) / 2);
    EXPECT_EQ(seen.Position.y(), (screen.height() - seen.Size.height()) / 2);
}

} // namespace
} // namespace svo
