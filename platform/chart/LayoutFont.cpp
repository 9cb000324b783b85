/*
 * Builds a layout QFont from a family name and pixel height; two family names are swapped for
 * ordered lists of installed faces, and any other name is used as given.
 */
#include "platform/chart/LayoutFont.h"

#include <QStringList>

namespace svo {

QFont LayoutFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font;
    if (family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    } else if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    } else {
        font.setFamilies({family});
    }
    // The sans-serif hint lets Qt pick a similar face when no listed family is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace svo
