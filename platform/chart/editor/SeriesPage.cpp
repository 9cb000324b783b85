/*
 * Shows a list of the chart's series beside a panel of controls for the selected one. series_
 * follows the list row for row with guarded pointers, so a series freed elsewhere reads as null.
 * FillList rebuilds both from the chart, at start and on each SeriesDeleted, and ShowSeries loads
 * the panel whenever the row changes. Each control writes straight to the selected series.
 * ShowSeries blocks their signals while loading, so loading writes nothing back.
 */
#include "platform/chart/editor/SeriesPage.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace svo {

namespace {

struct LineStyle {
    Qt::PenStyle Style;
    const char* Name;
};

// A combo box row is an index into this table, both when writing a style and when showing one.
constexpr LineStyle LineStyles[] = {
    {Qt::SolidLine, "Solid"},
    {Qt::DashLine, "Dash"},
    {Qt::DotLine, "Dot"},
    {Qt::DashDotLine, "Dash dot"},
    {Qt::DashDotDotLine, "Dash dot dot"},
};

struct MarkerName {
    TChartSeries::TMarkerStyle Style;
    const char* Name;
};

// The series names no marker style, so the combo box takes its entries from here.
constexpr MarkerName MarkerNames[] = {
    {TChartSeries::TMarkerStyle::None, "None"},         {TChartSeries::TMarkerStyle::Square, "Square"},
    {TChartSeries::TMarkerStyle::Circle, "Circle"},     {TChartSeries::TMarkerStyle::Diamond, "Diamond"},
    {TChartSeries::TMarkerStyle::Triangle, "Triangle"}, {TChartSeries::TMarkerStyle::Cross, "Cross"},
    {TChartSeries::TMarkerStyle::Plus, "Plus"},
};

// A series without a title is listed by its object name.
QString ListText(const TChartSeries& series) {
    return series.Title().isEmpty() ? series.objectName() : series.Title();
}

} // namespace

TSeriesPage::TSeriesPage(TChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart), list_(new QListWidget(this)),
      delete_(new QPushButton(QStringLiteral("&Delete"), this)) {
    list_->setMaximumWidth(180);
    auto* left = new QVBoxLayout;
    left->addWidget(list_, 1);
    left->addWidget(delete_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(MakeDetails(), 1);

    // ShowSeries ignores the row it is passed and reads the selection again through
    // SelectedSeries.
    connect(list_, &QListWidget::currentRowChanged, this, &TSeriesPage::ShowSeries);
    connect(delete_, &QPushButton::clicked, this, &TSeriesPage::DeleteSelected);
    // Whoever deletes a series, the list must not keep it.
    connect(&chart_, &TChart::SeriesDeleted, this, &TSeriesPage::FillList);
    FillList();
}

QWidget* TSeriesPage::MakeDetails() {
    details_ = new QWidget(this);
    title_ = new QLineEdit(details_);
    color_ = new TColorButton(QStringLiteral("&Colour..."), details_);
    visible_ = new QCheckBox(QStringLiteral("&Visible"), details_);

    auto* lineBox = new QGroupBox(QStringLiteral("Line"), details_);
    lineBox_ = lineBox;
    lineWidth_ = new QSpinBox(lineBox);
    lineWidth_->setRange(0, 20);
    lineStyle_ = new QComboBox(lineBox);
    for (const LineStyle& style : LineStyles) {
        lineStyle_->addItem(QString::fromLatin1(style.Name));
    }
    auto* lineForm = new QFormLayout(lineBox);
    lineForm->addRow(QStringLiteral("&Width:"), lineWidth_);
    lineForm->addRow(QStringLiteral("&Style:"), lineStyle_);

    auto* markerBox = new QGroupBox(QStringLiteral("Markers"), details_);
    markerStyle_ = new QComboBox(markerBox);
    for (const MarkerName& style : MarkerNames) {
        markerStyle_->addItem(QString::fromLatin1(style.Name));
    }
    markerSize_ = new QSpinBox(markerBox);
    markerSize_->setRange(1, 50);
    auto* markerForm = new QFormLayout(markerBox);
    markerForm->addRow(QStringLiteral("S&hape:"), markerStyle_);
    markerForm->addRow(QStringLiteral("Si&ze:"), markerSize_);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("&Title:"), title_);
    auto* row = new QHBoxLayout;
    row->addWidget(color_);
    row->addWidget(visible_);
    row->addStretch();
    top->addRow(row);
    auto* layout = new QVBoxLayout(details_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(lineBox);
    layout->addWidget(markerBox);
    layout->addStretch();

    // textEdited does not fire for setText, so ShowSeries loads the title without a blocker and
    // writes nothing back.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TChartSeries* series = SelectedSeries()) {
            series->SetTitle(text);
            list_->currentItem()->setText(ListText(*series));
        }
    });
    connect(color_, &TColorButton::ColorPicked, this, [this](const QColor& color) {
        if (TChartSeries* series = SelectedSeries()) {
            series->SetSeriesColor(color);
        }
    });
    connect(visible_, &QCheckBox::toggled, this, [this](bool visible) {
        if (TChartSeries* series = SelectedSeries()) {
            series->SetVisible(visible);
        }
    });
    connect(lineWidth_, &QSpinBox::valueChanged, this, [this](int width) {
        // qobject_cast gives null both when nothing is selected and for a series that is not a
        // line series, so one check covers both.
        if (auto* line = qobject_cast<TLineSeries*>(SelectedSeries())) {
            line->SetLineWidth(width);
        }
    });
    connect(lineStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* line = qobject_cast<TLineSeries*>(SelectedSeries());
        // A combo box with no current row sends -1. That index, and any row past the table, is
        // ignored.
        if (line != nullptr && index >= 0 && index < static_cast<int>(std::size(LineStyles))) {
            line->SetLineStyle(LineStyles[index].Style);
        }
    });
    connect(markerStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        TChartSeries* series = SelectedSeries();
        if (series != nullptr && index >= 0 && index < static_cast<int>(std::size(MarkerNames))) {
            series->SetMarkerStyle(MarkerNames[index].Style);
        }
    });
    connect(markerSize_, &QSpinBox::valueChanged, this, [this](int size) {
        if (TChartSeries* series = SelectedSeries()) {
            series->SetMarkerSize(size);
        }
    });
    return details_;
}

