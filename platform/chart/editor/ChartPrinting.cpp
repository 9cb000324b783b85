/*
 * Prints the chart by painting it with a QCPPainter into a rectangle of the page. PrintChart
 * starts a vectorized painter on the printer and passes the whole page to PaintChartOnPage.
 * PaintChartOnPage chooses the target with PrintTarget, lays the chart out at its own width and
 * the target's shape, and scales that up onto the target. A LayoutRestorer is held for the whole
 * paint.
 */
#include "platform/chart/editor/ChartPrinting.h"

#include "platform/chart/Chart.h"
#include "platform/chart/editor/LayoutRestorer.h"
#include "platform/runtime/Exceptions.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace svo {

namespace {

// Each side is at least 1, so the scale below never divides by zero.
QSize ChartSize(const TChart& chart) {
    return {std::max(chart.width(), 1), std::max(chart.height(), 1)};
}

} // namespace

QRect PrintTarget(QSize chartSize, const QRect& page, bool keepProportions) {
    if (!keepProportions || chartSize.isEmpty() || page.isEmpty()) {
        return page;
    }
    // A 400x300 chart on a 1000x1000 page fits as 1000x750, and centring puts its top at 125.
    const QSize fitted = chartSize.scaled(page.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(page.center());
    return target;
}

void PaintChartOnPage(TChart& chart, QCPPainter& painter, const QRect& page, bool keepProportions) {
    const QSize chartSize = ChartSize(chart);
    const QRect target = PrintTarget(chartSize, page, keepProportions);
    if (target.isEmpty()) {
        return;
    }
    // Laid out at the chart's width and the target's shape, then scaled up to the target.
    const double scale = static_cast<double>(target.width()) / chartSize.width();
    // For a 1000x750 target and a chart 400 wide, the scale is 2.5 and the layout height is
    // round(750 / 2.5) = 300. Without kept proportions, a 1000x1400 target gives a 400x560 layout.
    const QSize layoutSize(chartSize.width(),
                           std::max(1, static_cast<int>(std::lround(target.height() / scale))));
    LayoutRestorer restorer(chart);
    // The save and restore bracket the translate and scale, so the caller's painter gets its state
    // back.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, static_cast<double>(target.height()) / layoutSize.height());
    // Hairlines would shrink to one printer dot.
    painter.setMode(QCPPainter::pmNonCosmetic);
    chart.toPainter(&painter, layoutSize.width(), layoutSize.height());
    painter.restore();
}

void PrintChart(TChart& chart, QPrinter& printer, bool keepProportions) {
    QCPPainter painter;
    if (!painter.begin(&printer)) {
        throw Exception("The printer could not be started");
    }
    painter.setMode(QCPPainter::pmVectorized);
    PaintChartOnPage(chart, painter, QRect(0, 0, printer.width(), printer.height()), keepProportions);
    painter.end();
}

} // namespace svo
