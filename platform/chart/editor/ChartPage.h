/*
 * Declares the editor page for whole-chart settings: it holds the chart it edits and pointers to
 * its controls for title, footer, background gradient, legend and frame. Each accessor hands out
 * one control by reference, so other code can read or drive it directly. Each accessor
 * dereferences its pointer, so that control must have been built first. The three Make...Box
 * helpers each return one group widget for the page.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace svo {

class TChart;
class TColorButton;
class TTextBandBox;

// The editor's page for the whole chart: title and footer, background gradient, legend and frame.
class TChartPage : public QWidget {
    Q_OBJECT
public:
    explicit TChartPage(TChart& chart, QWidget* parent = nullptr);

    TTextBandBox& TitleBox() const { return *title_; }
    TTextBandBox& FooterBox() const { return *footer_; }
    QCheckBox& GradientBox() const { return *gradient_; }
    TColorButton& GradientStartButton() const { return *gradientStart_; }
    TColorButton& GradientEndButton() const { return *gradientEnd_; }
    QCheckBox& LegendVisibleBox() const { return *legendVisible_; }
    // Left, Right, Top, Bottom.
    QComboBox& LegendPositionBox() const { return *legendPosition_; }
    QCheckBox& LegendInvertedBox() const { return *legendInverted_; }
    QCheckBox& FrameVisibleBox() const { return *frameVisible_; }
    QSpinBox& FrameWidthBox() const { return *frameWidth_; }
    TColorButton& FrameColorButton() const { return *frameColor_; }

private:
    // Each returns a widget that groups one part of the page's controls.
    QWidget* MakeBackgroundBox();
    QWidget* MakeLegendBox();
    QWidget* MakeFrameBox();

    // Held by reference, so the chart must outlive the page.
    TChart& chart_;
    // Unlike the controls below, title_ and footer_ have no default value.
    TTextBandBox* title_;
    TTextBandBox* footer_;
    QCheckBox* gradient_ = nullptr;
    TColorButton* gradientStart_ = nullptr;
    TColorButton* gradientEnd_ = nullptr;
    QCheckBox* legendVisible_ = nullptr;
    QComboBox* legendPosition_ = nullptr;
    QCheckBox* legendInverted_ = nullptr;
    QCheckBox* frameVisible_ = nullptr;
    QSpinBox* frameWidth_ = nullptr;
    TColorButton* frameColor_ = nullptr;
};

} // namespace svo
