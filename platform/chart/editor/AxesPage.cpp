/*
 * Builds the editor page for the chart's visible axes: a list of axes on the left, and on the
 * right a scale box and a title-and-labels box for the axis selected in the list. Changing the row
 * runs ShowAxis, which enables or disables every control and fills them from the axis. The look
 * controls then write straight to the selected axis on each change, while the three range fields
 * reach it only through ApplyRange, which checks all three first. Row i of the list always names
 * axes_[i], and SelectedAxis and SelectAxis rely on that. Both Make...Box methods must run before
 * ShowAxis, which dereferences every control.
 */
#include "platform/chart/editor/AxesPage.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/FontButton.h"
#include "platform/chart/editor/StatusLine.h"
#include "platform/runtime/Conversions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace svo {

namespace {

// Left, bottom, top, right, as TChart::Axes lists them.
const char* const AxisNames[] = {"Left", "Bottom", "Top", "Right"};

// FloatToStr text is used both to fill the fields and inside error messages, so a message quotes a
// number the same way the field shows it.
QString NumberText(double value) {
    return QString::fromStdString(FloatToStr(value));
}

// Blanks around the text are dropped before parsing, so " 5 " reads as 5. The result says whether
// the text parsed.
bool ReadNumber(const QLineEdit& edit, double& value) {
    return TryStrToFloat(edit.text().trimmed().toStdString(), value);
}

} // namespace

// Only visible axes are listed, and each name comes from the axis's position in chart.Axes(). For
// example, with Top hidden the rows are Left, Bottom and Right, and axes_ holds those three axes
// in the same order.
TAxesPage::TAxesPage(TChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart), axisList_(new QListWidget(this)) {
    const auto all = chart.Axes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->Visible()) {
            axes_.push_back(all[i]);
            axisList_->addItem(QString::fromLatin1(AxisNames[i]));
        }
    }
    axisList_->setMaximumWidth(110);

    auto* details = new QVBoxLayout;
    details->addWidget(MakeRangeBox());
    details->addWidget(MakeLooksBox());
    details->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(axisList_);
    layout->addLayout(details, 1);

    connect(axisList_, &QListWidget::currentRowChanged, this, &TAxesPage::ShowAxis);
    axisList_->setCurrentRow(axes_.empty() ? -1 : 0);
    // Also called directly because with no visible axis the row stays -1, currentRowChanged never
    // fires, and the controls would otherwise stay enabled and empty.
    ShowAxis();
}

QWidget* TAxesPage::MakeRangeBox() {
    auto* box = new QGroupBox(QStringLiteral("Scale"), this);
    minimum_ = new QLineEdit(box);
    maximum_ = new QLineEdit(box);
    increment_ = new QLineEdit(box);
    apply_ = new QPushButton(QStringLiteral("&Apply"), box);
    status_ = new TStatusLine(box);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Minimum:"), minimum_);
    form->addRow(QStringLiteral("Ma&ximum:"), maximum_);
    form->addRow(QStringLiteral("I&ncrement:"), increment_);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    // editingFinished fires on Return or when focus leaves a field. ApplyRangeIfEdited checks the
    // modified flags, so tabbing through untouched fields does not reapply the range.
    for (QLineEdit* edit : {minimum_, maximum_, increment_}) {
        connect(edit, &QLineEdit::editingFinished, this, &TAxesPage::ApplyRangeIfEdited);
    }
    // The button applies unconditionally, even when no field was edited.
    connect(apply_, &QPushButton::clicked, this, &TAxesPage::ApplyRange);
    return box;
}

QWidget* TAxesPage::MakeLooksBox() {
    auto* box = new QGroupBox(QStringLiteral("Title and labels"), this);
    title_ = new QLineEdit(box);
    titleFont_ = new TFontButton(QStringLiteral("Title font..."), box);
    decimals_ = new QSpinBox(box);
    decimals_->setRange(0, 15);
    inverted_ = new QCheckBox(QStringLiteral("In&verted"), box);
    grid_ = new QCheckBox(QStringLiteral("&Grid"), box);
    ticks_ = new QCheckBox(QStringLiteral("&Ticks"), box);
    minorTicks_ = new QCheckBox(QStringLiteral("Mino&r ticks"), box);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(titleFont_);
    auto* shown = new QHBoxLayout;
    for (QCheckBox* check : {inverted_, grid_, ticks_, minorTicks_}) {
        shown->addWidget(check);
    }
    shown->addStretch();
    auto* form = new QFormLayout(box);
    // A row whose field is a layout gets no buddy of its own.
    auto* titleLabel = new QLabel(QStringLiteral("T&itle:"), box);
    titleLabel->setBuddy(title_);
    form->addRow(titleLabel, titleRow);
    form->addRow(QStringLiteral("&Decimals:"), decimals_);
    form->addRow(shown);

    // Wraps a setter so that each signal reaches whichever axis is selected when it fires. With no
    // selection the change is dropped. The value type is deduced from the signal, so one helper
    // serves QString, QFont, int and bool.
    auto onAxis = [this](auto change) {
        return [this, change](auto value) {
            if (TChartAxis* axis = SelectedAxis()) {
                change(*axis, value);
            }
        };
    };
    // textEdited fires only on typing, not on setText, so filling the title in ShowAxis never
    // writes the caption back; that is why the title needs no signal blocker.
    connect(title_, &QLineEdit::textEdited, this,
            onAxis([](TChartAxis& axis, const QString& text) { axis.SetTitleCaption(text); }));
    connect(titleFont_, &TFontButton::FontPicked, this,
            onAxis([](TChartAxis& axis, const QFont& font) { axis.SetTitleFont(font); }));
    // valueChanged fires on every step or keystroke, so the axis takes each new decimals count at
    // once.
    connect(decimals_, &QSpinBox::valueChanged, this,
            onAxis([](TChartAxis& axis, int decimals) { axis.SetDecimals(decimals); }));
    connect(inverted_, &QCheckBox::toggled, this,
            onAxis([](TChartAxis& axis, bool inverted) { axis.SetInverted(inverted); }));
    connect(grid_, &QCheckBox::toggled, this,
            onAxis([](TChartAxis& axis, bool visible) { axis.SetGridVisible(visible); }));
    connect(ticks_, &QCheckBox::toggled, this,
            onAxis([](TChartAxis& axis, bool visible) { axis.SetTicksVisible(visible); }));
    connect(minorTicks_, &QCheckBox::toggled, this,
            onAxis([](TChartAxis& axis, bool visible) { axis.SetMinorTicksVisible(visible); }));
    return box;
}

