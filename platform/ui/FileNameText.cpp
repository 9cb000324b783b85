/*
 * Converts file names between their bytes and Qt text, cut for display or encoded for opening.
 */
#include "platform/ui/FileNameText.h"

#include "platform/runtime/BoundedText.h"

#include <QFile>

namespace svo {

QString TextFromFileName(std::string_view name) {
    const std::size_t kept = CharacterPrefixBytes(name, ShownLineLength);
    QString shown = QString::fromUtf8(name.data(), static_cast<qsizetype>(kept));
    // The ellipsis is added only when the kept prefix dropped bytes.
    if (kept < name.size()) {
        shown += QChar(0x2026);
    }
    return shown;
}

std::string FileNameFromText(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

} // namespace svo
