#include "platform/ui/Guard.h"

#include "platform/runtime/Exceptions.h"
#include "platform/ui/ErrorBoxes.h"

#include <QString>

namespace svo {

void ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            ShowUnhandledError(QString::fromStdString(error.Message()));
        } catch (const std::exception& error) {
            ShowUnhandledError(error);
        } catch (...) {
            ShowUnhandledError(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // Showing the box failed too (out of memory, a failing sink); there is nobody left to tell.
    }
}

} // namespace svo
