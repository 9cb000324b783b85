/*
 * A new decoder for each call keeps errors from leaking between texts; on any error, the whole
 * text is reread as Latin-1.
 */
#include "views/LogText.h"

#include <QStringDecoder>

namespace svo {

QString LogText(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) {
        return decoded;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace svo
