/*
 * Implements the colour button. SetColor stores the colour and redraws the icon swatch, and Pick
 * does the same and then emits ColorPicked. A click opens the colour dialog, and a valid choice
 * goes through Pick.
 */
#include "platform/chart/editor/ColorButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace svo {

TColorButton::TColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setIconSize(QSize(24, 12));
    connect(this, &QPushButton::clicked, this, &TColorButton::Choose);
    SetColor(Qt::black);
}

void TColorButton::SetColor(const QColor& color) {
    color_ = color;
    QPixmap swatch(iconSize());
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // Shrunk by one pixel, so the right and bottom edges of the black border fall inside the
    // swatch.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
}

void TColorButton::Pick(const QColor& color) {
    SetColor(color);
    emit ColorPicked(color);
}

void TColorButton::Choose() {
    const QColor chosen =
        QColorDialog::getColor(color_, this, text().remove(u'&').remove(QStringLiteral("...")));
    // A cancelled dialog gives an invalid colour, so the colour stays and nothing is emitted.
    if (chosen.isValid()) {
        Pick(chosen);
    }
}

} // namespace svo
