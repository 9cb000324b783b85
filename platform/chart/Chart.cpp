/*
 * TChart wraps QCustomPlot in three rows: a title band, a middle grid holding the plot area and an
 * optional legend cell, and a right-aligned footer band. It keeps four axis wrappers in the order
 * left, bottom, top, right, and owns its series in drawing order, rebuilding the legend after each
 * add, move or delete. The look setters store a value and reapply the background or margins. A
 * left drag down and right zooms, a left drag up or left undoes, and a right drag scrolls. The
 * first zoom or scroll remembers all four ranges for UndoZoom.
 */
#include "platform/chart/Chart.h"

#include "platform/chart/ChartDecoration.h"
#include "platform/chart/ValueFormat.h"
#include "platform/runtime/Exceptions.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QRubberBand>
#include <algorithm>

namespace svo {

namespace {

// A left drag shorter than this in either direction neither zooms nor undoes.
constexpr int LeastDrag = 4;

// Looks only at the grid's own elements, not nested ones, so PlaceLegend can take things out
// whatever layout the last call left.
void TakeFrom(QCPLayoutGrid& grid, QCPLayoutElement* element) {
    if (grid.elements(false).contains(element)) {
        grid.take(element);
    }
}

} // namespace

TChart::TChart(QWidget* parent) : QCustomPlot(parent) {
    setAutoAddPlottableToLegend(false);
    setPlottingHint(QCP::phFastPolylines, true);
    setNotAntialiasedElements(QCP::aeAll);

    title_ = new TChartTextBand(*this);
    footer_ = new TChartTextBand(*this);
    footer_->SetAlignment(Qt::AlignRight);

    plotArea_ = axisRect();
    QCPAxisRect* rect = plotArea_;
    // The default axis rect is taken out and the emptied cell simplified away, so the rect can
    // move into middle_ below the title and above the footer.
    plotLayout()->take(rect);
    plotLayout()->simplify();
    middle_ = new QCPLayoutGrid;
    plotLayout()->addElement(0, 0, title_);
    plotLayout()->addElement(1, 0, middle_);
    plotLayout()->addElement(2, 0, footer_);
    plotLayout()->setRowSpacing(0);
    middle_->addElement(0, 0, rect);
    middle_->setColumnSpacing(6);
    middle_->setRowSpacing(6);

    // The legend leaves the plot area's inset layout so that PlaceLegend can put it in a cell
    // beside, above or below the plot area.
    rect->insetLayout()->take(legend);
    legendCell_ = new QCPLayoutGrid;
    // Owned by the chart while the hidden legend's cell is out of the layout.
    legendCell_->setParent(this);
    // The fillers are parented to the chart and enter a layout only while the legend is shown.
    legendFillerBefore_ = new QCPLayoutElement(this);
    legendFillerAfter_ = new QCPLayoutElement(this);
    legend->setVisible(false);

    axes_[0] = std::make_unique<TChartAxis>(*this, *yAxis);
    axes_[1] = std::make_unique<TChartAxis>(*this, *xAxis);
    axes_[2] = std::make_unique<TChartAxis>(*this, *xAxis2);
    axes_[3] = std::make_unique<TChartAxis>(*this, *yAxis2);
    for (auto& axis : axes_) {
        axis->Axis().setLayer(QStringLiteral("axes"));
    }
    TopAxis().SetVisible(false);
    RightAxis().SetVisible(false);

    decoration_ = new ChartDecoration(*this);
    ApplyBackground();
    ApplyOuterMargins();
    PlaceLegend();
}

TChart::~TChart() = default;

// A queued replot, so several setters called in a row give one repaint.
void TChart::Refresh() {
    replot(rpQueuedReplot);
}

std::array<TChartAxis*, 4> TChart::Axes() const {
    return {axes_[0].get(), axes_[1].get(), axes_[2].get(), axes_[3].get()};
}

void TChart::ApplyBackground() {
    if (gradientVisible_) {
        // In bounding-box coordinates (0,1) is the bottom edge and (0,0) the top, so
        // gradientStart_ is at the bottom and gradientEnd_ at the top.
        QLinearGradient gradient(0, 1, 0, 0);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, gradientStart_);
        gradient.setColorAt(1, gradientEnd_);
        setBackground(QBrush(gradient));
    } else {
        setBackground(QBrush(panelColor_));
    }
    // A transparent back wall has no brush, so the chart's gradient or panel colour shows through
    // the plot area.
    plotArea_->setBackground(backWallTransparent_ ? QBrush(Qt::NoBrush) : QBrush(backWallColor_));
    Refresh();
}

void TChart::SetGradientVisible(bool visible) {
    gradientVisible_ = visible;
    ApplyBackground();
}

void TChart::SetGradientColors(const QColor& start, const QColor& end) {
    gradientStart_ = start;
    gradientEnd_ = end;
    ApplyBackground();
}

