#include "platform/chart/Series.h"

#include "platform/chart/Chart.h"
#include "platform/runtime/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace svo {

namespace {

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
        double travelled = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QPointF& from = lines[i - 1];
            const QPointF& to = lines[i];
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

TChartSeries::TChartSeries(TChart& chart, QCPGraph& graph, TChartAxis& horizontal, TChartAxis& vertical)
    : chart_(chart), graph_(graph), horizontal_(&horizontal), vertical_(&vertical) {}

TChartSeries::~TChartSeries() = default;

void TChartSeries::Changed() {
    chart_.Refresh();
}

QString TChartSeries::Title() const {
    return graph_.name();
}

void TChartSeries::SetTitle(const QString& title) {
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
        throw EListError(static_cast<long long>(std::min(xs.size(), ys.size())));
    }
    QVector<QCPGraphData> points(static_cast<qsizetype>(xs.size()));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        points[static_cast<qsizetype>(i)] = QCPGraphData(xs[i], ys[i]);
    }
    if (!std::is_sorted(points.begin(), points.end(), KeyLess)) {
        std::stable_sort(points.begin(), points.end(), KeyLess);
    }
    graph_.data()->set(points, true);
    Changed();
}

int TChartSeries::Count() const {
    return graph_.data()->size();
}

double TChartSeries::XValue(int index) const {
    return graph_.data()->at(index)->key;
}

double TChartSeries::YValue(int index) const {
    return graph_.data()->at(index)->value;
}

void TChartSeries::SetAxes(TChartAxis& horizontal, TChartAxis& vertical) {
    horizontal_ = &horizontal;
    vertical_ = &vertical;
    graph_.setKeyAxis(&horizontal.Axis());
    graph_.setValueAxis(&vertical.Axis());
    Changed();
}

// The graphs belong to the chart, which frees them when a series is deleted or the chart goes.
TLineSeries::TLineSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical)
    : TChartSeries(chart, *new LineGraph(&horizontal.Axis(), &vertical.Axis()), horizontal, vertical) {
    graph_.setLineStyle(QCPGraph::lsLine);
    graph_.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph_.setAdaptiveSampling(true);
    ApplyStyle();
}

void TLineSeries::SetLineWidth(int width) {
    lineWidth_ = std::max(width, 0);
    ApplyStyle();
    Changed();
}

void TLineSeries::SetLineStyle(Qt::PenStyle style) {
    lineStyle_ = style;
    ApplyStyle();
    Changed();
}

void TLineSeries::ApplyStyle() {
    QPen pen(color_, lineWidth_, lineStyle_);
    graph_.setPen(pen);
}

TPointSeries::TPointSeries(TChart& chart, TChartAxis& horizontal, TChartAxis& vertical)
    : TChartSeries(chart, *new QCPGraph(&horizontal.Axis(), &vertical.Axis()), horizontal, vertical) {
    graph_.setLineStyle(QCPGraph::lsNone);
    graph_.setAdaptiveSampling(true);
    color_ = Qt::blue;
    ApplyStyle();
}

void TPointSeries::SetMarkerSize(int size) {
    markerSize_ = std::max(size, 1);
    ApplyStyle();
    Changed();
}

void TPointSeries::ApplyStyle() {
    graph_.setPen(QPen(color_));
    graph_.setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssSquare, Qt::NoPen, QBrush(color_), markerSize_));
}

} // namespace svo
