#pragma once

#include <qcustomplot.h>
#include <span>

namespace svo {

class TChartSeries;

struct TMarkerStyle {
    QCPScatterStyle::ScatterShape Shape;
    const char* Name;
};

// The marker shapes the editor offers, "None" first.
std::span<const TMarkerStyle> MarkerStyles();

QCPScatterStyle::ScatterShape MarkerShape(const TChartSeries& series);
int MarkerSize(const TChartSeries& series);

// Draws a marker of shape and size at every point, in the series' colour: filled shapes without
// outline, line shapes with a one-pixel pen. A point series keeps its size as its marker size.
void SetMarker(TChartSeries& series, QCPScatterStyle::ScatterShape shape, int size);

} // namespace svo
