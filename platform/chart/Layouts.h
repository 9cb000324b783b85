#pragma once

#include "platform/chart/Chart.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace svo {

// What the program's charts share, and the main window's chart. Each window sets its axis ranges
// itself through the bound rule.

// The layouts' Arial: bold, by character height in pixels.
QFont Arial(int pixelHeight, bool italic = false);

// Gradient from the footer's colour up to the title's, a clear back wall with a 3-pixel frame, the
// bevelled border, the "Corvana" footer and a title of titleLines empty lines.
void ApplyCommonLook(TChart& chart, int bandFrameWidth, int titleLines);

struct AxisLook {
    const char* Format;
    int LabelHeight;
    bool MinorTicks;
    int MinorTickLength;
    int MinorTickWidth;
    Qt::PenStyle MinorTickStyle;
    int InnerTickLength;
    const char* Title;
};

// Shows the axis with the layouts' black lines, ticks and grid in Arial.
void ApplyAxisLook(TChartAxis& axis, const AxisLook& look);

// A line series on the bottom and left axes, 2 pixels wide; name is its objectName.
TLineSeries& AddLayoutLine(TChart& chart, const char* name, const QString& title, const QColor& color,
                           Qt::PenStyle style);

// The main window's chart: a value against date.
void ApplyMainChartLayout(TChart& chart);
TLineSeries& AddMainSeries(TChart& chart);

} // namespace svo
