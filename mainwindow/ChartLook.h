#pragma once

#include "platform/chart/Chart.h"
#include "reader/NiceAxisRange.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace svo {

// What the program's charts have in common, for each window's own chart layout.

inline const QColor ChartTitleColor(143, 233, 237);
inline const QColor ChartFooterColor(189, 242, 216);

// Arial, bold, at a character height in pixels.
QFont ChartFont(int pixelHeight, bool italic = false);

// Gradient from the footer's colour up to the title's, a clear back wall with a 3-pixel frame, the
// bevelled border, a title of titleLines empty lines and the "Corvana" footer.
void ApplyCommonChartLook(TChart& chart, int bandFrameWidth, int titleLines);

struct TAxisLook {
    AxisRange Range;
    const char* Format;
    int LabelHeight;
    bool MinorTicks;
    int MinorTickLength;
    int MinorTickWidth;
    Qt::PenStyle MinorTickStyle;
    int InnerTickLength;
    const char* Title;
};

// A visible axis with black Arial labels, 3-pixel line and ticks, black dotted grid.
void ApplyAxisLook(TChartAxis& axis, const TAxisLook& look);

// A line series of width 2 on the bottom and left axes.
TLineSeries& AddStyledLine(TChart& chart, const char* name, const QString& title, const QColor& color,
                           Qt::PenStyle style);

} // namespace svo
