#include "platform/ui/LogText.h"

#include "platform/runtime/BoundedText.h"

#include <QStringDecoder>

namespace svo {

namespace {

QString Decoded(std::string_view text) {
    // Stateless: a text that ends inside a UTF-8 sequence is an error, not a sequence to be continued.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) {
        return decoded;
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString TextFromLog(std::string_view text) {
    // Only the part shown is decoded, and it alone decides between UTF-8 and Latin-1.
    const std::size_t kept = CharacterPrefixBytes(text, ShownLineLength);
    QString shown = Decoded(text.substr(0, kept));
    if (kept < text.size()) {
        shown += QChar(0x2026);
    }
    return shown;
}

} // namespace svo
