#pragma once

#include "mainwindow/WaitWindow.h"
#include "platform/ui/Label.h"

namespace svo {

// The reading window, up while a log file is read.
class TSplashForm : public TWaitWindow {
    Q_OBJECT

public:
    // Built and sized by its creation handler; not shown.
    TSplashForm();

    TLabel* Label1;
    TLabel* Label2;
};

// The reading window of File > Open while it exists.
extern TSplashForm* SplashForm;

} // namespace svo
