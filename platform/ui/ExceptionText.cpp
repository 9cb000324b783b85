#include "platform/ui/ExceptionText.h"

#include "platform/runtime/BoundedText.h"
#include "platform/runtime/Exceptions.h"

#include <string_view>

namespace svo {

QString ExceptionText(const std::exception& error) {
    // The message itself, not what(), keeps a text with a NUL in it whole.
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string_view message = own != nullptr ? std::string_view(own->Message()) : error.what();
    // The box shows a line at most: the reader's messages quote their values cut already, and no
    // other error may freeze the screen with its text either.
    return QString::fromUtf8(BoundedText(message, ShownLineLength));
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