// Null when the list has no current row (-1) or the row lies beyond axes_.
TChartAxis* TAxesPage::SelectedAxis() const {
    const int row = axisList_->currentRow();
    return row >= 0 && row < static_cast<int>(axes_.size()) ? axes_[static_cast<std::size_t>(row)] : nullptr;
}

// Matches by address, so only the very axis object listed is found. Changing the row runs ShowAxis
// through the currentRowChanged connection.
bool TAxesPage::SelectAxis(const TChartAxis& axis) {
    const auto found = std::find(axes_.begin(), axes_.end(), &axis);
    if (found == axes_.end()) {
        return false;
    }
    axisList_->setCurrentRow(static_cast<int>(found - axes_.begin()));
    return true;
}

void TAxesPage::ShowAxis() {
    TChartAxis* axis = SelectedAxis();
    for (QWidget* control :
         std::initializer_list<QWidget*>{minimum_, maximum_, increment_, apply_, title_, titleFont_,
                                         decimals_, inverted_, grid_, ticks_, minorTicks_}) {
        control->setEnabled(axis != nullptr);
    }
    if (axis == nullptr) {
        return;
    }
    // setText discards any unapplied text in the range fields and clears their modified flags, so
    // no later editingFinished applies stale input.
    minimum_->setText(NumberText(axis->Minimum()));
    maximum_->setText(NumberText(axis->Maximum()));
    increment_->setText(NumberText(axis->Increment()));
    title_->setText(axis->TitleCaption());
    titleFont_->SetFont(axis->TitleFont());
    // Showing the axis must not write to it.
    const QSignalBlocker decimals(decimals_);
    const QSignalBlocker inverted(inverted_);
    const QSignalBlocker grid(grid_);
    const QSignalBlocker ticks(ticks_);
    const QSignalBlocker minorTicks(minorTicks_);
    // The five blockers stay in force until the function returns, covering all five setters below.
    decimals_->setValue(axis->Decimals());
    inverted_->setChecked(axis->Inverted());
    grid_->setChecked(axis->GridVisible());
    ticks_->setChecked(axis->TicksVisible());
    minorTicks_->setChecked(axis->MinorTicksVisible());
}

// The modified flags stay set after a refused range, because only a successful ApplyRange resets
// them. The next editingFinished on any field tries again and shows the error again.
void TAxesPage::ApplyRangeIfEdited() {
    if (minimum_->isModified() || maximum_->isModified() || increment_->isModified()) {
        ApplyRange();
    }
}

// Checks run in order: each field parses, then minimum not above maximum, then increment not
// negative. The first failure writes a message naming the axis and returns before SetRange. For
// example, minimum 10 and maximum 5 gives "Left axis: the minimum 10 is above the maximum 5; ...".
// Equal bounds and a zero increment pass.
bool TAxesPage::ApplyRange() {
    TChartAxis* axis = SelectedAxis();
    if (axis == nullptr) {
        return false;
    }
    // currentItem is non-null here because SelectedAxis found a valid row.
    const QString name = axisList_->currentItem()->text();
    struct {
        double Minimum = 0;
        double Maximum = 0;
        double Increment = 0;
    } range;
    // Ties each field to its slot and its message name, so one loop reads all three and reports
    // the first that fails.
    const struct {
        QLineEdit* Edit;
        double* Value;
        const char* Name;
    } fields[] = {{minimum_, &range.Minimum, "minimum"},
                  {maximum_, &range.Maximum, "maximum"},
                  {increment_, &range.Increment, "increment"}};
    for (const auto& field : fields) {
        if (!ReadNumber(*field.Edit, *field.Value)) {
            status_->ShowError(
                QStringLiteral("%1 axis: the %2 '%3' is not a number; the axis keeps its range.")
                    .arg(name, QString::fromLatin1(field.Name), field.Edit->text()));
            return false;
        }
    }
    if (range.Minimum > range.Maximum) {
        status_->ShowError(
            QStringLiteral("%1 axis: the minimum %2 is above the maximum %3; the axis keeps its range.")
                .arg(name, NumberText(range.Minimum), NumberText(range.Maximum)));
        return false;
    }
    if (range.Increment < 0) {
        status_->ShowError(QStringLiteral("%1 axis: the increment %2 is negative; the axis keeps its range.")
                               .arg(name, NumberText(range.Increment)));
        return false;
    }
    // When Run reports failure, the page returns at once, leaving the fields as typed and the
    // status line as Run left it.
    if (!status_->Run([&] { axis->SetRange(range.Minimum, range.Maximum, range.Increment); })) {
        return false;
    }
    status_->Clear();
    // Reread from the axis rather than the typed text, so the fields show what the axis holds.
    // setText also clears the modified flags.
    minimum_->setText(NumberText(axis->Minimum()));
    maximum_->setText(NumberText(axis->Maximum()));
    increment_->setText(NumberText(axis->Increment()));
    return true;
}

} // namespace svo
