#pragma once

#include "mainwindow/WaitWindow.h"
#include "platform/ui/Label.h"

namespace svo {

// The wait window, up while the main chart is replotted or the profile is prepared.
class TMomentForm : public TWaitWindow {
    Q_OBJECT

public:
    // Built and sized by its creation handler; not shown.
    TMomentForm();

    TLabel* Label1;
};

// The wait window of the profile button while it exists.
extern TMomentForm* MomentForm;

} // namespace svo