void TChart::SetPanelColor(const QColor& color) {
    panelColor_ = color;
    ApplyBackground();
}

void TChart::SetBackWallColor(const QColor& color) {
    backWallColor_ = color;
    ApplyBackground();
}

void TChart::SetBackWallTransparent(bool transparent) {
    backWallTransparent_ = transparent;
    ApplyBackground();
}

void TChart::SetFrameVisible(bool visible) {
    frameVisible_ = visible;
    Refresh();
}

void TChart::SetFrameWidth(int width) {
    frameWidth_ = std::max(width, 0);
    Refresh();
}

void TChart::SetFrameColor(const QColor& color) {
    frameColor_ = color;
    Refresh();
}

// The width of each bevel that is not None plus the border. With bevel width 2, border 1 and both
// bevels set, the result is 5; with the outer bevel None it is 3.
int TChart::PanelBorderWidth() const {
    return (bevelOuter_ != TBevel::None ? bevelWidth_ : 0) + borderWidth_ +
           (bevelInner_ != TBevel::None ? bevelWidth_ : 0);
}

void TChart::ApplyOuterMargins() {
    const int border = PanelBorderWidth();
    // The layout keeps this width on every side on top of the chart margins, so the plot never
    // covers the bevels.
    plotLayout()->setMargins(margins_ + QMargins(border, border, border, border));
    Refresh();
}

void TChart::SetChartMargins(const QMargins& margins) {
    margins_ = margins;
    ApplyOuterMargins();
}

void TChart::SetBevelOuter(TBevel bevel) {
    bevelOuter_ = bevel;
    ApplyOuterMargins();
}

void TChart::SetBevelInner(TBevel bevel) {
    bevelInner_ = bevel;
    ApplyOuterMargins();
}

void TChart::SetBevelWidth(int width) {
    bevelWidth_ = std::max(width, 0);
    ApplyOuterMargins();
}

void TChart::SetBorderWidth(int width) {
    borderWidth_ = std::max(width, 0);
    ApplyOuterMargins();
}

bool TChart::LegendVisible() const {
    return legend->visible();
}

void TChart::SetLegendVisible(bool visible) {
    legend->setVisible(visible);
    PlaceLegend();
}

void TChart::SetLegendInverted(bool inverted) {
    legendInverted_ = inverted;
    RebuildLegend();
}

void TChart::SetLegendAlignment(TLegendAlignment alignment) {
    legendAlignment_ = alignment;
    PlaceLegend();
}

QFont TChart::LegendFont() const {
    return legend->font();
}

void TChart::SetLegendFont(const QFont& font) {
    legend->setFont(font);
    legend->setSelectedFont(font);
    RebuildLegend();
}

// Adds only visible series, newest first when inverted. Hiding a series therefore takes effect in
// the legend only when this runs again.
void TChart::RebuildLegend() {
    legend->clearItems();
    auto add = [this](const std::unique_ptr<TChartSeries>& series) {
        if (series->Visible()) {
            series->Graph().addToLegend(legend);
        }
    };
    if (legendInverted_) {
        std::for_each(series_.rbegin(), series_.rend(), add);
    } else {
        std::for_each(series_.begin(), series_.end(), add);
    }
    Refresh();
}

// A hidden legend takes no room: its cell leaves the layout.
void TChart::PlaceLegend() {
    // Both grids are emptied first, so each alignment is built from scratch whatever the previous
    // one was.
    for (QCPLayoutElement* element :
         {static_cast<QCPLayoutElement*>(plotArea_), static_cast<QCPLayoutElement*>(legendCell_)}) {
        TakeFrom(*middle_, element);
    }
    middle_->simplify();
    for (QCPLayoutElement* element :
         {static_cast<QCPLayoutElement*>(legend), legendFillerBefore_, legendFillerAfter_}) {
        TakeFrom(*legendCell_, element);
    }
    legendCell_->simplify();

    if (!legend->visible()) {
        middle_->addElement(0, 0, plotArea_);
        Refresh();
        return;
    }
    // The legend keeps its least size; the fillers and the plot area share the rest.
    constexpr double Least = 0.001;
    const bool beside =
        legendAlignment_ == TLegendAlignment::Left || legendAlignment_ == TLegendAlignment::Right;
    // Beside the plot, the legend sits at the top of its column above a filler; above or below the
    // plot, it is centred between two fillers.
    if (beside) {
        legendCell_->addElement(0, 0, legend);
        legendCell_->addElement(1, 0, legendFillerAfter_);
        legendCell_->setRowStretchFactors({Least, 1.0});
    } else {
        legendCell_->addElement(0, 0, legendFillerBefore_);
        legendCell_->addElement(0, 1, legend);
        legendCell_->addElement(0, 2, legendFillerAfter_);
        legendCell_->setColumnStretchFactors({1.0, Least, 1.0});
    }
    switch (legendAlignment_) {
    case TLegendAlignment::Right:
        middle_->addElement(0, 0, plotArea_);
        middle_->addElement(0, 1, legendCell_);
        middle_->setColumnStretchFactors({1.0, Least});
        break;
    case TLegendAlignment::Left:
        middle_->addElement(0, 0, legendCell_);
        middle_->addElement(0, 1, plotArea_);
        middle_->setColumnStretchFactors({Least, 1.0});
        break;
    case TLegendAlignment::Top:
        middle_->addElement(0, 0, legendCell_);
        middle_->addElement(1, 0, plotArea_);
        middle_->setRowStretchFactors({Least, 1.0});
        break;
    case TLegendAlignment::Bottom:
        middle_->addElement(0, 0, plotArea_);
        middle_->addElement(1, 0, legendCell_);
        middle_->setRowStretchFactors({1.0, Least});
        break;
    }
    Refresh();
}

