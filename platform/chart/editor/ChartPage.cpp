/*
 * Builds the chart-wide page of the editor: title and footer boxes on top, and below them a row
 * with background, legend and frame boxes. Each Make...Box method creates its controls, sets them
 * from the chart, lays them out and only then connects them. As a result, filling the controls
 * writes nothing back, and every later change goes straight to the chart. The methods use chart_
 * and so run only after the initializer list has set it.
 */
#include "platform/chart/editor/ChartPage.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/ColorButton.h"
#include "platform/chart/editor/TextBandBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace svo {

namespace {

// In the order of the position box.
constexpr TLegendAlignment LegendPositions[] = {TLegendAlignment::Left, TLegendAlignment::Right,
                                                TLegendAlignment::Top, TLegendAlignment::Bottom};

} // namespace

TChartPage::TChartPage(TChart& chart, QWidget* parent)
    : QWidget(parent), chart_(chart),
      // The two boxes share the page, so each gets its own accelerators.
      title_(new TTextBandBox(QStringLiteral("Title"), QStringLiteral("&Lines:"), QStringLiteral("&Visible"),
                              chart.Title(), this)),
      footer_(new TTextBandBox(QStringLiteral("Footer"), QStringLiteral("Li&nes:"),
                               QStringLiteral("Visi&ble"), chart.Footer(), this)) {
    auto* lower = new QHBoxLayout;
    lower->addWidget(MakeBackgroundBox());
    lower->addWidget(MakeLegendBox());
    lower->addWidget(MakeFrameBox());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(footer_);
    layout->addLayout(lower);
    layout->addStretch();
}

QWidget* TChartPage::MakeBackgroundBox() {
    auto* box = new QGroupBox(QStringLiteral("Background"), this);
    gradient_ = new QCheckBox(QStringLiteral("&Gradient"), box);
    gradientStart_ = new TColorButton(QStringLiteral("Bottom colour..."), box);
    gradientEnd_ = new TColorButton(QStringLiteral("Top colour..."), box);
    // The controls are set before the connections below exist, so these calls do not write to the
    // chart.
    gradient_->setChecked(chart_.GradientVisible());
    gradientStart_->SetColor(chart_.GradientStartColor());
    gradientEnd_->SetColor(chart_.GradientEndColor());

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(gradient_);
    layout->addWidget(gradientStart_);
    layout->addWidget(gradientEnd_);
    layout->addStretch();

    connect(gradient_, &QCheckBox::toggled, this,
            [this](bool visible) { chart_.SetGradientVisible(visible); });
    // Picking either colour keeps the other colour the chart holds and turns the gradient on.
    // Checking the box keeps it in step; when it was unchecked, its toggled signal sets visibility
    // once more to the same value.
    connect(gradientStart_, &TColorButton::ColorPicked, this, [this](const QColor& color) {
        chart_.SetGradientColors(color, chart_.GradientEndColor());
        chart_.SetGradientVisible(true);
        gradient_->setChecked(true);
    });
    connect(gradientEnd_, &TColorButton::ColorPicked, this, [this](const QColor& color) {
        chart_.SetGradientColors(chart_.GradientStartColor(), color);
        chart_.SetGradientVisible(true);
        gradient_->setChecked(true);
    });
    return box;
}

QWidget* TChartPage::MakeLegendBox() {
    auto* box = new QGroupBox(QStringLiteral("Legend"), this);
    legendVisible_ = new QCheckBox(QStringLiteral("Visibl&e"), box);
    legendPosition_ = new QComboBox(box);
    legendInverted_ = new QCheckBox(QStringLiteral("&Inverted"), box);
    legendPosition_->addItems(
        {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"), QStringLiteral("Bottom")});
    legendVisible_->setChecked(chart_.LegendVisible());
    legendInverted_->setChecked(chart_.LegendInverted());
    // The index comes from matching the chart's alignment against LegendPositions. If none
    // matches, the combo stays on its first item, Left, which addItems made current.
    for (int i = 0; i < static_cast<int>(std::size(LegendPositions)); ++i) {
        if (LegendPositions[i] == chart_.LegendAlignment()) {
            legendPosition_->setCurrentIndex(i);
        }
    }

    auto* position = new QHBoxLayout;
    auto* positionLabel = new QLabel(QStringLiteral("&Position:"), box);
    positionLabel->setBuddy(legendPosition_);
    position->addWidget(positionLabel);
    position->addWidget(legendPosition_, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(legendVisible_);
    layout->addLayout(position);
    layout->addWidget(legendInverted_);
    layout->addStretch();

    connect(legendVisible_, &QCheckBox::toggled, this,
            [this](bool visible) { chart_.SetLegendVisible(visible); });
    connect(legendInverted_, &QCheckBox::toggled, this,
            [this](bool inverted) { chart_.SetLegendInverted(inverted); });
    // The bounds check skips index -1, which the combo reports when it has no current item.
    connect(legendPosition_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(LegendPositions))) {
            chart_.SetLegendAlignment(LegendPositions[index]);
        }
    });
    return box;
}

QWidget* TChartPage::MakeFrameBox() {
    auto* box = new QGroupBox(QStringLiteral("Frame"), this);
    frameVisible_ = new QCheckBox(QStringLiteral("Vi&sible"), box);
    frameWidth_ = new QSpinBox(box);
    frameColor_ = new TColorButton(QStringLiteral("Colour..."), box);
    // Width runs from 0 to 20, and the chart's width is set after the range, so a value outside it
    // is clamped in the box.
    frameWidth_->setRange(0, 20);
    frameVisible_->setChecked(chart_.FrameVisible());
    frameWidth_->setValue(chart_.FrameWidth());
    frameColor_->SetColor(chart_.FrameColor());

    auto* width = new QHBoxLayout;
    auto* widthLabel = new QLabel(QStringLiteral("&Width:"), box);
    widthLabel->setBuddy(frameWidth_);
    width->addWidget(widthLabel);
    width->addWidget(frameWidth_, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(frameVisible_);
    layout->addLayout(width);
    layout->addWidget(frameColor_);
    layout->addStretch();

    connect(frameVisible_, &QCheckBox::toggled, this,
            [this](bool visible) { chart_.SetFrameVisible(visible); });
    // valueChanged fires on each step, so the frame width changes as the user steps through
    // values.
    connect(frameWidth_, &QSpinBox::valueChanged, this, [this](int width) { chart_.SetFrameWidth(width); });
    connect(frameColor_, &TColorButton::ColorPicked, this,
            [this](const QColor& color) { chart_.SetFrameColor(color); });
    return box;
}

} // namespace svo
