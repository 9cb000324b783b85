#pragma once

#include "platform/ui/WindowSizing.h"
#include "reader/LoadedLog.h"

#include <QString>

namespace svo {

// What the views read of the main window's state: the loaded file, its path and the window scale
// factors. The views write none of it.
struct TViewSource {
    const LoadedLog& Log;
    TScaleFactors Scale;
    QString LogFileName;
};

} // namespace svo
