/*
 * A push button that opens the font dialog, seeded with the font it holds. An accepted choice is
 * stored, shown in the tooltip and sent out through FontPicked, while SetFont only stores and
 * shows it.
 */
#include "platform/chart/editor/FontButton.h"

#include <QFontDialog>

namespace svo {

TFontButton::TFontButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::clicked, this, &TFontButton::Choose);
}

void TFontButton::SetFont(const QFont& font) {
    font_ = font;
    // A font set in points has pixelSize() -1, so its tooltip reads like "Sans, 10 pt".
    const QString size = font.pixelSize() > 0 ? QStringLiteral("%1 px").arg(font.pixelSize())
                                              : QStringLiteral("%1 pt").arg(font.pointSizeF());
    setToolTip(QStringLiteral("%1, %2").arg(font.family(), size));
}

void TFontButton::Pick(const QFont& font) {
    SetFont(font);
    emit FontPicked(font);
}

void TFontButton::Choose() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    if (chosen) {
        Pick(font);
    }
}

} // namespace svo
