#pragma once

#include "platform/chart/ChartAxis.h"
#include "platform/chart/Series.h"
#include "platform/chart/TextBand.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <qcustomplot.h>
#include <vector>

class QRubberBand;

namespace svo {

class ChartDecoration;

enum class TBevel { None, Raised, Lowered };
enum class TLegendAlignment { Left, Right, Top, Bottom };

// A two-dimensional chart: title and footer bands, a gradient background, a back wall with its frame,
// a bevelled panel border, a legend, four axes and line or point series.
//
// Mouse: a left drag toward the lower right zooms to the dragged rectangle, a left drag toward the
// upper left undoes the zoom, a right drag scrolls. UndoZoom() puts back the ranges that every axis
// had when the first zoom or scroll since the last undo began; ranges that the program writes in
// between leave that memory alone.
class TChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    TChartTextBand& Title() const { return *title_; }
    TChartTextBand& Footer() const { return *footer_; }

    // Background: the gradient runs from the start colour at the bottom to the end colour at the top;
    // without it the panel colour fills the chart.
    bool GradientVisible() const { return gradientVisible_; }
    void SetGradientVisible(bool visible);
    QColor GradientStartColor() const { return gradientStart_; }
    QColor GradientEndColor() const { return gradientEnd_; }
    void SetGradientColors(const QColor& start, const QColor& end);
    QColor PanelColor() const { return panelColor_; }
    void SetPanelColor(const QColor& color);

    // The back wall is the plot area; its frame is drawn with the frame pen.
    QColor BackWallColor() const { return backWallColor_; }
    void SetBackWallColor(const QColor& color);
    // A transparent back wall lets the background show through.
    bool BackWallTransparent() const { return backWallTransparent_; }
    void SetBackWallTransparent(bool transparent);
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool visible);
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);
    QColor FrameColor() const { return frameColor_; }
    void SetFrameColor(const QColor& color);

    // Pixels between the panel border and the title, axes and footer.
    QMargins ChartMargins() const { return margins_; }
    void SetChartMargins(const QMargins& margins);

    // The panel border: outer bevel, a border of the panel colour, inner bevel.
    TBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevel bevel);
    TBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    bool LegendVisible() const;
    void SetLegendVisible(bool visible);
    // Inverted lists the last series first.
    bool LegendInverted() const { return legendInverted_; }
    void SetLegendInverted(bool inverted);
    TLegendAlignment LegendAlignment() const { return legendAlignment_; }
    void SetLegendAlignment(TLegendAlignment alignment);
    QFont LegendFont() const;
    void SetLegendFont(const QFont& font);

    // The plot area with the four axes.
    QCPAxisRect& PlotArea() const { return *plotArea_; }

    TChartAxis& LeftAxis() { return *axes_[0]; }
    TChartAxis& BottomAxis() { return *axes_[1]; }
    TChartAxis& TopAxis() { return *axes_[2]; }
    TChartAxis& RightAxis() { return *axes_[3]; }
    // Left, bottom, top, right.
    std::array<TChartAxis*, 4> Axes() const;

    // The new series is drawn last and listed last; the chart owns it.
    TLineSeries& AddLineSeries(TChartAxis& horizontal, TChartAxis& vertical);
    TPointSeries& AddPointSeries(TChartAxis& horizontal, TChartAxis& vertical);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries& Series(int index) const;
    // Puts the series at index in the drawing and legend order.
    void MoveSeries(TChartSeries& series, int index);
    // Removes the series and frees it; SeriesDeleted tells the owner, whose QPointer is then null.
    void DeleteSeries(TChartSeries& series);

    // Zoom to a rectangle in widget pixels, as a left drag toward the lower right does.
    void ZoomRect(const QRect& pixels);
    // Scroll by a distance in pixels, as a right drag does; the content follows the mouse.
    void Scroll(const QPoint& distance);
    void UndoZoom();
    // There is a zoom or scroll to undo.
    bool Zoomed() const { return zoomStart_.has_value(); }

    // Redraws when control returns to the event loop.
    void Refresh();

signals:
    void DoubleClicked();
    // objectName of a series that was deleted; it is freed already, so QPointers to it are null.
    void SeriesDeleted(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void updateLayout() override;

private:
    friend class TChartAxis;
    friend class TChartSeries;
    friend class ChartDecoration;

    void RememberZoomStart();
    void ReserveLabelOverhang();
    void ApplyBackground();
    void ApplyOuterMargins();
    void RebuildLegend();
    void PlaceLegend();
    int PanelBorderWidth() const;

    enum class DragKind { None, Left, Right };

    QCPAxisRect* plotArea_;
    TChartTextBand* title_;
    TChartTextBand* footer_;
    QCPLayoutGrid* middle_;
    QCPLayoutGrid* legendCell_;
    QCPLayoutElement* legendFillerBefore_;
    QCPLayoutElement* legendFillerAfter_;
    ChartDecoration* decoration_;
    std::array<std::unique_ptr<TChartAxis>, 4> axes_;
    std::vector<std::unique_ptr<TChartSeries>> series_;
    // Minimum and maximum of each axis when the first zoom or scroll since the last undo began.
    std::optional<std::array<std::array<double, 2>, 4>> zoomStart_;

    bool gradientVisible_ = false;
    QColor gradientStart_ = Qt::white;
    QColor gradientEnd_ = Qt::white;
    QColor panelColor_ = Qt::lightGray;
    QColor backWallColor_ = Qt::white;
    bool backWallTransparent_ = true;
    bool frameVisible_ = true;
    int frameWidth_ = 1;
    QColor frameColor_ = Qt::black;
    QMargins margins_{5, 5, 5, 5};
    TBevel bevelOuter_ = TBevel::Raised;
    TBevel bevelInner_ = TBevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool legendInverted_ = false;
    TLegendAlignment legendAlignment_ = TLegendAlignment::Right;

    DragKind drag_ = DragKind::None;
    QPoint dragStart_;
    QPoint dragLast_;
    QPointer<QRubberBand> rubberBand_;
};

} // namespace svo
