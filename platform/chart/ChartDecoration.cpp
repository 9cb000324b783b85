#include "platform/chart/ChartDecoration.h"

#include "platform/chart/Chart.h"

namespace svo {

ChartDecoration::ChartDecoration(TChart& chart)
    : QCPLayerable(&chart, QStringLiteral("axes")), chart_(chart) {}

void ChartDecoration::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

namespace {

// A one-pixel ring on the edge of r.
void DrawRing(QCPPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter->setPen(QPen(topLeft, 1));
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->setPen(QPen(bottomRight, 1));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
}

} // namespace

// Draws one bevel inside outer and shrinks outer by it.
void ChartDecoration::DrawBevel(QCPPainter* painter, QRect& outer, TBevel bevel) const {
    if (bevel == TBevel::None) {
        return;
    }
    const QColor light = Qt::white;
    const QColor dark = Qt::gray;
    for (int i = 0; i < chart_.BevelWidth(); ++i) {
        DrawRing(painter, outer, bevel == TBevel::Raised ? light : dark,
                 bevel == TBevel::Raised ? dark : light);
        outer.adjust(1, 1, -1, -1);
    }
}

void ChartDecoration::draw(QCPPainter* painter) {
    QRect outer = chart_.viewport();
    DrawBevel(painter, outer, chart_.BevelOuter());
    for (int i = 0; i < chart_.BorderWidth(); ++i) {
        DrawRing(painter, outer, chart_.PanelColor(), chart_.PanelColor());
        outer.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, outer, chart_.BevelInner());

    if (chart_.FrameVisible() && chart_.FrameWidth() > 0) {
        // Centred on the axis lines and end ticks: QCustomPlot puts a horizontal axis's ends at
        // left() and right() + 1 and a vertical one's at bottom() and top() - 1.
        const QRect area = chart_.PlotArea().rect();
        QPen pen(chart_.FrameColor(), chart_.FrameWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(area.left(), area.top() - 1, area.width(), area.height()));
    }
}

} // namespace svo
