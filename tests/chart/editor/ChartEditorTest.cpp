/*
 * Tests the chart editor, where TChartEditor opens a modal TChartEditForm on the chart it was
 * given. Execute blocks in the dialog's own event loop, so WhileOpen queues the test's work on a
 * zero-delay timer that runs once the dialog is the active modal widget. The tests check that
 * edits reach the live chart at once, that each Execute builds a new dialog and frees it on close,
 * that a missing or destroyed chart opens nothing, and how Enter and number text behave in the
 * form.
 */
#include "SampleChart.h"

#include "platform/chart/editor/AxesPage.h"
#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/ChartEditor.h"
#include "platform/chart/editor/ChartPage.h"
#include "platform/chart/editor/TextBandBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace svo {
namespace {

// Runs work on the editor dialog once it is up, then closes it as the user would. A dialog that
// never comes up, or does not close, is closed by force so that the test fails instead of hanging.
void WhileOpen(const std::function<void(TChartEditForm&)>& work, QPointer<TChartEditForm>& seen) {
    // The timer fires inside the modal loop that Execute starts, so the active modal widget is the
    // editor. The lambda holds seen by reference, so the caller's QPointer must outlive the
    // dialog.
    QTimer::singleShot(0, [work, &seen] {
        auto* form = qobject_cast<TChartEditForm*>(QApplication::activeModalWidget());
        if (form == nullptr) {
            ADD_FAILURE() << "no modal editor";
            return;
        }
        // Kept in a QPointer so the caller can tell afterwards whether the dialog was deleted.
        seen = form;
        work(*form);
        // Escape closes the dialog as a user would and ends Execute's loop; the watchdog below
        // covers a dialog that ignores it.
        QTest::keyClick(form, Qt::Key_Escape);
    });
    QTimer::singleShot(5000, [] {
        // Cast to QDialog rather than the editor form, so any modal dialog still open after five
        // seconds is rejected.
        if (auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the editor did not close";
            form->reject();
        }
    });
}

TEST(ChartEditor, OpensModallyOnTheLiveChartAndKeepsTheChanges) {
    auto chart = MakeSampleChart();
    chart->show();
    TChartEditor editor;
    editor.SetChart(chart.get());
    QPointer<TChartEditForm> seen;
    WhileOpen(
        [&](TChartEditForm& form) {
            EXPECT_EQ(&form.Chart(), chart.get());
            EXPECT_TRUE(form.isModal());
            EXPECT_EQ(form.Tabs().count(), 5);
            // Typing into the field, rather than setting its text, goes through the same signals a
            // user's edits do.
            QPlainTextEdit& lines = form.ChartPage().TitleBox().LinesEdit();
            lines.selectAll();
            QTest::keyClicks(&lines, QStringLiteral("Edited"));
            // Already in the chart while the dialog is open.
            EXPECT_EQ(chart->Title().Text(), QStringList{QStringLiteral("Edited")});
        },
        seen);
    // Returns only after the queued work has run and Escape has closed the dialog.
    editor.Execute();
    // Freed when it closed.
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(chart->Title().Text(), QStringList{QStringLiteral("Edited")});
}

TEST(ChartEditor, EachOpeningMakesANewDialogThatShowsTheEarlierChanges) {
    auto chart = MakeSampleChart();
    chart->show();
    TChartEditor editor;
    editor.SetChart(chart.get());
    QPointer<TChartEditForm> first;
    // The second dialog is a new object, so it can show "Once" only if the first one wrote it into
    // the chart.
    WhileOpen([](TChartEditForm& form) { form.ChartPage().TitleBox().LinesEdit().setPlainText("Once"); },
              first);
    editor.Execute();
    QPointer<TChartEditForm> second;
    QString shown;
    WhileOpen([&](TChartEditForm& form) { shown = form.ChartPage().TitleBox().LinesEdit().toPlainText(); },
              second);
    editor.Execute();
    EXPECT_EQ(shown, QStringLiteral("Once"));
}

TEST(ChartEditor, WithoutAChartOpensNothing) {
    TChartEditor editor;
    // With no chart, Execute must return at once; nothing here queues a close, so a modal dialog
    // would hang the test.
    editor.Execute();
    {
        auto chart = MakeSampleChart();
        editor.SetChart(chart.get());
        // The chart is destroyed at the end of this block, before the editor is used again.
        EXPECT_EQ(editor.Chart(), chart.get());
    }
    // The chart's window has gone meanwhile.
    EXPECT_EQ(editor.Chart(), nullptr);
    // Must not dereference the destroyed chart or open a dialog on it.
    editor.Execute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ChartEditor, EnterInAFieldAppliesItAndKeepsTheDialogOpen) {
    auto chart = MakeSampleChart();
    // Built directly rather than through the editor, so no modal loop runs and the test can drive
    // it in line.
    TChartEditForm form(*chart);
    form.show();
    // Makes the page with the minimum field current, so that field can take focus.
    form.Tabs().setCurrentIndex(1);
    QLineEdit& minimum = form.AxesPage().MinimumEdit();
    minimum.setFocus();
    minimum.selectAll();
    QTest::keyClicks(&minimum, QStringLiteral("100"));
    // In a dialog, Return usually triggers the default button; here it must apply the field and
    // leave the form open.
    QTest::keyClick(&minimum, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(chart->LeftAxis().Minimum(), 100);
}

// The dialog writes its numbers as the chart's labels do, with the digits 0 to 9, whatever the
// user's locale.
TEST(ChartEditor, NumbersInTheDialogDoNotFollowTheLocale) {
    // The destructor restores the default locale even when an ASSERT leaves the test early, so
    // later tests do not inherit it.
    struct RestoreLocale {
        QLocale Previous;
        ~RestoreLocale() { QLocale::setDefault(Previous); }
    } restore;
    for (const QLocale& locale :
         {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the chart and form are built, so both pick up the locale when they are
        // created.
        QLocale::setDefault(locale);
        auto chart = MakeSampleChart();
        TChartEditForm form(*chart);
        const auto boxes = form.findChildren<QAbstractSpinBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        for (const QAbstractSpinBox* box : boxes) {
            const QString text = box->text();
            SCOPED_TRACE(text.toStdString());
            // Rejects any character outside ASCII, such as a locale's own digits.
            EXPECT_TRUE(std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; }));
            // Keeps an empty or digitless text from passing the check above trivially.
            EXPECT_TRUE(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }));
        }
    }
}

} // namespace
} // namespace svo
