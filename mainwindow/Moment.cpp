/*
 * Builds the wait window with its single label and sizes it at once through the shared creation
 * handler, from a base of 93 by 255.
 */
#include "mainwindow/Moment.h"

namespace svo {

TMomentForm* MomentForm = nullptr;

TMomentForm::TMomentForm()
    : TWaitWindow(93, 255), Label1(new TLabel(QStringLiteral("Wait a moment please"), this)) {
    setObjectName(QStringLiteral("MomentForm"));
    Label1->setGeometry(32, 24, 155, 16);
    FormCreate();
}

} // namespace svo