// The chart owns the series, and the returned reference stays valid until DeleteSeries removes it.
TLineSeries& TChart::AddLineSeries(TChartAxis& horizontal, TChartAxis& vertical) {
    auto series = std::make_unique<TLineSeries>(*this, horizontal, vertical);
    TLineSeries& added = *series;
    series_.push_back(std::move(series));
    RebuildLegend();
    return added;
}

TPointSeries& TChart::AddPointSeries(TChartAxis& horizontal, TChartAxis& vertical) {
    auto series = std::make_unique<TPointSeries>(*this, horizontal, vertical);
    TPointSeries& added = *series;
    series_.push_back(std::move(series));
    RebuildLegend();
    return added;
}

TChartSeries& TChart::Series(int index) const {
    if (index < 0 || index >= SeriesCount()) {
        throw EListError(index);
    }
    return *series_[static_cast<std::size_t>(index)];
}

// An unknown series is ignored. The index is clamped after the removal, so with three series,
// moving one to index 10 makes it the last of the three.
void TChart::MoveSeries(TChartSeries& series, int index) {
    const auto found =
        std::find_if(series_.begin(), series_.end(),
                     [&series](const std::unique_ptr<TChartSeries>& held) { return held.get() == &series; });
    if (found == series_.end()) {
        return;
    }
    std::unique_ptr<TChartSeries> moved = std::move(*found);
    series_.erase(found);
    const auto place = static_cast<std::size_t>(std::clamp(index, 0, SeriesCount()));
    series_.insert(series_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
    // Later series are drawn over earlier ones.
    for (const auto& held : series_) {
        // Moving each graph away and back puts it on top of the main layer, so the list order
        // becomes the drawing order.
        held->Graph().setLayer(QStringLiteral("grid"));
        held->Graph().setLayer(QStringLiteral("main"));
    }
    RebuildLegend();
}

// An unknown series is ignored. The name is read before the series is destroyed, because the
// signal reports it afterwards.
void TChart::DeleteSeries(TChartSeries& series) {
    const auto found =
        std::find_if(series_.begin(), series_.end(),
                     [&series](const std::unique_ptr<TChartSeries>& held) { return held.get() == &series; });
    if (found == series_.end()) {
        return;
    }
    std::unique_ptr<TChartSeries> deleted = std::move(*found);
    series_.erase(found);
    const QString name = deleted->objectName();
    removeGraph(&deleted->Graph());
    deleted.reset();
    RebuildLegend();
    emit SeriesDeleted(name);
}

// Only the first zoom or scroll after an undo records; later ones keep those ranges, so UndoZoom
// goes back to the view from before the whole sequence.
void TChart::RememberZoomStart() {
    if (zoomStart_) {
        return;
    }
    std::array<std::array<double, 2>, 4> ranges{};
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        ranges[i] = {axes_[i]->Minimum(), axes_[i]->Maximum()};
    }
    zoomStart_ = ranges;
}

void TChart::ZoomRect(const QRect& pixels) {
    // A rectangle wholly outside the plot area leaves an empty intersection, and nothing zooms.
    const QRect area = pixels.normalized() & plotArea_->rect();
    if (area.width() < 1 || area.height() < 1) {
        return;
    }
    RememberZoomStart();
    for (auto& axis : axes_) {
        const QCPAxis& plotAxis = axis->Axis();
        const double a = plotAxis.pixelToCoord(axis->Horizontal() ? area.left() : area.top());
        const double b = plotAxis.pixelToCoord(axis->Horizontal() ? area.right() : area.bottom());
        // Pixel y grows downward, so the top edge maps to the larger value; min and max put the
        // ends in order for every axis.
        axis->SetUserRange(std::min(a, b), std::max(a, b));
    }
    Refresh();
}

