#include "platform/ui/ExceptionText.h"

#include "platform/runtime/Exceptions.h"

namespace svo {

QString ExceptionText(const std::exception& error) {
    // The message itself, not what(), keeps a text with a NUL in it whole.
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        return QString::fromUtf8(own->Message());
    }
    return QString::fromUtf8(error.what());
}

QString CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return ExceptionText(error);
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace svo
