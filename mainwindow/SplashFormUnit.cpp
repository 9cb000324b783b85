/*
 * Builds the reading window with its two labels and sizes it at once through the shared creation
 * handler, from a base height of 155 and a base width of 243.
 */
#include "mainwindow/SplashFormUnit.h"

namespace svo {

TSplashForm* SplashForm = nullptr;

TSplashForm::TSplashForm()
    : TWaitWindow(155, 243), Label1(new TLabel(QStringLiteral("Reading data . . . ."), this)),
      Label2(new TLabel(QStringLiteral("Please wait."), this)) {
    setObjectName(QStringLiteral("SplashForm"));
    Label1->setGeometry(40, 24, 127, 16);
    Label2->setGeometry(40, 64, 85, 16);
    FormCreate();
}

} // namespace svo
