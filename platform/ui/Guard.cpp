#include "platform/ui/Guard.h"

#include "platform/ui/ErrorBoxes.h"
#include "platform/ui/ExceptionText.h"

namespace svo {

void ReportCurrentException() noexcept {
    try {
        ShowUnhandledError(CurrentExceptionText());
    } catch (...) {
        // Showing the box failed too (out of memory, a failing sink); there is nobody left to tell.
    }
}

} // namespace svo
