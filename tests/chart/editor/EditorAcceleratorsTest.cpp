/*
 * Checks keyboard accelerators on each tab of the edit form. For every page shown, it gathers the
 * '&' letters reachable then: every tab text, plus the buttons, group boxes and labels visible on
 * the form. It expects each letter to have exactly one owner. Each label other than the status
 * line must also have a buddy that is visible, takes tab focus and sits in that label's field. The
 * layout helpers search nested layouts, but not the layouts of child widgets.
 */
#include "SampleChart.h"

#include "platform/chart/editor/ChartEditForm.h"
#include "platform/chart/editor/StatusLine.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace svo {
namespace {

// The letter after a single '&' (a doubled one is a plain '&'), lower case; null when there is none.
QChar Accelerator(const QString& text) {
    // Example: in "&&Save &As" the doubled '&' is skipped by the extra increment, and 'a' is
    // returned. A trailing '&' has no following character and is ignored.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

bool LayoutHolds(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        // This recurses into nested layouts only, so a widget inside a child widget's own layout
        // is not found.
        if (item->widget() == &widget ||
            (item->layout() != nullptr && LayoutHolds(*item->layout(), widget))) {
            return true;
        }
    }
    return false;
}

// The innermost layout that holds widget as one of its own items.
const QLayout* LayoutOf(const QLayout& layout, const QWidget& widget) {
    // The search is depth-first and returns the first layout whose direct item is the widget.
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget) {
            return &layout;
        }
        if (item->layout() != nullptr) {
            if (const QLayout* inner = LayoutOf(*item->layout(), widget)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// The field a label stands for: the field of its row in a form, otherwise the layout it sits in.
bool LabelsItsField(const QLabel& label, const QWidget& buddy) {
    const QWidget* parent = label.parentWidget();
    const QLayout* layout =
        parent != nullptr && parent->layout() != nullptr ? LayoutOf(*parent->layout(), label) : nullptr;
    if (layout == nullptr) {
        return false;
    }
    // In a form layout the label must be in the label column, and the field of its row must be the
    // buddy or contain it.
    if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role{};
        // getWidgetPosition takes a non-const pointer, hence the cast; it only reads.
        form->getWidgetPosition(const_cast<QLabel*>(&label), &row, &role);
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        return role == QFormLayout::LabelRole && field != nullptr &&
               (field->widget() == &buddy ||
                (field->layout() != nullptr && LayoutHolds(*field->layout(), buddy)));
    }
    // Outside a form layout, it is enough that the buddy shares the label's innermost layout.
    return LayoutHolds(*layout, buddy);
}

QString Describe(const QWidget& widget, const QString& text) {
    // Gives failure messages such as a class name followed by the quoted text, with its '&'.
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), text);
}

TEST(EditorAccelerators, EachPageGivesEveryAcceleratorOnceAndBindsEveryLabelToItsField) {
    auto chart = MakeSampleChart();
    TChartEditForm form(*chart);
    QTabWidget& tabs = form.Tabs();
    for (int page = 0; page < tabs.count(); ++page) {
        SCOPED_TRACE(tabs.tabText(page).toStdString());
        // Switching pages hides the other tabs' widgets, so isVisibleTo reflects just this page.
        tabs.setCurrentIndex(page);
        // What the keyboard reaches while this page shows: the tabs, the page and the dialog's buttons.
        std::map<QChar, QStringList> owners;
        // Tab texts are counted on every page, because the tabs stay reachable whatever page
        // shows.
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (const QChar key = Accelerator(tabs.tabText(tab)); !key.isNull()) {
                owners[key].push_back(QStringLiteral("tab \"%1\"").arg(tabs.tabText(tab)));
            }
        }
        // findChildren searches all descendants, including the dialog's buttons outside the tabs.
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&form)) {
                continue;
            }
            QString text;
            if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
                text = box->title();
            } else if (const auto* label = qobject_cast<QLabel*>(widget);
                       label != nullptr && qobject_cast<TStatusLine*>(widget) == nullptr) {
                text = label->text();
                SCOPED_TRACE(text.toStdString());
                if (const QWidget* buddy = label->buddy()) {
                    EXPECT_TRUE(buddy->isVisibleTo(&form));
                    // Tab focus is one bit of the focus policy, so the test masks it.
                    EXPECT_TRUE(buddy->focusPolicy() & Qt::TabFocus);
                    EXPECT_TRUE(LabelsItsField(*label, *buddy));
                } else {
                    ADD_FAILURE() << "a label bound to no field shows its '&' and moves the focus nowhere";
                }
            }
            if (const QChar key = Accelerator(text); !key.isNull()) {
                owners[key].push_back(Describe(*widget, text));
            }
        }
        // A letter with two owners fails, listing both of them.
        for (const auto& [key, texts] : owners) {
            EXPECT_EQ(texts.size(), 1u) << "Alt+" << QString(key).toStdString() << " is given to "
                                        << texts.join(QStringLiteral(", ")).toStdString();
        }
    }
}

} // namespace
} // namespace svo
