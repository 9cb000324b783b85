#pragma once

#include <QRect>
#include <QSize>

class QCPPainter;
class QPrinter;

namespace svo {

class TChart;

// Where the chart goes on a page: the whole page, or the largest rectangle of the chart's shape,
// centred on it.
QRect PrintTarget(QSize chartSize, const QRect& page, bool keepProportions);

// Paints the chart as it shows now into its PrintTarget on page, scaled so that lines and fonts keep
// their share of the picture.
void PaintChartOnPage(TChart& chart, QCPPainter& painter, const QRect& page, bool keepProportions);

// Prints the chart on one page of printer, scaled to the page in the printer's orientation. Throws
// Exception when the printer cannot start.
void PrintChart(TChart& chart, QPrinter& printer, bool keepProportions);

} // namespace svo
