/*
 * Wraps a QCustomPlot graph in a series that keeps its points ordered by x, styles the graph from
 * its own fields and refreshes the chart after each change. Each setter stores its value, then
 * ApplyStyle rebuilds the graph's pen and scatter style from the stored colour, width, line and
 * marker fields, and Changed asks the chart to refresh. Title and visibility changes also rebuild
 * the chart's legend. LineGraph replaces the graph's raster line drawing with one stroke per
 * segment. TLineSeries and TPointSeries differ only in the fields they set before their first
 * ApplyStyle.
 */
#include "platform/chart/Series.h"

#include "platform/chart/Chart.h"
#include "platform/runtime/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace svo {

namespace {

// Compares keys only, so the stable sorts and upper_bound below keep points of equal x in the
// order they were given.
bool KeyLess(const QCPGraphData& a, const QCPGraphData& b) {
    return a.key < b.key;
}

bool Drawable(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Qt strokes a wide or dashed polyline as one outline, and the zigzag of a dense series makes that
// outline cross itself thousands of times: most of a second for a million points. Drawn segment by
// segment, with the dash pattern carried on from one segment to the next, it takes milliseconds.
class LineGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override {
        // Vectorized painting keeps the base class's polyline; only other painting is split into
        // segments.
        if (painter->modes().testFlag(QCPPainter::pmVectorized)) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        QPen pen = painter->pen();
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) {
            return;
        }
        applyDefaultAntialiasingHint(painter);
        const bool dashed = pen.style() != Qt::SolidLine;
        // Dash lengths are counted in pen widths.
        const double unit = std::max(pen.widthF(), 1.0);
        // Pixel length drawn so far. Divided by the pen unit it becomes the dash offset, so a dash
        // cut at the end of one segment goes on into the next: with width 2, a segment that starts
        // 10 pixels along begins at offset 5.
        double travelled = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QPointF& from = lines[i - 1];
            const QPointF& to = lines[i];
            // A segment with a non-finite end is skipped, leaving a gap, and its length is not
            // added to the dash travel.
            if (!Drawable(from) || !Drawable(to)) {
                continue;
            }
            if (dashed) {
                pen.setDashOffset(travelled / unit);
                painter->setPen(pen);
                travelled += std::hypot(to.x() - from.x(), to.y() - from.y());
            }
            painter->drawLine(from, to);
        }
    }
};

} // namespace

// The graph belongs to the chart, which frees it when the series is deleted or the chart goes.
TChartSeries::TChartSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical)
    : chart_(chart), graph_(*new LineGraph(&horizontal.Axis(), &vertical.Axis())), horizontal_(&horizontal),
      vertical_(&vertical) {
    // Adaptive sampling lets QCustomPlot thin dense data to what the pixels can show before it
    // draws.
    graph_.setAdaptiveSampling(true);
}

TChartSeries::~TChartSeries() = default;

void TChartSeries::Changed() {
    chart_.Refresh();
}

QString TChartSeries::Title() const {
    return graph_.name();
}

void TChartSeries::SetTitle(const QString& title) {
    // The name is what the legend shows, hence the rebuild.
    graph_.setName(title);
    chart_.RebuildLegend();
    Changed();
}

bool TChartSeries::Visible() const {
    return graph_.visible();
}

void TChartSeries::SetVisible(bool visible) {
    graph_.setVisible(visible);
    chart_.RebuildLegend();
    Changed();
}

void TChartSeries::SetSeriesColor(const QColor& color) {
    color_ = color;
    ApplyStyle();
    Changed();
}

void TChartSeries::Clear() {
    graph_.data()->clear();
    Changed();
}

void TChartSeries::AddXY(double x, double y) {
    auto& data = *graph_.data();
    // QCustomPlot's own insert would put the point before those of equal x.
    if (data.isEmpty() || !(x < (data.constEnd() - 1)->key) || x < data.constBegin()->key) {
        data.add(QCPGraphData(x, y));
    } else {
        // Adding a copy of the last key grows the container by one at its end without breaking the
        // order; the shift below then overwrites that slot. Example: keys 1,2,2,3 plus x=2 become
        // 1,2,2,3,3, upper_bound finds slot 3, the shift gives 1,2,2,3,3 and slot 3 becomes 2, so
        // the result is 1,2,2,2,3.
        data.add(QCPGraphData((data.constEnd() - 1)->key, y));
        const auto last = data.end() - 1;
        const auto place = std::upper_bound(data.begin(), last, QCPGraphData(x, y), KeyLess);
        std::move_backward(place, last, last + 1);
        *place = QCPGraphData(x, y);
    }
    Changed();
}

