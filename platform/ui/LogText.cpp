#include "platform/ui/LogText.h"

#include <QStringDecoder>

namespace svo {

QString TextFromLog(std::string_view text) {
    // Stateless: a text that ends inside a UTF-8 sequence is an error, not a sequence to be continued.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) {
        return decoded;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace svo
