#include "platform/chart/ChartDecoration.h"

#include "platform/chart/Chart.h"

namespace svo {

ChartDecoration::ChartDecoration(TChart& chart)
    : QCPLayerable(&chart, QStringLiteral("axes")), chart_(chart) {}

void ChartDecoration::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

// Draws one bevel ring inside outer and shrinks outer by it.
void ChartDecoration::DrawBevel(QCPPainter* painter, QRect& outer, TBevel bevel) const {
    if (bevel == TBevel::None) {
        return;
    }
    const QColor light = Qt::white;
    const QColor dark = Qt::gray;
    const QColor topLeft = bevel == TBevel::Raised ? light : dark;
    const QColor bottomRight = bevel == TBevel::Raised ? dark : light;
    for (int i = 0; i < chart_.BevelWidth(); ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        painter->setPen(QPen(topLeft, 1));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(QPen(bottomRight, 1));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
    }
    outer.adjust(chart_.BevelWidth(), chart_.BevelWidth(), -chart_.BevelWidth(), -chart_.BevelWidth());
}

void ChartDecoration::draw(QCPPainter* painter) {
    QRect outer = chart_.viewport().adjusted(0, 0, -1, -1);
    DrawBevel(painter, outer, chart_.BevelOuter());
    for (int i = 0; i < chart_.BorderWidth(); ++i) {
        painter->setPen(QPen(chart_.PanelColor(), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(outer);
        outer.adjust(1, 1, -1, -1);
    }
    DrawBevel(painter, outer, chart_.BevelInner());

    if (chart_.FrameVisible() && chart_.FrameWidth() > 0) {
        // Centred on the plot area's edge, where the axis lines lie.
        QPen pen(chart_.FrameColor(), chart_.FrameWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(chart_.axisRect()->rect()));
    }
}

} // namespace svo