void TChartSeries::SetPoints(std::span<const double> xs, std::span<const double> ys) {
    if (xs.size() != ys.size()) {
        // The exception carries the length of the shorter span.
        throw EListError(static_cast<long long>(std::min(xs.size(), ys.size())));
    }
    QVector<QCPGraphData> points(static_cast<qsizetype>(xs.size()));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        points[static_cast<qsizetype>(i)] = QCPGraphData(xs[i], ys[i]);
    }
    // Points are sorted only when out of order, and stably, so equal x keep their input order just
    // as AddXY would keep them.
    if (!std::is_sorted(points.begin(), points.end(), KeyLess)) {
        std::stable_sort(points.begin(), points.end(), KeyLess);
    }
    // The true flag tells QCustomPlot the data is already sorted, so it does not sort again.
    graph_.data()->set(points, true);
    Changed();
}

void TChartSeries::SetPoints(const QVector<QCPGraphData>& points) {
    if (std::is_sorted(points.begin(), points.end(), KeyLess)) {
        graph_.data()->set(points, true);
    } else {
        QVector<QCPGraphData> sorted = points;
        std::stable_sort(sorted.begin(), sorted.end(), KeyLess);
        graph_.data()->set(sorted, true);
    }
    Changed();
}

int TChartSeries::Count() const {
    return graph_.data()->size();
}

const QCPGraphData& TChartSeries::Point(int index) const {
    // QCustomPlot clamps a negative index to the first point and reads past the end of the others.
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
    return *graph_.data()->at(index);
}

double TChartSeries::XValue(int index) const {
    return Point(index).key;
}

double TChartSeries::YValue(int index) const {
    return Point(index).value;
}

void TChartSeries::SetAxes(TChartAxis& horizontal, TChartAxis& vertical) {
    horizontal_ = &horizontal;
    vertical_ = &vertical;
    graph_.setKeyAxis(&horizontal.Axis());
    graph_.setValueAxis(&vertical.Axis());
    Changed();
}

void TChartSeries::SetLineWidth(int width) {
    // A negative width becomes 0, which Qt draws as a one-pixel cosmetic pen.
    lineWidth_ = std::max(width, 0);
    ApplyStyle();
    Changed();
}

void TChartSeries::SetLineStyle(Qt::PenStyle style) {
    lineStyle_ = style;
    ApplyStyle();
    Changed();
}

void TChartSeries::SetMarkerStyle(TMarkerStyle style) {
    markerStyle_ = style;
    ApplyStyle();
    Changed();
}

void TChartSeries::SetMarkerSize(int size) {
    // A marker is at least one pixel.
    markerSize_ = std::max(size, 1);
    ApplyStyle();
    Changed();
}

void TChartSeries::ApplyStyle() {
    // Qt::NoPen turns the line off through lsNone rather than through the pen, whose style then
    // falls back to solid.
    graph_.setLineStyle(lineStyle_ == Qt::NoPen ? QCPGraph::lsNone : QCPGraph::lsLine);
    graph_.setPen(QPen(color_, lineWidth_, lineStyle_ == Qt::NoPen ? Qt::SolidLine : lineStyle_));
    QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
    switch (markerStyle_) {
    case TMarkerStyle::None:
        break;
    case TMarkerStyle::Square:
        shape = QCPScatterStyle::ssSquare;
        break;
    case TMarkerStyle::Circle:
        shape = QCPScatterStyle::ssDisc;
        break;
    case TMarkerStyle::Diamond:
        shape = QCPScatterStyle::ssDiamond;
        break;
    case TMarkerStyle::Triangle:
        shape = QCPScatterStyle::ssTriangle;
        break;
    case TMarkerStyle::Cross:
        shape = QCPScatterStyle::ssCross;
        break;
    case TMarkerStyle::Plus:
        shape = QCPScatterStyle::ssPlus;
        break;
    }
    // Cross and plus have no inside: they are drawn with the pen.
    const bool outlined = markerStyle_ == TMarkerStyle::Cross || markerStyle_ == TMarkerStyle::Plus;
    // Filled shapes get the colour as brush and no pen; cross and plus get a 2-pixel pen in the
    // colour and no brush.
    graph_.setScatterStyle(QCPScatterStyle(shape, outlined ? QPen(color_, 2) : QPen(Qt::NoPen),
                                           outlined ? QBrush(Qt::NoBrush) : QBrush(color_), markerSize_));
}

TLineSeries::TLineSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical)
    : TChartSeries(chart, horizontal, vertical) {
    // Takes the field defaults: red, width 1, solid line, no markers.
    ApplyStyle();
}

TPointSeries::TPointSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical)
    : TChartSeries(chart, horizontal, vertical) {
    // These are set before the first ApplyStyle, so the graph is never styled with the base
    // defaults.
    color_ = Qt::blue;
    lineStyle_ = Qt::NoPen;
    markerStyle_ = TMarkerStyle::Square;
    ApplyStyle();
}

} // namespace svo