// An axis showing 0 to 100 over 500 pixels, dragged 50 pixels right, shifts by -10 and shows -10
// to 90.
void TChart::Scroll(const QPoint& distance) {
    if (distance.isNull()) {
        return;
    }
    RememberZoomStart();
    const QRect area = plotArea_->rect();
    for (auto& axis : axes_) {
        const int pixels = axis->Horizontal() ? area.width() : area.height();
        if (pixels <= 0) {
            continue;
        }
        const QCPRange shown = axis->Axis().range();
        // The content follows the mouse: right moves the values left, down moves them up.
        double shift =
            axis->Horizontal() ? -distance.x() * shown.size() / pixels : distance.y() * shown.size() / pixels;
        if (axis->Inverted()) {
            shift = -shift;
        }
        axis->SetUserRange(axis->Minimum() + shift, axis->Maximum() + shift);
    }
    Refresh();
}

// With no remembered ranges this only repaints.
void TChart::UndoZoom() {
    if (zoomStart_) {
        for (std::size_t i = 0; i < axes_.size(); ++i) {
            axes_[i]->RestoreRange((*zoomStart_)[i][0], (*zoomStart_)[i][1]);
        }
        zoomStart_.reset();
    }
    Refresh();
}

void TChart::mousePressEvent(QMouseEvent* event) {
    QCustomPlot::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    // A press during a drag, or outside the plot area, starts nothing. Only the left and right
    // buttons start a drag.
    if (drag_ != DragKind::None || !plotArea_->rect().contains(pos)) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        drag_ = DragKind::Left;
    } else if (event->button() == Qt::RightButton) {
        drag_ = DragKind::Right;
    } else {
        return;
    }
    dragStart_ = pos;
    dragLast_ = pos;
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    QCustomPlot::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    if (drag_ == DragKind::Left) {
        const QPoint distance = pos - dragStart_;
        // The rubber band appears only while the pointer is right of and below the start point,
        // the only direction that zooms.
        if (distance.x() > 0 && distance.y() > 0) {
            if (!rubberBand_) {
                rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
            }
            rubberBand_->setGeometry(QRect(dragStart_, pos).normalized());
            rubberBand_->show();
        } else if (rubberBand_) {
            rubberBand_->hide();
        }
    } else if (drag_ == DragKind::Right) {
        // Scrolls by the movement since the last event, not since the press, so each step is
        // applied once.
        Scroll(pos - dragLast_);
        dragLast_ = pos;
    }
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
    QCustomPlot::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    const DragKind drag = drag_;
    // Only releasing the button that began the drag ends it.
    const bool ends = (drag == DragKind::Left && event->button() == Qt::LeftButton) ||
                      (drag == DragKind::Right && event->button() == Qt::RightButton);
    if (!ends) {
        return;
    }
    drag_ = DragKind::None;
    if (drag == DragKind::Right) {
        Scroll(pos - dragLast_);
        return;
    }
    if (rubberBand_) {
        rubberBand_->hide();
    }
    const QPoint distance = pos - dragStart_;
    // From a start at (100,100), a release at (150,130) zooms, (98,60) undoes because y moved -40,
    // and (102,101) does nothing.
    if (distance.x() >= LeastDrag && distance.y() >= LeastDrag) {
        ZoomRect(QRect(dragStart_, pos));
    } else if (distance.x() <= -LeastDrag || distance.y() <= -LeastDrag) {
        UndoZoom();
    }
}

// The end labels of an axis stand out beyond the plot area by half their size; the plot area keeps
// that much room from the chart's edge.
void TChart::ReserveLabelOverhang() {
    // Takes the largest need over the visible, labelled axes. For example, a widest end label of
    // 40 pixels on a horizontal axis asks for 22 pixels on the left and on the right.
    QMargins least;
    for (const auto& axis : axes_) {
        if (!axis->Visible() || !axis->LabelsVisible()) {
            continue;
        }
        const QFontMetrics metrics(axis->LabelFont());
        if (axis->Horizontal()) {
            int widest = 0;
            for (double end : {axis->Minimum(), axis->Maximum()}) {
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(
                                              FormatAxisValue(end, axis->Decimals()))));
            }
            least.setLeft(std::max(least.left(), widest / 2 + 2));
            least.setRight(std::max(least.right(), widest / 2 + 2));
        } else {
            least.setTop(std::max(least.top(), metrics.height() / 2 + 2));
            least.setBottom(std::max(least.bottom(), metrics.height() / 2 + 2));
        }
    }
    plotArea_->setMinimumMargins(least);
}

// Ticks are made before the plot area is laid out, and how many labels fit depends on its size: a
// second pass labels the axes for the size that the first one settled.
void TChart::updateLayout() {
    ReserveLabelOverhang();
    QCustomPlot::updateLayout();
    QCustomPlot::updateLayout();
}

void TChart::mouseDoubleClickEvent(QMouseEvent* event) {
    QCustomPlot::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace svo
