/*
 * Reads and writes the scatter style of a series' graph, and lists the offered marker shapes in
 * the order of Styles. SetMarker builds a new style from the shape, the size and the series'
 * colour, then refreshes the chart.
 */
#include "platform/chart/editor/SeriesMarker.h"

#include "platform/chart/Chart.h"

#include <algorithm>
#include <array>

namespace svo {

namespace {

constexpr std::array<TMarkerStyle, 9> Styles{{
    {QCPScatterStyle::ssNone, "None"},
    {QCPScatterStyle::ssSquare, "Square"},
    {QCPScatterStyle::ssCircle, "Circle"},
    {QCPScatterStyle::ssDiamond, "Diamond"},
    {QCPScatterStyle::ssTriangle, "Triangle"},
    {QCPScatterStyle::ssTriangleInverted, "Down triangle"},
    {QCPScatterStyle::ssCross, "Cross"},
    {QCPScatterStyle::ssPlus, "Plus"},
    {QCPScatterStyle::ssStar, "Star"},
}};

// Closed outlines are filled with the colour and drawn without a pen. Cross, plus, star and ssNone
// fall to the default and are drawn with a one-pixel pen.
bool Filled(QCPScatterStyle::ScatterShape shape) {
    switch (shape) {
    case QCPScatterStyle::ssSquare:
    case QCPScatterStyle::ssCircle:
    case QCPScatterStyle::ssDiamond:
    case QCPScatterStyle::ssTriangle:
    case QCPScatterStyle::ssTriangleInverted:
        return true;
    default:
        return false;
    }
}

} // namespace

std::span<const TMarkerStyle> MarkerStyles() {
    return Styles;
}

QCPScatterStyle::ScatterShape MarkerShape(const TChartSeries& series) {
    return series.Graph().scatterStyle().shape();
}

int MarkerSize(const TChartSeries& series) {
    // The style keeps its size as a double, and the cast drops the fraction, so 7.5 reads as 7.
    return static_cast<int>(series.Graph().scatterStyle().size());
}

void SetMarker(TChartSeries& series, QCPScatterStyle::ScatterShape shape, int size) {
    // Sizes below 1 are raised to 1, so 0 and -3 both draw one-pixel markers.
    size = std::max(size, 1);
    if (auto* points = qobject_cast<TPointSeries*>(&series)) {
        // The point series restyles its markers as squares whenever its size changes.
        points->SetMarkerSize(size);
    }
    const QColor color = series.SeriesColor();
    const QCPScatterStyle style = Filled(shape) ? QCPScatterStyle(shape, Qt::NoPen, QBrush(color), size)
                                                : QCPScatterStyle(shape, QPen(color, 1), Qt::NoBrush, size);
    series.Graph().setScatterStyle(style);
    series.ParentChart().Refresh();
}

} // namespace svo
