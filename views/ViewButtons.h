#pragma once

#include "mainwindow/Main.h"

namespace svo {

// The main window's three view buttons, which open this library's windows on the main window's file.
void ShowDMDetails(TMainForm& mainForm);
void ShowNDetails(TMainForm& mainForm);
// Prepares the profile under the wait window, which goes just before the profile is shown.
void ShowAsProfile(TMainForm& mainForm);

// The three, for the main window's view buttons.
TViewButtonHandlers ViewButtonHandlers();

} // namespace svo
