#pragma once

namespace svo {

class TMainForm;

// The main window's three view buttons, which open this library's windows on the main window's file.
void ShowDMDetails(TMainForm& mainForm);
void ShowNDetails(TMainForm& mainForm);
// Prepares the profile under the wait window, which goes just before the profile is shown.
void ShowAsProfile(TMainForm& mainForm);

// Puts the three into the main window's view buttons; the program does it once at start-up.
void InstallViewButtonHandlers();

} // namespace svo