void TSeriesPage::FillList() {
    // The selection is read before clearing. Its QPointer is already null when the selected series
    // was just freed.
    TChartSeries* selected = SelectedSeries();
    const int selectedRow = list_->currentRow();
    // Blocked so that clearing, adding and setCurrentRow do not call ShowSeries halfway through.
    // It is called once at the end.
    const QSignalBlocker blocker(list_);
    list_->clear();
    series_.clear();
    for (int i = 0; i < chart_.SeriesCount(); ++i) {
        TChartSeries& series = chart_.Series(i);
        series_.emplace_back(&series);
        list_->addItem(ListText(series));
    }
    // Keep the selection; after a delete the series that took the deleted one's place.
    int row = std::min(selectedRow, list_->count() - 1);
    for (int i = 0; i < static_cast<int>(series_.size()); ++i) {
        if (series_[static_cast<std::size_t>(i)] == selected) {
            row = i;
        }
    }
    // An empty list gets -1. If nothing was selected before (row -1) and the list has rows, the
    // first series is selected.
    list_->setCurrentRow(list_->count() > 0 ? std::max(row, 0) : -1);
    ShowSeries();
}

TChartSeries* TSeriesPage::SelectedSeries() const {
    const int row = list_->currentRow();
    // QPointer::data() is null once its series is gone, so a freed series gives null just like a
    // row out of range.
    return row >= 0 && row < static_cast<int>(series_.size()) ? series_[static_cast<std::size_t>(row)].data()
                                                              : nullptr;
}

bool TSeriesPage::SelectSeries(const TChartSeries& series) {
    for (int i = 0; i < static_cast<int>(series_.size()); ++i) {
        if (series_[static_cast<std::size_t>(i)] == &series) {
            list_->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void TSeriesPage::DeleteSelected() {
    if (TChartSeries* series = SelectedSeries()) {
        // The list is not touched here. It follows through the SeriesDeleted connection to
        // FillList.
        chart_.DeleteSeries(*series);
    }
}

void TSeriesPage::ShowSeries() {
    TChartSeries* series = SelectedSeries();
    // With no selection, only the title is cleared. The other controls keep the last series'
    // values but are disabled.
    details_->setEnabled(series != nullptr);
    delete_->setEnabled(series != nullptr);
    if (series == nullptr) {
        title_->clear();
        return;
    }
    auto* line = qobject_cast<TLineSeries*>(series);
    // Showing a series must not write to it.
    const QSignalBlocker visible(visible_);
    const QSignalBlocker lineWidth(lineWidth_);
    const QSignalBlocker lineStyle(lineStyle_);
    const QSignalBlocker markerStyle(markerStyle_);
    const QSignalBlocker markerSize(markerSize_);
    title_->setText(series->Title());
    color_->SetColor(series->SeriesColor());
    visible_->setChecked(series->Visible());
    // A series that is not a line series gets a disabled line box with width 0 and no style row.
    lineBox_->setEnabled(line != nullptr);
    lineWidth_->setValue(line != nullptr ? line->LineWidth() : 0);
    const auto style = std::find_if(std::begin(LineStyles), std::end(LineStyles), [line](const LineStyle& s) {
        return line != nullptr && s.Style == line->LineStyle();
    });
    // A style found in neither table leaves its combo box without a current row (-1). Markers are
    // matched the same way below.
    lineStyle_->setCurrentIndex(
        style != std::end(LineStyles) ? static_cast<int>(style - std::begin(LineStyles)) : -1);
    const auto marker =
        std::find_if(std::begin(MarkerNames), std::end(MarkerNames),
                     [series](const MarkerName& m) { return m.Style == series->MarkerStyle(); });
    markerStyle_->setCurrentIndex(
        marker != std::end(MarkerNames) ? static_cast<int>(marker - std::begin(MarkerNames)) : -1);
    markerSize_->setValue(series->MarkerSize());
}

} // namespace svo
